/*
 * Sends single cells through the filters that convert between texts, numbers and date-times, and
 * compares the result as text. A table row names a filter, an input cell and the expected output;
 * helpers turn the first two into objects, connect them and describe what comes out. Each
 * conversion runs in two time zones with the same expectation, because clock times must not shift
 * with daylight saving. Zone and default locale belong to the whole process, so they are reset
 * around each test. Further tests cover round trips, invalid rows, locales, refused inputs and
 * unconnected filters.
 */
#include "common/FakeColumn.h"
#include "common/IntervalText.h"
#include "core/filters/DateTime2DoubleFilter.h"
#include "core/filters/DateTime2StringFilter.h"
#include "core/filters/DayOfWeek2DoubleFilter.h"
#include "core/filters/Double2DateTimeFilter.h"
#include "core/filters/Double2DayOfWeekFilter.h"
#include "core/filters/Double2MonthFilter.h"
#include "core/filters/Double2StringFilter.h"
#include "core/filters/Month2DoubleFilter.h"
#include "core/filters/String2DateTimeFilter.h"
#include "core/filters/String2DayOfWeekFilter.h"
#include "core/filters/String2DoubleFilter.h"
#include "core/filters/String2MonthFilter.h"

#include <QMetaEnum>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <memory>

namespace {

// Milliseconds are part of the format, so rounding to the millisecond can be checked.
const QString cellFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
// The second zone skips an hour in March and repeats one in October, which exposes arithmetic done
// in elapsed time instead of clock time.
const QStringList zones{QStringLiteral("UTC"), QStringLiteral("Europe/Berlin")};

// Builds a filter from "ClassName arguments...", such as "Double2StringFilter f 2" or
// "Double2DateTimeFilter Hours 2010-01-01T00:00:00".
AbstractSimpleFilter *makeFilter(const QString &description)
{
    // Arguments are split at single blanks, so none may contain one; reference date-times are
    // therefore written with a T. The caller owns the filter returned.
    const QStringList words = description.split(QLatin1Char(' '));
    const QString name = words.at(0);
    if (name == QLatin1String("String2DoubleFilter"))
        return new String2DoubleFilter;
    // The second word gives the format letter and the third the digits: "f 2" becomes 'f' and 2.
    if (name == QLatin1String("Double2StringFilter"))
        return new Double2StringFilter(words.at(1).at(0).toLatin1(), words.at(2).toInt());
    if (name == QLatin1String("String2DateTimeFilter"))
        return new String2DateTimeFilter;
    if (name == QLatin1String("DateTime2StringFilter"))
        return words.size() > 1 ? new DateTime2StringFilter(words.at(1))
                                : new DateTime2StringFilter;
    if (name == QLatin1String("Double2DateTimeFilter")) {
        // Looks the unit up by its enum name, so the tables can say Hours or Months in plain text.
        const int unit =
            QMetaEnum::fromType<Double2DateTimeFilter::Unit>().keyToValue(qPrintable(words.at(1)));
        // A description without a third word yields an invalid reference. Days then count as
        // Julian dates: 2451545.0 gives noon on 2000-01-01.
        return new Double2DateTimeFilter(Double2DateTimeFilter::Unit(unit),
                                         QDateTime::fromString(words.value(2), Qt::ISODate));
    }
    if (name == QLatin1String("DateTime2DoubleFilter"))
        return new DateTime2DoubleFilter;
    if (name == QLatin1String("String2MonthFilter"))
        return new String2MonthFilter;
    if (name == QLatin1String("Double2MonthFilter"))
        return new Double2MonthFilter;
    if (name == QLatin1String("Month2DoubleFilter"))
        return new Month2DoubleFilter;
    if (name == QLatin1String("String2DayOfWeekFilter"))
        return new String2DayOfWeekFilter;
    if (name == QLatin1String("Double2DayOfWeekFilter"))
        return new Double2DayOfWeekFilter;
    // Every name not matched above ends here, so a new filter needs its own branch before this
    // line.
    return new DayOfWeek2DoubleFilter;
}

// A one-row column of the type the filter reads: texts as they are, numbers in C notation,
// date-times in the cell format ("-" for an invalid one).
FakeColumn *makeInput(const QString &filterName, const QString &cell)
{
    // The prefix alone decides the type. Names starting with DateTime2, Month2 or DayOfWeek2 fall
    // through to a date-time column.
    if (filterName.startsWith(QLatin1String("String2")))
        return new FakeColumn(QStringList{cell});
    // This conversion ignores the default locale and also accepts "nan" and "inf", which the
    // tables use.
    if (filterName.startsWith(QLatin1String("Double2")))
        return new FakeColumn(QVector<double>{cell.toDouble()});
    // A cell of "-" does not match the format and so becomes an invalid date-time.
    return new FakeColumn(QList<QDateTime>{QDateTime::fromString(cell, cellFormat)});
}

// The output cell as text: numbers with all their digits, date-times by their date and
// clock ("-" without a date), texts quoted; " [invalid]" marks an invalid row.
QString describe(const AbstractColumn *column, int row)
{
    QString text;
    switch (column->dataType()) {
    case Kelvaro::TypeDouble:
        // Fifteen significant digits keep a Julian date such as 2451545.25 in full instead of
        // switching to an exponent.
        text = QString::number(column->valueAt(row), 'g', 15);
        break;
    case Kelvaro::TypeQDateTime: {
        const QDateTime value = column->dateTimeAt(row);
        // Tests the date and not the whole date-time, so a value whose clock time does not exist
        // in the zone can still be shown.
        text = value.date().isValid() ? value.date().toString(Qt::ISODate) + QLatin1Char(' ')
                                            + value.time().toString(QStringLiteral("hh:mm:ss.zzz"))
                                      : QStringLiteral("-");
        break;
    }
    case Kelvaro::TypeQString:
        text = QLatin1Char('"') + column->textAt(row) + QLatin1Char('"');
    }
    // The value is kept in front of the mark, so a row can require both, as in "0 [invalid]".
    return column->isInvalidAt(row) ? text + QStringLiteral(" [invalid]") : text;
}

// The C library takes up a changed TZ variable reliably only after tzset(). The setting holds for
// the whole process until the next call.
void setZone(const QString &zone)
{
    qputenv("TZ", zone.toLatin1());
    tzset();
}

} // namespace

