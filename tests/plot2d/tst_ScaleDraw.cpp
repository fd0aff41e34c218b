/*
 * Checks what text the scale draws give for a value, which ticks of a scale reach the paint
 * device, and which settings survive when one scale draw is built from another. Most checks are
 * tables: a slot ending in _data adds columns and rows, and QtTest runs the slot of the same name
 * once per row, where QFETCH finds the columns by name and type, so both slots have to change
 * together. Labels are compared through label(value).text(). Ticks are checked by painting:
 * setUpTicks fixes the geometry and drawnTicks reads pixels at the places that geometry implies,
 * so these two also belong together.
 */
#include "plot2d/DateScaleDraw.h"
#include "plot2d/DateTimeScaleDraw.h"
#include "plot2d/MonthScaleDraw.h"
#include "plot2d/QwtSupersciptsScaleDraw.h"
#include "plot2d/QwtTextScaleDraw.h"
#include "plot2d/ScaleDraw.h"
#include "plot2d/TimeScaleDraw.h"
#include "plot2d/WeekDayScaleDraw.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <qwt_scale_map.h>
#include <qwt_transform.h>

#include <memory>

namespace {

// Before the application exists: day and month names come from the system locale.
const bool englishLocale = qputenv("LC_ALL", "en_US.UTF-8");

// toJulianDay gives 2451545 for this date. The date and date-time rows add fractions of a day to
// it.
const qint64 j2000 = QDate(2000, 1, 1).toJulianDay();

// A bottom scale from 0 to 100 drawn from x = 10 to 110, with minor ticks at 10 and 30, a
// medium tick at 20 and major ticks at 0, 50 and 100.
void setUpTicks(ScaleDraw &draw)
{
    // BottomScale puts the labels below the backbone, so ticks pointing out run to larger y, where
    // drawnTicks looks.
    draw.setAlignment(QwtScaleDraw::BottomScale);
    // Backbone and labels are switched off so that nothing but ticks can darken the pixels that
    // are read later.
    draw.enableComponent(QwtAbstractScaleDraw::Backbone, false);
    draw.enableComponent(QwtAbstractScaleDraw::Labels, false);
    // The three lists are the minor, medium and major ticks, in the order QwtScaleDiv takes them.
    draw.setScaleDiv(QwtScaleDiv(0, 100, {10, 30}, {20}, {0, 50, 100}));
    // With the start at 10 and a length of 100, one unit of the scale is one pixel: value 30 lies
    // at x = 40. drawnTicks uses the same sum.
    draw.move(10, 0);
    draw.setLength(100);
}

//! The tick values of a draw set up by setUpTicks that show on an image of it.
QList<int> drawnTicks(const ScaleDraw &draw)
{
    // The last tick lies at x = 110, so a width of 130 leaves room for it. The white fill is what
    // a pixel without a tick is compared with.
    QImage image(130, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::black);
    draw.draw(&painter, palette);
    // Painting ends here, before the pixels are read.
    painter.end();
    QList<int> drawn;
    // The backbone would lie at y = 0, so row 2 meets a tick that points out, or both ways, and
    // misses one that points in towards the canvas. A pixel counts as drawn as soon as it is not
    // pure white, so a pen lighter than black is found too.
    for (const int tick : {0, 10, 20, 30, 50, 100})
        if (image.pixelColor(10 + tick, 2) != Qt::white)
            drawn << tick;
    return drawn;
}

} // namespace

class TestScaleDraw : public QObject
{
    Q_OBJECT

private slots:
    // The variable is set while the globals are initialised and the result can only be reported
    // here. When initTestCase fails, QtTest runs none of the other slots, so no test compares
    // names in a wrong language.
    void initTestCase() { QVERIFY(englishLocale); }