// The tests change the process-wide locale and zone, so init() and cleanup() put them back;
// without that, the results would depend on the order of the tests.
class TestConversionFilters : public QObject
{
    Q_OBJECT

private:
    // Each case runs in UTC and in a zone with daylight-saving changes.
    static void addCase(const char *name, const QString &filter, const QString &input,
                        const QString &output)
    {
        // The zone in the row name keeps the two rows apart in a report.
        for (const QString &zone : zones)
            QTest::addRow("%s [%s]", name, qPrintable(zone)) << zone << filter << input << output;
    }

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // Qt Test calls this after each data row, also after a failed check, so a row in Berlin time
    // cannot affect what runs next.
    void cleanup()
    {
        setZone(QStringLiteral("UTC"));
        QLocale::setDefault(QLocale::c());
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");

        addCase("number text", "String2DoubleFilter", "-1.5e3", "-1500");
        // Unreadable text gives the value 0 and marks the row invalid.
        addCase("empty text is no number", "String2DoubleFilter", "", "0 [invalid]");
        addCase("word is no number", "String2DoubleFilter", "abc", "0 [invalid]");
        // "nan" does parse, so the row stays valid.
        addCase("nan stays a number", "String2DoubleFilter", "nan", "nan");

        addCase("format e", "Double2StringFilter e 6", "1234.5678", "\"1.234568e+03\"");
        addCase("format E", "Double2StringFilter E 2", "1234.5678", "\"1.23E+03\"");
        addCase("format f", "Double2StringFilter f 2", "1234.5678", "\"1234.57\"");
        addCase("format f, no digits", "Double2StringFilter f 0", "-2.7", "\"-3\"");
        // Three significant digits are fewer than the four before the point, so format g switches
        // to an exponent.
        addCase("format g", "Double2StringFilter g 3", "1234.5678", "\"1.23e+03\"");
        addCase("format g, short", "Double2StringFilter g 6", "0.25", "\"0.25\"");

        addCase("own format", "String2DateTimeFilter", "2010-05-03 12:30:15.250",
                "2010-05-03 12:30:15.250");
        // The day comes before the month with dots and slashes: 3.5.2010 is 3 May and 1/2/2010 is
        // 1 February.
        addCase("day first with dots", "String2DateTimeFilter", "3.5.2010 12:30",
                "2010-05-03 12:30:00.000");
        addCase("day first with slashes", "String2DateTimeFilter", "1/2/2010",
                "2010-02-01 00:00:00.000");
        // A time without a date falls on 1900-01-01, and a date without a time gets midnight.
        addCase("time alone", "String2DateTimeFilter", "12:30", "1900-01-01 12:30:00.000");
        addCase("date alone", "String2DateTimeFilter", "2010-5-3", "2010-05-03 00:00:00.000");
        // With a comma, everything behind it is the time, so "1:30 pm" gives 13:30. Without one,
        // the text is split at blanks, "pm" is separated from the time and 01:30 remains.
        addCase("comma keeps am/pm", "String2DateTimeFilter", "2010-5-3, 1:30 pm",
                "2010-05-03 13:30:00.000");
        addCase("blanks split am/pm off", "String2DateTimeFilter", "2010-5-3 1:30 pm",
                "2010-05-03 01:30:00.000");
        addCase("compact date", "String2DateTimeFilter", "20100503", "2010-05-03 00:00:00.000");
        addCase("comma only", "String2DateTimeFilter", ",", "- [invalid]");
        addCase("empty date-time", "String2DateTimeFilter", "", "- [invalid]");
        addCase("spring forward night", "String2DateTimeFilter", "2016-03-27 06:00:00.000",
                "2016-03-27 06:00:00.000");

        addCase("date-time text", "DateTime2StringFilter", "2010-05-03 12:30:15.250",
                "\"2010-05-03 12:30:15.250\"");
        addCase("month name", "DateTime2StringFilter MMMM", "1900-03-01 00:00:00.000", "\"March\"");
        addCase("weekday name", "DateTime2StringFilter dddd", "1900-01-07 00:00:00.000",
                "\"Sunday\"");
        // A missing date-time becomes an empty text without the invalid mark.
        addCase("no date-time", "DateTime2StringFilter", "-", "\"\"");

        // Julian days begin at noon, so a whole number is 12:00 and a fraction of .5 is midnight.
        // 2451545.75 is 18 hours past noon, hence 06:00 on the next day.
        addCase("julian date", "Double2DateTimeFilter Days", "2451545.0",
                "2000-01-01 12:00:00.000");
        addCase("julian midnight", "Double2DateTimeFilter Days", "2451544.5",
                "2000-01-01 00:00:00.000");
        addCase("julian next morning", "Double2DateTimeFilter Days", "2451545.75",
                "2000-01-02 06:00:00.000");
        // 2457474.5 is midnight before the change and a quarter of a day more must read 06:00.
        // Adding six elapsed hours in Berlin would give 07:00 here and 05:00 on the October night
        // below.
        addCase("julian across spring forward", "Double2DateTimeFilter Days", "2457474.75",
                "2016-03-27 06:00:00.000");
        addCase("julian across fall back", "Double2DateTimeFilter Days", "2457691.75",
                "2016-10-30 06:00:00.000");
        // Numbers with no matching date give no date-time, but the row is not marked invalid.
        // Contrast the text filters, which do mark it.
        addCase("julian nan", "Double2DateTimeFilter Days", "nan", "-");
        addCase("julian infinity", "Double2DateTimeFilter Days", "-inf", "-");
        addCase("julian beyond all dates", "Double2DateTimeFilter Days", "1e300", "-");
        addCase("hours", "Double2DateTimeFilter Hours 2010-01-01T00:00:00", "1.5",
                "2010-01-01 01:30:00.000");
        addCase("hours across spring forward", "Double2DateTimeFilter Hours 2016-03-27T00:00:00",
                "6", "2016-03-27 06:00:00.000");
        addCase("minutes back", "Double2DateTimeFilter Minutes 2010-01-01T00:00:00", "-1.5",
                "2009-12-31 23:58:30.000");
        // 0.0005 s is half a millisecond and goes up to 1 ms. The next case, -0.5 ms, goes up to
        // 0, so halves move towards larger values and not away from zero.
        addCase("seconds round halves up", "Double2DateTimeFilter Seconds 2010-01-01T00:00:00",
                "0.0005", "2010-01-01 00:00:00.001");
        addCase("milliseconds round halves up",
                "Double2DateTimeFilter Milliseconds 2010-01-01T00:00:00", "-0.5",
                "2010-01-01 00:00:00.000");
        // The day is cut to the length of the target month: 29 February becomes 28 February, and
        // 31 January plus a month 28 February.
        addCase("years end of february", "Double2DateTimeFilter Years 2000-02-29T00:00:00", "1",
                "2001-02-28 00:00:00.000");
        // The fraction is taken of the 365 days of 2001: 182.5 days after 1 January is noon on 2
        // July.
        addCase("half a year", "Double2DateTimeFilter Years 2001-01-01T00:00:00", "0.5",
                "2001-07-02 12:00:00.000");
        addCase("months end of month", "Double2DateTimeFilter Months 2010-01-31T00:00:00", "1",
                "2010-02-28 00:00:00.000");
        // 3e9 months do not fit an int, so no date is given.
        addCase("months beyond int", "Double2DateTimeFilter Months 2010-01-31T00:00:00", "3e9",
                "-");
        // With a reference, days count from it and not from the Julian zero: a quarter of a day
        // before 06:00 is midnight.
        addCase("days with reference", "Double2DateTimeFilter Days 2010-01-01T06:00:00", "-0.25",
                "2010-01-01 00:00:00.000");

        // The way back: 18:00 is six hours past noon, which adds 0.25.
        addCase("julian evening", "DateTime2DoubleFilter", "2000-01-01 18:00:00.000", "2451545.25");
        addCase("julian of midnight", "DateTime2DoubleFilter", "2000-01-01 00:00:00.000",
                "2451544.5");
        addCase("julian of spring forward morning", "DateTime2DoubleFilter",
                "2016-03-27 06:00:00.000", "2457474.75");
        // Without a date-time the number is -0.5, and the row carries no invalid mark.
        addCase("julian of nothing", "DateTime2DoubleFilter", "-", "-0.5");

        // A month is held as the first day of that month in 1900. Numbers outside 1 to 12 run on
        // into neighbouring years: 13 is January 1901 and 0 is December 1899.
        addCase("month number", "String2MonthFilter", "3", "1900-03-01 00:00:00.000");
        addCase("month past december", "String2MonthFilter", "13", "1901-01-01 00:00:00.000");
        addCase("month zero", "String2MonthFilter", "0", "1899-12-01 00:00:00.000");
        addCase("short month name", "String2MonthFilter", "Mar", "1900-03-01 00:00:00.000");
        addCase("month name", "String2MonthFilter", "October", "1900-10-01 00:00:00.000");
        addCase("no month", "String2MonthFilter", "x", "- [invalid]");
        addCase("no month text", "String2MonthFilter", "", "- [invalid]");
        // Too large for an int, so it counts as unreadable text.
        addCase("month number beyond int", "String2MonthFilter", "99999999999", "- [invalid]");

        addCase("month rounds half up", "Double2MonthFilter", "2.5", "1900-03-01 00:00:00.000");
        addCase("month rounds down", "Double2MonthFilter", "2.4", "1900-02-01 00:00:00.000");
        // -0.5 rounds up to month 0, December 1899; rounding away from zero would give November.
        addCase("month minus half", "Double2MonthFilter", "-0.5", "1899-12-01 00:00:00.000");
        addCase("month nan", "Double2MonthFilter", "nan", "-");
        addCase("month infinity", "Double2MonthFilter", "inf", "-");
        addCase("month beyond int", "Double2MonthFilter", "3e9", "-");

        // Only the month of the year comes back, so number 13, stored as January 1901, returns as
        // 1.
        addCase("month of date", "Month2DoubleFilter", "1901-01-01 00:00:00.000", "1");
        addCase("month of december", "Month2DoubleFilter", "1899-12-01 00:00:00.000", "12");
        addCase("month of nothing", "Month2DoubleFilter", "-", "0");

        // 1 January 1900 was a Monday, so weekday n is simply day n of that month.
        addCase("monday", "String2DayOfWeekFilter", "1", "1900-01-01 00:00:00.000");
        addCase("sunday", "String2DayOfWeekFilter", "7", "1900-01-07 00:00:00.000");
        addCase("weekday name", "String2DayOfWeekFilter", "Wednesday", "1900-01-03 00:00:00.000");
        addCase("short weekday name", "String2DayOfWeekFilter", "Sun", "1900-01-07 00:00:00.000");
        addCase("no weekday text", "String2DayOfWeekFilter", "", "- [invalid]");
        addCase("no weekday", "String2DayOfWeekFilter", "day", "- [invalid]");

        // Numbers beyond the week run on as dates: 8 is the following Monday and 0 the Sunday
        // before.
        addCase("weekday eight", "Double2DayOfWeekFilter", "8", "1900-01-08 00:00:00.000");
        addCase("weekday zero", "Double2DayOfWeekFilter", "0", "1899-12-31 00:00:00.000");
        addCase("weekday rounds half up", "Double2DayOfWeekFilter", "2.5",
                "1900-01-03 00:00:00.000");
        addCase("weekday nan", "Double2DayOfWeekFilter", "nan", "-");
        addCase("weekday beyond int", "Double2DayOfWeekFilter", "-1e12", "-");

        // Reading back folds any date into 1 for Monday to 7 for Sunday, so 8 returns as 1 and 0
        // as 7.
        addCase("weekday of date", "DayOfWeek2DoubleFilter", "1900-01-08 00:00:00.000", "1");
        addCase("weekday of sunday", "DayOfWeek2DoubleFilter", "1899-12-31 00:00:00.000", "7");
        addCase("weekday of nothing", "DayOfWeek2DoubleFilter", "-", "0");
    }