    void numericLabels_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<char>("format");
        QTest::addColumn<int>("precision");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("automatic, 4 digits") << "" << 'g' << 4 << 123.4567 << "123.5";
        QTest::newRow("decimal") << "" << 'f' << 2 << 1.5 << "1.50";
        QTest::newRow("scientific") << "" << 'e' << 1 << 1500.0 << "1.5e+03";
        // The label shows the result of the formula, not the value: 0.5 * 1000 = 500.
        QTest::newRow("formula in x") << "x*1000" << 'g' << 4 << 0.5 << "500";
        // The value may be called y as well as x: 4 / 2 = 2.
        QTest::newRow("formula in y") << "y/2" << 'g' << 4 << 4.0 << "2";
        // The x in "exp" must not make this a formula in x. The value has to reach y, and exp(0) =
        // 1.
        QTest::newRow("formula in y holding an x") << "exp(y)" << 'g' << 4 << 0.0 << "1";
        QTest::newRow("formula in y with a function named with an x")
            << "max(y,1)" << 'g' << 4 << 4.0 << "4";
        // The value stands for one variable at a time. With both names in the formula the
        // evaluation fails and the label is 0, not 10 + 10 = 20.
        QTest::newRow("formula in x and y") << "x+y" << 'g' << 4 << 10.0 << "0";
        QTest::newRow("constant formula") << "3+4" << 'g' << 4 << 10.0 << "7";
        // A formula that cannot be evaluated is labelled 0 in the chosen format, the same as for
        // the unknown name below.
        QTest::newRow("formula that does not parse") << "x+" << 'g' << 4 << 10.0 << "0";
        QTest::newRow("unknown name") << "z*2" << 'g' << 4 << 10.0 << "0";
    }

    void numericLabels()
    {
        QFETCH(QString, formula);
        QFETCH(char, format);
        QFETCH(int, precision);
        QFETCH(double, value);
        QFETCH(QString, label);
        ScaleDraw draw(formula);
        draw.setLabelFormat(format, precision);
        QCOMPARE(draw.label(value).text(), label);
    }

    // Asks for the same value three times with a change in between, since a label kept from the
    // call before would show up at once. The last result, 2.5 * 2 = 5.000, also shows that a new
    // formula leaves the format alone.
    void changedFormatRelabels()
    {
        ScaleDraw draw;
        QCOMPARE(draw.label(2.5).text(), QStringLiteral("2.5"));
        draw.setLabelFormat('f', 3);
        QCOMPARE(draw.label(2.5).text(), QStringLiteral("2.500"));
        draw.setFormula(QStringLiteral("x*2"));
        QCOMPARE(draw.label(2.5).text(), QStringLiteral("5.000"));
    }

    // One value is read both as a weekday and as a month, counted from 1 and wrapping at 7 and at
    // 12.
    void weekdayAndMonthNames_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("month");
        QTest::newRow("0 is the last") << 0.0 << "Sunday"
                                       << "December";
        QTest::newRow("1 is the first") << 1.0 << "Monday"
                                        << "January";
        QTest::newRow("7") << 7.0 << "Sunday"
                           << "July";
        // Counting back from 0, which is the last name, -1 gives 7 - 1 = 6, Saturday, and 12 - 1 =
        // 11, November.
        QTest::newRow("-1 counts back") << -1.0 << "Saturday"
                                        << "November";
        // The weekday wraps, 8 - 7 = 1, while 8 is still a plain month number.
        QTest::newRow("8 wraps") << 8.0 << "Monday"
                                 << "August";
        // 2.9 is cut to 2; rounding would give Wednesday and March.
        QTest::newRow("fractions truncate") << 2.9 << "Tuesday"
                                            << "February";
    }

    void weekdayAndMonthNames()
    {
        QFETCH(double, value);
        QFETCH(QString, weekday);
        QFETCH(QString, month);
        QCOMPARE(WeekDayScaleDraw(ScaleDraw::Full).label(value).text(), weekday);
        QCOMPARE(MonthScaleDraw(ScaleDraw::Full).label(value).text(), month);
    }

    void nameStyles_data()
    {
        // The style is an int rather than the enum, so that a number outside the enum can be
        // passed as well.
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("month");
        QTest::newRow("abbreviated") << int(ScaleDraw::Abbreviated) << "Tue"
                                     << "Feb";
        QTest::newRow("first letter") << int(ScaleDraw::FirstLetter) << "T"
                                      << "F";
        QTest::newRow("unknown style") << 7 << ""
                                       << "";
    }

    void nameStyles()
    {
        QFETCH(int, style);
        QFETCH(QString, weekday);
        QFETCH(QString, month);
        QCOMPARE(WeekDayScaleDraw(style).label(2).text(), weekday);
        QCOMPARE(MonthScaleDraw(style).label(2).text(), month);
    }

    // The formula is applied before the name is looked up, and a name draw built from another
    // scale draw starts without the formula of that one.
    void namesThroughTheFormula()
    {
        WeekDayScaleDraw draw(ScaleDraw(QStringLiteral("x+1")), ScaleDraw::Full);
        QCOMPARE(draw.formula(), QString()); // the second form drops the formula
        draw.setFormula(QStringLiteral("x+1"));
        // 1 + 1 = 2, the second weekday.
        QCOMPARE(draw.label(1).text(), QStringLiteral("Tuesday"));
        // The result is infinite and has no weekday number, so the label stays empty instead of
        // showing some arbitrary day.
        draw.setFormula(QStringLiteral("1/0"));
        QCOMPARE(draw.label(1).text(), QString());
    }

    void dateLabels_data()
    {
        QTest::addColumn<QDate>("origin");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        // Without a valid origin the value itself is the Julian day, and the fraction 0.7 does not
        // move the date.
        QTest::newRow("Julian day without an origin") << QDate() << j2000 + 0.7 << "2000-01-01";
        // 31.5 counts as 31 whole days, and January has 31, which leads to the first of February.
        QTest::newRow("days after the origin") << QDate(2000, 1, 1) << 31.5 << "2000-02-01";
        // The value is rounded down: -0.5 becomes -1, the day before. Cutting off the fraction
        // would give 0 and leave the label at 2000-01-01.
        QTest::newRow("days before the origin") << QDate(2000, 1, 1) << -0.5 << "1999-12-31";
    }

    void dateLabels()
    {
        QFETCH(QDate, origin);
        QFETCH(double, value);
        QFETCH(QString, label);
        const DateScaleDraw draw(origin, QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(draw.label(value).text(), label);
    }

    void dateTimeLabels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        // Julian days begin at noon, so a whole number is 12:00 and the date changes at a fraction
        // of one half.
        QTest::newRow("a Julian day is noon") << double(j2000) << "2000-01-01 12:00:00.000";
        // 0.75 of a day is 18 hours, and 18 hours after noon is 06:00 on the next day.
        QTest::newRow("three quarters later") << j2000 + 0.75 << "2000-01-02 06:00:00.000";
        QTest::newRow("half a day later") << j2000 + 0.5 << "2000-01-02 00:00:00.000";
        // Doubles of this size are about 40 microseconds apart when read as days, and the nearest
        // one lies some 4 microseconds before the minute. The time has to be rounded to
        // milliseconds; cutting it off would show 12:00:59.999.
        QTest::newRow("a whole minute") << j2000 + 1.0 / 1440 << "2000-01-01 12:01:00.000";
        QTest::newRow("a hair before midnight") << j2000 + 0.5 - 1e-10 << "2000-01-02 00:00:00.000";
    }

    void dateTimeLabels()
    {
        QFETCH(double, value);
        QFETCH(QString, label);
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
        // The origin is far from the values on purpose: the labels come from the value alone,
        // while originText gives back the date and time passed here.
        const DateTimeScaleDraw draw(QDateTime(QDate(1990, 5, 5), QTime(1, 2)), format);
        QCOMPARE(draw.label(value).text(), label);
        QCOMPARE(draw.originText(), QStringLiteral("1990-05-05 01:02:00.000"));
    }

    void timeLabels_data()
    {
        QTest::addColumn<QTime>("origin");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        // Values are milliseconds added to the origin, and the time of day wraps: 23:59:59 plus 2
        // s is 00:00:01.
        QTest::newRow("past midnight") << QTime(23, 59, 59) << 2000.0 << "00:00:01.000";
        QTest::newRow("no origin counts from midnight") << QTime() << 3600000.0 << "01:00:00.000";
        // A value just under 60000 ms has to be rounded to the next millisecond, or the label
        // would read 00:00:59.999.
        QTest::newRow("a whole minute") << QTime(0, 0) << 60000.0 - 1e-7 << "00:01:00.000";
        // Wrapping works backwards too: 1 ms before midnight is the end of the day.
        QTest::newRow("before the origin") << QTime(0, 0) << -1.0 << "23:59:59.999";
    }

    void timeLabels()
    {
        QFETCH(QTime, origin);
        QFETCH(double, value);
        QFETCH(QString, label);
        const TimeScaleDraw draw(origin, QStringLiteral("hh:mm:ss.zzz"));
        QCOMPARE(draw.label(value).text(), label);
    }

    // The text of the origin does not depend on the label format, which is left empty here: times
    // are written with milliseconds and dates as Qt::TextDate.
    void originTexts()
    {
        QCOMPARE(TimeScaleDraw(QTime(1, 2, 3, 4), QString()).originText(),
                 QStringLiteral("01:02:03.004"));
        QCOMPARE(DateScaleDraw(QDate(2000, 1, 2), QString()).originText(),
                 QDate(2000, 1, 2).toString(Qt::TextDate));
    }

    void textLabels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("at a position") << 1.0 << "one";
        // Computed tick positions can miss a whole number by a little. The position is rounded, so
        // 1.9999999 finds the text at 2, where cutting it would find "one".
        QTest::newRow("a little below a position") << 1.9999999 << "two";
        QTest::newRow("inside the scale, no text there") << 4.0 << "";
        // There is a text at 6, but the scale set in the test ends at 5, so it must not be shown.
        QTest::newRow("outside the scale") << 6.0 << "";
    }

    void textLabels()
    {
        QFETCH(double, value);
        QFETCH(QString, label);
        QwtTextScaleDraw draw({{1, "one"}, {2, "two"}, {3, "three"}, {6, "six"}});
        draw.setScaleDiv(QwtScaleDiv(0, 5));
        QCOMPARE(draw.label(value).text(), label);
    }

    void superscriptLabels_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("precision");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        // With no digits after the point and a mantissa of 1, the factor is left out and just the
        // power remains.
        QTest::newRow("no digits") << "" << 0 << 1000.0 << "10<sup>3</sup>";
        QTest::newRow("two digits") << "" << 2 << 1500.0 << "1.50x10<sup>3</sup>";
        // 0.05 = 5.0 x 10^-2; the sign goes inside the superscript.
        QTest::newRow("negative exponent") << "" << 1 << 0.05 << "5.0x10<sup>-2</sup>";
        QTest::newRow("zero exponent") << "" << 1 << 2.0 << "2.0x10<sup>0</sup>";
        // Zero has no exponent, so it is written plainly whatever the precision.
        QTest::newRow("zero") << "" << 2 << 0.0 << "0";
        // Infinite and undefined results have no mantissa and exponent to split and are written as
        // words.
        QTest::newRow("infinite") << "x/0" << 2 << 1.0 << "inf";
        QTest::newRow("undefined") << "sqrt(-x)" << 2 << 1.0 << "nan";
    }

    void superscriptLabels()
    {
        QFETCH(QString, formula);
        QFETCH(int, precision);
        QFETCH(double, value);
        QFETCH(QString, label);
        QwtSupersciptsScaleDraw draw(formula);
        draw.setLabelFormat('s', precision);
        QCOMPARE(draw.label(value).text(), label);
    }

    void outwardTicks_data()
    {
        QTest::addColumn<int>("majorStyle");
        QTest::addColumn<int>("minorStyle");
        QTest::addColumn<QList<int>>("drawn");
        // The minor style also governs the medium tick, which is why 20 appears together with 10
        // and 30. Ticks pointing in do not reach the row that is read, so the major ones are
        // missing.
        QTest::newRow("major in, minor out")
            << int(ScaleDraw::In) << int(ScaleDraw::Out) << QList<int>{10, 20, 30};
        QTest::newRow("major in and out, minor in")
            << int(ScaleDraw::InOut) << int(ScaleDraw::In) << QList<int>{0, 50, 100};
        QTest::newRow("none") << int(ScaleDraw::NoTicks) << int(ScaleDraw::NoTicks) << QList<int>{};
        // A style number outside the enum still draws the tick outwards; NoTicks is what hides it.
        QTest::newRow("an unknown style draws")
            << 7 << int(ScaleDraw::NoTicks) << QList<int>{0, 50, 100};
    }

    void outwardTicks()
    {
        QFETCH(int, majorStyle);
        QFETCH(int, minorStyle);
        QFETCH(QList<int>, drawn);
        ScaleDraw draw;
        setUpTicks(draw);
        draw.setMajorTicksStyle(majorStyle);
        draw.setMinorTicksStyle(minorStyle);
        QCOMPARE(drawnTicks(draw), drawn);
    }

    // Gives the source a distinct value for many settings, so that one left behind by the copy
    // would show, then compares them one by one. The formula is the exception: the copy gets its
    // own.
    void copyKeepsTheDrawingState()
    {
        ScaleDraw source(QStringLiteral("x*2"));
        setUpTicks(source);
        source.setMajorTicksStyle(ScaleDraw::InOut);
        source.setMinorTicksStyle(ScaleDraw::NoTicks);
        source.setLabelFormat('f', 2);
        source.setTickLength(QwtScaleDiv::MajorTick, 12);
        source.setSpacing(7);
        source.setPenWidth(3);
        source.setLabelRotation(30);
        source.setLabelAlignment(Qt::AlignLeft);
        // The scale map of the draw takes ownership of the transformation and deletes it.
        source.setTransformation(new QwtLogTransform);

        const ScaleDraw copy(source, QStringLiteral("x/2"));
        QCOMPARE(copy.formula(), QStringLiteral("x/2"));
        QCOMPARE(copy.majorTicksStyle(), int(ScaleDraw::InOut));
        QCOMPARE(copy.minorTicksStyle(), int(ScaleDraw::NoTicks));
        char format;
        int precision;
        // Format and precision come back through references, so both variables are filled by this
        // call.
        copy.labelFormat(format, precision);
        QCOMPARE(format, 'f');
        QCOMPARE(precision, 2);
        QVERIFY(!copy.hasComponent(QwtAbstractScaleDraw::Backbone));
        QVERIFY(copy.hasComponent(QwtAbstractScaleDraw::Ticks));
        QVERIFY(!copy.hasComponent(QwtAbstractScaleDraw::Labels));
        QCOMPARE(copy.tickLength(QwtScaleDiv::MajorTick), 12.0);
        QCOMPARE(copy.spacing(), 7.0);
        QCOMPARE(copy.penWidth(), 3);
        QCOMPARE(copy.alignment(), QwtScaleDraw::BottomScale);
        QCOMPARE(copy.labelRotation(), 30.0);
        QCOMPARE(copy.labelAlignment(), Qt::AlignLeft);
        QCOMPARE(copy.scaleDiv(), source.scaleDiv());
        const QwtTransform *transformation = copy.scaleMap().transformation();
        // The copy needs a transformation of its own. A shared pointer would be deleted twice,
        // once by each scale map.
        QVERIFY(transformation && transformation != source.scaleMap().transformation());
        // The two objects differ, so they are compared by what they compute for one value.
        QCOMPARE(transformation->transform(100),
                 source.scaleMap().transformation()->transform(100));
        // A fresh label cache: the copy labels with its own formula.
        QCOMPARE(source.label(3).text(), QStringLiteral("6.00"));
        // 3 / 2 = 1.50 with the format of the source; a label taken over from the source would
        // read 6.00.
        QCOMPARE(copy.label(3).text(), QStringLiteral("1.50"));
    }

    // Builds draws with other kinds of labels from one source. The formula must go, as it belonged
    // to the old labels, while the tick styles and geometry must stay.
    void labelTypeChangeKeepsTheTicks()
    {
        ScaleDraw source(QStringLiteral("x*2"));
        setUpTicks(source);
        source.setMajorTicksStyle(ScaleDraw::In);
        // Pointers to the base class let one loop check draws of different types.
        const std::unique_ptr<ScaleDraw> drawsOfOtherTypes[] = {
            std::make_unique<QwtTextScaleDraw>(source, QMap<int, QString>()),
            std::make_unique<TimeScaleDraw>(source, QTime(), QString()),
            std::make_unique<DateScaleDraw>(source, QDate(), QString()),
            std::make_unique<DateTimeScaleDraw>(source, QDateTime(), QString()),
            std::make_unique<WeekDayScaleDraw>(source, 0),
            std::make_unique<MonthScaleDraw>(source, 0),
            std::make_unique<QwtSupersciptsScaleDraw>(source),
        };
        for (const auto &draw : drawsOfOtherTypes) {
            QCOMPARE(draw->formula(), QString());
            // The major ticks point in as in the source, so the minor and medium ones remain. The
            // pixels match only if the scale division, position and length came over too. The
            // extra parentheses keep the commas in the braces from splitting the macro arguments.
            QCOMPARE(drawnTicks(*draw), (QList<int>{10, 20, 30}));
        }
    }
};

// Creates the application and runs the slots. Q_OBJECT is used in a .cpp file here, so the moc
// output has to be included after the class.
QTEST_MAIN(TestScaleDraw)
#include "tst_ScaleDraw.moc"