    void conversions()
    {
        QFETCH(QString, zone);
        QFETCH(QString, filter);
        QFETCH(QString, input);
        // Must come before the filter and column are made, since their date-times are built in the
        // current zone.
        setZone(zone);
        // Makes sure the zone is in effect: Berlin is two hours ahead of UTC in summer.
        QCOMPARE(QDateTime(QDate(2016, 7, 1), QTime(12, 0)).offsetFromUtc(),
                 zone == QLatin1String("UTC") ? 0 : 7200);

        // Locals are destroyed in reverse order, so the column goes before the filter that still
        // reads it.
        const std::unique_ptr<AbstractSimpleFilter> conversion(makeFilter(filter));
        const std::unique_ptr<FakeColumn> column(makeInput(filter, input));
        QVERIFY(conversion->connectInput(0, column.get()));
        const AbstractColumn *output = conversion->output(0);
        QTEST(describe(output, 0), "output");
        // A date-time output gives the date and the clock of its date-time.
        if (output->dataType() == Kelvaro::TypeQDateTime) {
            QCOMPARE(output->dateAt(0), output->dateTimeAt(0).date());
            QCOMPARE(output->timeAt(0), output->dateTimeAt(0).time());
        }
    }

    // Number to date-time and back is exact to the millisecond, also for clock times that
    // a daylight-saving change skips or repeats.
    void julianRoundTrip_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("value");
        // In Berlin, 02:30 on 27 March 2016 does not exist and 02:30 on 30 October comes twice.
        // Adding 2.5 / 24 to a midnight value lands on just these times.
        const QList<QPair<const char *, double>> values{
            {"epoch", 2451545.0},
            {"spring forward morning", 2457474.75},
            {"skipped hour", 2457474.5 + 2.5 / 24},
            {"repeated hour", 2457691.5 + 2.5 / 24},
            {"before the gregorian reform", 2000000.125},
            {"julian day zero", 0.25}};
        for (const QString &zone : zones) {
            for (const auto &value : values)
                QTest::addRow("%s [%s]", value.first, qPrintable(zone)) << zone << value.second;
        }
    }

    void julianRoundTrip()
    {
        QFETCH(QString, zone);
        QFETCH(double, value);
        setZone(zone);
        FakeColumn numbers(QVector<double>{value});
        Double2DateTimeFilter toDate;
        DateTime2DoubleFilter toNumber;
        toDate.connectInput(0, &numbers);
        // The first filter's output feeds the second directly, so the date-time is never turned
        // into text in between.
        QVERIFY(toNumber.connectInput(0, toDate.output(0)));
        // A day has 86400000 ms, so the bound is half a millisecond. Doubles of this size are
        // about 0.04 ms apart, which rules out an exact comparison.
        QVERIFY(std::fabs(toNumber.output(0)->valueAt(0) - value) < 0.5 / 86400000.0);
    }

    void textFiltersReportInvalidRuns()
    {
        FakeColumn texts(QStringList{"1", "x", "", "2", "y"});
        String2DoubleFilter numbers;
        String2MonthFilter months;
        numbers.connectInput(0, &texts);
        months.connectInput(0, &texts);
        for (const AbstractColumn *out : {numbers.output(0), months.output(0)}) {
            // Rows 1, 2 and 4 cannot be read; neighbours are joined into one interval.
            QCOMPARE(intervalsText(out->invalidIntervals()), QStringLiteral("1..2, 4..4"));
            QVERIFY(out->isInvalid(Interval<int>(1, 2)));
            // An interval is invalid only if all of its rows are, and row 0 is readable.
            QVERIFY(!out->isInvalid(Interval<int>(0, 1)));
            // 3..2 holds no rows, so nothing in it is valid and the answer is true.
            QVERIFY(out->isInvalid(Interval<int>(3, 2)));
        }

        // A text that reads counts as valid for numbers, whatever the input says of the row;
        // the date filters keep the input's verdict.
        texts.setInvalid(Interval<int>(0, 0));
        QVERIFY(!numbers.output(0)->isInvalidAt(0));
        QVERIFY(months.output(0)->isInvalidAt(0));

        // With no input there is no text to fail on, so no row counts as invalid.
        String2DateTimeFilter unconnected;
        QVERIFY(!unconnected.output(0)->isInvalidAt(0));
        QVERIFY(!unconnected.output(0)->isInvalid(Interval<int>(0, 3)));
        QVERIFY(unconnected.output(0)->invalidIntervals().isEmpty());
    }

    void numbersShowEmptyForMissingRows()
    {
        FakeColumn values(QVector<double>{1.0, 2.0});
        values.setInvalid(Interval<int>(1, 1));
        Double2StringFilter filter('f', 1);
        filter.connectInput(0, &values);
        QCOMPARE(filter.output(0)->textAt(0), QStringLiteral("1.0"));
        // Row 1 is invalid and row 2 lies past the end. Both show an empty text rather than a
        // made-up number.
        QVERIFY(filter.output(0)->textAt(1).isEmpty());
        QVERIFY(filter.output(0)->textAt(2).isEmpty());
        QVERIFY(filter.output(0)->isInvalidAt(1));
    }

    void numbersFollowTheDefaultLocale()
    {
        FakeColumn texts(QStringList{"1,5"});
        String2DoubleFilter parser;
        parser.connectInput(0, &texts);
        QVERIFY(parser.output(0)->isInvalidAt(0));
        // The filter is connected already, so this shows that the default locale is looked up when
        // a value is read.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(parser.output(0)->valueAt(0), 1.5);

        FakeColumn values(QVector<double>{1.5});
        Double2StringFilter shower('f', 1);
        shower.connectInput(0, &values);
        QCOMPARE(shower.output(0)->textAt(0), QStringLiteral("1,5"));

        // Back to the C default, under which "1,5" is no number; the 1.5 below can only come from
        // the filter's own locale.
        QLocale::setDefault(QLocale::c());
        parser.setNumericLocale(QLocale(QLocale::German));
        QVERIFY(!parser.useDefaultLocale());
        QCOMPARE(parser.output(0)->valueAt(0), 1.5);
    }

    void inputsOfOtherTypesAreRefused_data()
    {
        QTest::addColumn<QString>("filter");
        // Names another filter, whose prefix makes makeInput() build a column of a type the tested
        // filter cannot read.
        QTest::addColumn<QString>("refused");
        QTest::newRow("text reader") << "String2DoubleFilter"
                                     << "Double2MonthFilter";
        QTest::newRow("number reader") << "Double2StringFilter f 2"
                                       << "String2MonthFilter";
        QTest::newRow("date-time reader") << "DateTime2StringFilter"
                                          << "String2DoubleFilter";
        QTest::newRow("month reader") << "Month2DoubleFilter"
                                      << "Double2DayOfWeekFilter";
    }

    void inputsOfOtherTypesAreRefused()
    {
        QFETCH(QString, filter);
        QFETCH(QString, refused);
        const std::unique_ptr<AbstractSimpleFilter> conversion(makeFilter(filter));
        const std::unique_ptr<FakeColumn> wrong(makeInput(refused, QStringLiteral("1")));
        QVERIFY(!conversion->connectInput(0, wrong.get()));
        // The refused column must not stay behind in the port.
        QVERIFY(!conversion->input(0));
    }

    void emptyPortsGiveNeutralValues()
    {
        // Constant filters suffice, as reading an unconnected output changes nothing in them.
        const Double2DateTimeFilter toDate;
        const DateTime2DoubleFilter toNumber;
        const String2MonthFilter months;
        QVERIFY(!toDate.output(0)->dateTimeAt(0).isValid());
        QVERIFY(!months.output(0)->dateAt(0).isValid());
        QCOMPARE(toNumber.output(0)->valueAt(0), 0.0);
        QCOMPARE(toDate.output(0)->dataType(), Kelvaro::TypeQDateTime);
        QCOMPARE(toNumber.output(0)->dataType(), Kelvaro::TypeDouble);
        // The data type is fixed by the filter, while the mode falls back to Text until an input
        // is connected.
        QCOMPARE(toNumber.output(0)->columnMode(), Kelvaro::Text);
    }
};

// Starts a core application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestConversionFilters)
#include "tst_ConversionFilters.moc"
