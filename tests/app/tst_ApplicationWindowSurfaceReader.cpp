/*
 * Feeds sections of saved surface plots to openSurfacePlotKvw() and checks the plot that results
 * and the messages shown. The usual path is to let a plot write a section with writtenSection(),
 * change one field of it with edited() or one whole line by index, and read it in the main window
 * of the test. Lines are found by their position, so the enum has to follow the order in which a
 * plot writes them. Worksheets and matrices that a source names must exist before the read.
 * Depending on what is wrong, the reader drops the plot, drops one line or falls back to an empty
 * field.
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "core/MemoryBudget.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "plot3d/Graph3D.h"
#include "plot3d/UserFunction.h"
#include "table/Table.h"

#include <QDateTime>
#include <QLocale>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Names = QList<QPair<QString, QString>>;

// The places of some lines in a section, counted from the line after "<SurfacePlot>".
enum {
    NameLine = 0,
    SourceLine = 2,
    StyleLine = 3,
    GridsLine = 4,
    TitleLine = 5,
    ColorsLine = 6,
    AxesTitlesLine = 7,
    TicksLine = 8,
    TickLengthsLine = 9,
    OptionsLine = 10,
    NumbersFontLine = 11,
    RotationLine = 15,
    ZoomLine = 16,
    ScalingLine = 17,
    LineWidthLine = 19,
    // The line that says whether the plot is orthogonal comes after this one, so a section cut
    // here reads back as not orthogonal.
    LabelLine = 20
};

//! The lines after "<SurfacePlot>", the closing tag among them, that a plot outside every
//! main window writes once \a setUp has prepared it.
QStringList writtenSection(const ApplicationWindow &main,
                           const std::function<void(Graph3D &)> &setUp)
{
    Graph3D plot(QString(), nullptr, QStringLiteral("Written"));
    plot.resize(500, 400);
    // Gives the section a formula as its source, so it can be read without any worksheet or
    // matrix.
    plot.addFunction(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
    // Called after the function is set, so what the test changes is applied to a finished plot and
    // ends up in the section.
    setUp(plot);
    QStringList lines = plot.saveToString(main.windowGeometryInfo(&plot)).split(QLatin1Char('\n'));
    // The line feed that ends the closing tag leaves an empty piece.
    return lines.mid(1, lines.size() - 2);
}

QStringList writtenSection(const ApplicationWindow &main)
{
    return writtenSection(main, [](Graph3D &) {});
}

//! \a lines with field \a field of line \a line replaced by \a text.
QStringList edited(QStringList lines, int line, int field, const QString &text)
{
    // Works on a copy, so the caller's section stays as it was. The line and the field must exist
    // already: a field is replaced, never appended. Field 0 is the first word of the line.
    QStringList fields = lines.at(line).split(QLatin1Char('\t'));
    fields[field] = text;
    lines[line] = fields.join(QLatin1Char('\t'));
    return lines;
}

QString shortDate(const QDateTime &time)
{
    // The system's short format is the form in which a plot without a given date is expected to
    // store its birth date.
    return QLocale::system().toString(time, QLocale::ShortFormat);
}

//! The short dates of every second from \a first to \a last: a short date may show seconds,
//! so a read that takes longer than one can give any of them.
QStringList shortDatesBetween(const QDateTime &first, const QDateTime &last)
{
    QStringList dates;
    // The start is cut to its full second, or the last second could be missed. From 10:00:00.900
    // to 10:00:01.100, uncut steps would give 10:00:00 alone, as the next step, 10:00:01.900, is
    // past the end.
    for (QDateTime time = first.addMSecs(-first.time().msec()); time <= last;
         time = time.addSecs(1))
        dates << shortDate(time);
    return dates;
}

} // namespace

class TestApplicationWindowSurfaceReader : public MainWindowTest
{
    Q_OBJECT

private:
    //! A worksheet of five rows with the columns A, B and C, named as the main window names it.
    Table *table()
    {
        // Cells are multiples of the row: A holds 1 to 5, B 2 to 10 and C 3 to 15. A is the X
        // column, B and C are Y columns.
        return letteredWorksheet(*m_main, QString(), 5, QStringLiteral("XYY"),
                                 [](int row, int column) { return (column + 1) * (row + 1); });
    }

    //! A matrix named as the main window names it; its cells do not matter here.
    Matrix *matrix() { return m_main->newMatrix(4, 5); }

    Graph3D *read(const QStringList &lines)
    {
        // Null when the source cannot be plotted; otherwise a plot that the main window has
        // registered.
        return m_main->openSurfacePlotKvw(m_main.get(), lines);
    }

    //! The plot read from the written section with its source text \a source.
    Graph3D *readWithSource(const QString &source)
    {
        // The remaining fields of the line keep the limits of the written function, even when the
        // new source is a worksheet or a matrix.
        return read(edited(writtenSection(*m_main), SourceLine, 1, source));
    }

private slots:
    void sectionIsReadBackAsWritten()
    {
        // A setting lost or swapped on reading shows up as a different line when the plot is
        // written a second time.
        const QStringList written = writtenSection(*m_main, [](Graph3D &plot) {
            plot.setStyle(QStringList{"Style", "frame", "flooriso", "wireframe"});
            plot.setGrid(Qwt3D::LEFT | Qwt3D::FLOOR);
            plot.setTitle(QStringList{"title", "Peaks", "#ff0000", "Sans", "14", "75", "1"});
            plot.setColors(QStringList{"colors", "#010203", "#040506", "#070809", "#0a0b0c",
                                       "#0d0e0f", "#101112", "#131415", "#161718", "0.5"});
            plot.setAxesLabels({"ex", "why", "zed"});
            // The numbers differ from axis to axis here and in the scaling and shift below, so
            // that mixed-up axes are noticed.
            plot.setTicks(QStringList{"tics", "3", "2", "4", "3", "5", "4"});
            plot.setTickLengths(
                QStringList{"tickLengths", "0.1", "0.05", "0.2", "0.1", "0.3", "0.15"});
            plot.setOptions(true, 2, 20);
            plot.setNumbersFont(QStringList{"numbersFont", "Serif", "9", "50", "0"});
            plot.setXAxisLabelFont(QStringList{"xAxisLabelFont", "Serif", "11", "75", "0"});
            plot.setYAxisLabelFont(QStringList{"yAxisLabelFont", "Sans", "12", "50", "1"});
            plot.setZAxisLabelFont(QStringList{"zAxisLabelFont", "Mono", "13", "75", "1"});
            plot.setRotation(30, 10, 15);
            plot.setZoom(0.75);
            plot.setScale(1, 2, 3);
            plot.setShift(0.1, 0.2, 0.3);
            plot.setMeshLineWidth(2);
            plot.setWindowLabel(QStringLiteral("Label"));
            plot.setCaptionPolicy(MyWidget::Label);
            plot.setOrtho(true);
        });
        Graph3D *plot = read(written);
        QVERIFY(plot);
        QCOMPARE(plot->name(), QStringLiteral("Written"));
        QVERIFY(plot->userFunction());
        // The plot that was read writes its section again, and the two sections are compared as
        // text.
        QStringList readBack =
            plot->saveToString(m_main->windowGeometryInfo(plot)).split(QLatin1Char('\n'));
        readBack = readBack.mid(1, readBack.size() - 2);
        QCOMPARE(readBack.at(NameLine), written.at(NameLine));
        // Index 1 is skipped: the geometry may differ, because the first plot stood outside any
        // main window and this one is placed inside one.
        QCOMPARE(readBack.mid(SourceLine), written.mid(SourceLine));
        QCOMPARE(plot->captionPolicy(), MyWidget::Label);
        // With the caption policy Label the title is the label alone, without the window's name.
        QCOMPARE(plot->windowTitle(), QStringLiteral("Label"));
        QCOMPARE(m_main->listViewDate(plot->name()), plot->birthDate());
    }

    void sourceTextChoosesTheCreator_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("onTable");
        QTest::addColumn<bool>("onMatrix");
        // The titles of the boxes shown: a formula that is none says so once.
        QTest::addColumn<QStringList>("boxes");
        const QStringList none;
        const QStringList formulaError{"Input function error"};
        QTest::newRow("ribbon") << "Table1_A(X),Table1_B(Y)"
                                << "Table1_A(X),Table1_B(Y)" << true << false << none;
        // The ending "(Y)" makes this a ribbon although a "(Z)" occurs. The ribbon takes the first
        // two columns, and the formula is rebuilt from them with C as "(Y)".
        QTest::newRow("ends with (Y), holds (Z)")
            << "Table1_A(X),Table1_C(Z),Table1_B(Y)"
            << "Table1_A(X),Table1_C(Y)" << true << false << none;
        QTest::newRow("points") << "Table1_A(X),Table1_B(Y),Table1_C(Z)"
                                << "Table1_A(X),Table1_B(Y),Table1_C(Z)" << true << false << none;
        QTest::newRow("matrix") << "matrix<Matrix1>"
                                << "matrix<Matrix1>" << false << true << none;
        // Without the closing bracket this is no matrix source. It is taken as a formula, which
        // cannot be parsed.
        QTest::newRow("matrix< without >") << "matrix<m"
                                           << "matrix<m" << false << false << formulaError;
        QTest::newRow("formula") << "sin(x)*y"
                                 << "sin(x)*y" << false << false << none;
        // The column marks are matched with their case, so this too falls through to the formula.
        QTest::newRow("lower-case (y)")
            << "Table1_A(X),Table1_B(y)"
            << "Table1_A(X),Table1_B(y)" << false << false << formulaError;
    }

    void sourceTextChoosesTheCreator()
    {
        QFETCH(QString, source);
        QFETCH(QString, formula);
        QFETCH(bool, onTable);
        QFETCH(bool, onMatrix);
        QFETCH(QStringList, boxes);
        // Created before the read, as the sources refer to them by the names Table1 and Matrix1.
        Table *worksheet = table();
        Matrix *source3D = matrix();
        const MessageBoxRecorder recorder;
        Graph3D *plot = readWithSource(source);
        QVERIFY(plot);
        QStringList titles;
        for (const MessageBoxHook::Request &box : recorder.boxes)
            titles << box.title;
        QCOMPARE(titles, boxes);
        // A formula that cannot be parsed is still kept as the plot's formula, with its error box
        // as the sign that something was wrong.
        QCOMPARE(plot->formula(), formula);
        QCOMPARE(plot->getTable(), onTable ? worksheet : nullptr);
        QCOMPARE(plot->matrix(), onMatrix ? source3D : nullptr);
        // Whatever is neither a worksheet nor a matrix source becomes a user function, the two
        // broken formulas included.
        QCOMPARE(bool(plot->userFunction()), !onTable && !onMatrix);
        QVERIFY(m_main->windowsList().contains(plot));
    }

    void missingSourceIsToldAndGivesNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("text");
        QTest::newRow("matrix")
            << "matrix<Matrix7>"
            << "The 3D plot 'Written' was left out: its matrix 'Matrix7' is missing.";
        QTest::newRow("ribbon table")
            << "Table7_A(X),Table7_B(Y)"
            << "The 3D plot 'Written' was left out: its data 'Table7_A(X),Table7_B(Y)' cannot be plotted.";
        // The worksheet exists here and the column does not; the message is the same as for a
        // missing worksheet.
        QTest::newRow("ribbon column")
            << "Table1_A(X),Table1_Q(Y)"
            << "The 3D plot 'Written' was left out: its data 'Table1_A(X),Table1_Q(Y)' cannot be plotted.";
        QTest::newRow("points table") << "Table7_A(X),Table7_B(Y),Table7_C(Z)"
                                      << "The 3D plot 'Written' was left out: its data "
                                         "'Table7_A(X),Table7_B(Y),Table7_C(Z)' cannot be plotted.";
    }

    void missingSourceIsToldAndGivesNothing()
    {
        QFETCH(QString, source);
        QFETCH(QString, text);
        // Table1 and Matrix1 are there, so the reads fail because of the names in the source and
        // not because the project is empty.
        table();
        matrix();
        // Clears the modified mark left by the new windows; the last check can then show that a
        // failed read does not set it again.
        m_main->savedProject();
        const int windows = m_main->windowsList().size();
        const MessageBoxRecorder boxes;
        QVERIFY(!readWithSource(source));
        // No half-made plot stays behind in the window list.
        QCOMPARE(m_main->windowsList().size(), windows);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("File opening error: ") + text});
        QCOMPARE(boxes.boxes.at(0).icon, QMessageBox::Warning);
        QCOMPARE(boxes.boxes.at(0).parent, m_main.get());
        QVERIFY(m_main->isSaved());
    }

    void sourceBeyondTheMemoryIsToldAndGivesNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("ribbon") << "Table1_A(X),Table1_B(Y)";
        QTest::newRow("points") << "Table1_A(X),Table1_B(Y),Table1_C(Z)";
    }

    // The worksheet fits into the budget, the points the plot would make of it do not: the
    // plot is left out and told, the rest of a project would be read on.
    void sourceBeyondTheMemoryIsToldAndGivesNothing()
    {
        QFETCH(QString, source);
        letteredWorksheet(*m_main, QString(), 2000, QStringLiteral("XYZ"),
                          [](int row, int column) { return row + column; });
        m_main->savedProject();
        // Written before the budget shrinks, because writing a section builds a plot of its own.
        const QStringList lines = edited(writtenSection(*m_main), SourceLine, 1, source);
        const int windows = m_main->windowsList().size();
        const MessageBoxRecorder boxes;
        // Set last, so that the read alone runs under the budget of 1 << 18 = 262144 and not the
        // creation of the 2000 rows.
        const MemoryBudget::Override small(1 << 18);
        QVERIFY(!read(lines));
        QCOMPARE(m_main->windowsList().size(), windows);
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("File opening error: The 3D plot 'Written' was left "
                                            "out: its data '%1' need more memory than there is.")
                                 .arg(source)});
        QVERIFY(m_main->isSaved());
    }

    void plotOfAMatrixWithoutCellsIsTold_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("no rows") << 0 << 5;
        QTest::newRow("no columns") << 4 << 0;
    }

    void plotOfAMatrixWithoutCellsIsTold()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        Matrix *empty = m_main->newMatrix(rows, columns);
        // Makes sure that newMatrix() accepted the empty size, since a matrix enlarged to some
        // minimum would not test this case.
        QCOMPARE(empty->numRows(), rows);
        const MessageBoxRecorder boxes;
        Graph3D *plot = readWithSource(QStringLiteral("matrix<%1>").arg(empty->name()));
        // Unlike a missing matrix, an empty one still gives a plot; the user is told why nothing
        // is drawn.
        QVERIFY(plot);
        QCOMPARE(
            boxes.texts(),
            QStringList{QStringLiteral("File opening error: The 3D plot '%1' shows nothing: its "
                                       "matrix '%2' has no cells.")
                            .arg(plot->name(), empty->name())});
    }

    void emptyDateIsNow_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("empty") << "";
        QTest::newRow("given") << "1/2/03 4:05 PM";
    }

    void emptyDateIsNow()
    {
        QFETCH(QString, date);
        // The times before and after the read enclose the moment at which the plot takes its date.
        const QDateTime before = QDateTime::currentDateTime();
        Graph3D *plot = read(edited(writtenSection(*m_main), NameLine, 1, date));
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(plot);
        // An empty date can match any second between the two times; a given one is kept letter for
        // letter, without being converted to the system's format.
        if (date.isEmpty())
            QVERIFY2(shortDatesBetween(before, after).contains(plot->birthDate()),
                     qPrintable(plot->birthDate()));
        else
            QCOMPARE(plot->birthDate(), date);
        QCOMPARE(m_main->listViewDate(plot->name()), plot->birthDate());
    }

    void emptyTextsKeepTheirPlace_data()
    {
        QTest::addColumn<QString>("labelLine");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("policy");
        // Two tabs in a row enclose an empty label. If empty fields were skipped, the "1" would be
        // taken as the label and the policy would be lost.
        QTest::newRow("empty label") << "WindowLabel\t\t1"
                                     << "" << int(MyWidget::Label);
        QTest::newRow("label and name") << "WindowLabel\tL\t2"
                                        << "L" << int(MyWidget::Both);
        // A line that ends after the label falls back to the policy Name.
        QTest::newRow("no policy") << "WindowLabel\tL"
                                   << "L" << int(MyWidget::Name);
    }

    void emptyTextsKeepTheirPlace()
    {
        QFETCH(QString, labelLine);
        QFETCH(QString, label);
        QFETCH(int, policy);
        QStringList lines = writtenSection(*m_main);
        lines[LabelLine] = labelLine;
        Graph3D *plot = read(lines);
        QVERIFY(plot);
        QCOMPARE(plot->windowLabel(), label);
        QCOMPARE(int(plot->captionPolicy()), policy);
    }

    void emptyAxisTitlesStayEmpty_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("titles");
        // The empty field must hold its place; otherwise "Y" would move to the x axis and "Z" to
        // the y axis.
        QTest::newRow("x empty") << "axesLabels\t\tY\tZ" << QStringList{"", "Y", "Z"};
        QTest::newRow("y empty") << "axesLabels\tX\t\tZ" << QStringList{"X", "", "Z"};
        // A field missing at the end reads like an empty one, so the z axis gets no title.
        QTest::newRow("z missing") << "axesLabels\tX\tY" << QStringList{"X", "Y", ""};
        QTest::newRow("all empty") << "axesLabels\t\t\t" << QStringList{"", "", ""};
    }

    void emptyAxisTitlesStayEmpty()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, titles);
        QStringList lines = writtenSection(*m_main);
        lines[AxesTitlesLine] = line;
        Graph3D *plot = read(lines);
        QVERIFY(plot);
        QCOMPARE(plot->axesLabels(), titles);
    }

    void linesAfterTheLastAreIgnored()
    {
        QStringList lines = writtenSection(*m_main, [](Graph3D &plot) { plot.setZoom(0.5); });
        // These lines have valid words and values, but they stand behind the last place that is
        // read; their words do not cause them to be applied.
        lines << QStringLiteral("zoom\t3") << QStringLiteral("Orthogonal\t1");
        // In place of the closing tag too.
        lines.replace(lines.indexOf(QStringLiteral("</SurfacePlot>")),
                      QStringLiteral("LineWidth\t7"));
        Graph3D *plot = read(lines);
        QVERIFY(plot);
        // The zoom is the 0.5 from its proper place and not the appended 3. The mesh line width is
        // likewise still 1, not the 7 that replaced the closing tag.
        QCOMPARE(plot->zoom(), 0.5);
        QVERIFY(!plot->isOrthogonal());
        QCOMPARE(plot->meshLineWidth(), 1.0);
    }

    void linesOutOfRangeAreRefused_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        // Field 5 is the quality of the cones, field 4 their radius; the test below puts such a
        // style line in place first.
        QTest::newRow("cones of a billion facets") << int(StyleLine) << 5 << "1e9";
        // "nan" converts to a double without an error, and comparisons with it are false, so a
        // check must accept what is in range rather than look for what is outside.
        QTest::newRow("cones of no size") << int(StyleLine) << 4 << "nan";
        // The six sides use the bits 1 to 32, which add up to 63; 64 is the first value with an
        // unknown bit.
        QTest::newRow("grids on a seventh side") << int(GridsLine) << 1 << "64";
        // On the font scale used here 50 is normal and 75 is bold, so 500 lies far beyond it.
        QTest::newRow("title of weight 500") << int(TitleLine) << 5 << "500";
        QTest::newRow("data colours of alpha 2") << int(ColorsLine) << 9 << "2";
        QTest::newRow("a billion ticks") << int(TicksLine) << 3 << "1e9";
        QTest::newRow("ticks of infinite length") << int(TickLengthsLine) << 2 << "inf";
        QTest::newRow("negative resolution") << int(OptionsLine) << 2 << "-1";
        QTest::newRow("numbers in a font of a million points")
            << int(NumbersFontLine) << 2 << "1000000";
        QTest::newRow("rotation of no number") << int(RotationLine) << 2 << "nan";
        // The largest double is about 1.8e308, so this number overflows although it is written
        // correctly.
        QTest::newRow("zoom beyond a double") << int(ZoomLine) << 1 << "1e400";
        QTest::newRow("scaling to minus infinity") << int(ScalingLine) << 3 << "-inf";
        QTest::newRow("mesh lines of minus one pixel") << int(LineWidthLine) << 1 << "-1";
    }

    // The line changes nothing: the plot keeps what a new one has, and the user learns which
    // line of which plot it was.
    void linesOutOfRangeAreRefused()
    {
        QFETCH(int, line);
        QFETCH(int, field);
        QFETCH(QString, text);
        QStringList section = writtenSection(*m_main);
        // The style line of cones, whose radius and quality follow their word.
        if (line == StyleLine)
            section[StyleLine] = section.at(StyleLine).section(QLatin1Char('\t'), 0, 2)
                                 + QStringLiteral("\tcones\t0.1\t8");
        // Done after the style line has been replaced, because a style line written by default
        // need not have the fields 4 and 5.
        section = edited(section, line, field, text);
        const auto written = [this](Graph3D *plot) {
            return plot->saveToString(m_main->windowGeometryInfo(plot)).split(QLatin1Char('\n'));
        };
        // The plot of the same source that no other line changed.
        const QStringList fresh = written(read(section.mid(0, StyleLine)));
        const MessageBoxRecorder boxes;
        Graph3D *plot = read(section);
        QVERIFY(plot);
        // The text of saveToString() still begins with the opening tag, hence the index moved by
        // one.
        QCOMPARE(written(plot).at(line + 1), fresh.at(line + 1));
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("File opening error: In the 3D plot '%1', these lines "
                                            "hold a value out of range or an unknown code and were "
                                            "left out:\nline %2: %3")
                                 .arg(plot->name())
                                 .arg(line + 2)
                                 .arg(QString(section.at(line))
                                          .replace(QLatin1Char('\t'), QLatin1Char(' '))
                                          .left(60))});
        QCOMPARE(boxes.boxes.at(0).icon, QMessageBox::Warning);
    }

    void aSourceOutOfRangeIsToldAndGivesNothing()
    {
        const int windows = m_main->windowsList().size();
        const MessageBoxRecorder boxes;
        // Field 3 is one of the limits of the written function. Elsewhere a bad line costs just
        // that line, but without a usable source there is nothing to plot, so the whole plot is
        // dropped.
        const QStringList section = edited(writtenSection(*m_main), SourceLine, 3, "inf");
        QVERIFY(!read(section));
        QCOMPARE(m_main->windowsList().size(), windows);
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("File opening error: The 3D plot 'Written' was left "
                                            "out: its data line holds a value out of range "
                                            "(line 4: %1).")
                                 .arg(QString(section.at(SourceLine))
                                          .replace(QLatin1Char('\t'), QLatin1Char(' '))
                                          .left(60))});
    }

    void shortSectionsStopAtTheirLastLine_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("nothing") << 0;
        QTest::newRow("name only") << 1;
        QTest::newRow("up to the geometry") << 2;
        QTest::newRow("up to the source") << 3;
        // A count is one more than the last index it includes: OptionsLine + 1 = 11 lines are the
        // indices 0 to 10.
        QTest::newRow("up to the options") << OptionsLine + 1;
        QTest::newRow("up to the label") << LabelLine + 1;
    }

    void shortSectionsStopAtTheirLastLine()
    {
        QFETCH(int, count);
        // Legend, label and orthogonal view are switched on, so each one shows whether its line
        // was still part of the shortened section.
        const QStringList lines = writtenSection(*m_main, [](Graph3D &plot) {
            plot.setOptions(true, 1, 20);
            plot.setWindowLabel(QStringLiteral("Label"));
            plot.setOrtho(true);
        });
        // Even a section without a source line makes a plot: one of no function.
        Graph3D *plot = read(lines.mid(0, count));
        QVERIFY(plot);
        QVERIFY(m_main->windowsList().contains(plot));
        // The options line is included when the count exceeds its index: 11 lines reach index 10,
        // while the next shorter row has 3.
        QCOMPARE(plot->isLegendOn(), count > OptionsLine);
        QCOMPARE(plot->windowLabel(), count > LabelLine ? QStringLiteral("Label") : QString());
        // False for each row, because even the longest section ends with the label, before the
        // orthogonal line.
        QVERIFY(!plot->isOrthogonal());
    }

    void shortLinesReadMissingFieldsAsEmpty()
    {
        QStringList lines = writtenSection(*m_main);
        // Keeps the first field of each line, so the lines stay at their places while their values
        // are gone.
        for (int line = 0; line < lines.size(); ++line)
            lines[line] = lines.at(line).section(QLatin1Char('\t'), 0, 0);
        Graph3D *plot = read(lines);
        QVERIFY(plot);
        // The source text is now empty, yet the plot is still set up as one of a user function.
        QVERIFY(plot->userFunction());
        QCOMPARE(plot->axesLabels(), (QStringList{"", "", ""}));
        QCOMPARE(plot->windowLabel(), QString());
    }

    void renamedSourcesOfAnAppendedProject_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Names>("changes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Matrix1 became Matrix2")
            << "matrix<Matrix1>" << Names{{"Matrix1", "Matrix2"}} << "Matrix2";
        // The changes are not applied one after another to the same name: Matrix1 becomes Matrix2
        // and stops there. Following the second pair as well would end at Matrix3.
        QTest::newRow("Matrix1 became Matrix2, Matrix2 Matrix3")
            << "matrix<Matrix1>" << Names{{"Matrix1", "Matrix2"}, {"Matrix2", "Matrix3"}}
            << "Matrix2";
        QTest::newRow("ribbon, Table1 became Table2")
            << "Table1_A(X),Table1_B(Y)" << Names{{"Table1", "Table2"}} << "Table2";
        QTest::newRow("points, Table1 became Table2, Table2 Table3")
            << "Table1_A(X),Table1_B(Y),Table1_C(Z)"
            << Names{{"Table1", "Table2"}, {"Table2", "Table3"}} << "Table2";
        // The pair concerns Table3, so a source on Table1 has to stay on Table1.
        QTest::newRow("another table renamed")
            << "Table1_A(X),Table1_B(Y)" << Names{{"Table3", "Table2"}} << "Table1";
    }

    void renamedSourcesOfAnAppendedProject()
    {
        QFETCH(QString, source);
        // The alias Names is needed here, because the comma in the full type would split the
        // arguments of the macro.
        QFETCH(Names, changes);
        QFETCH(QString, shown);
        // Three of each, so that the windows numbered 1 to 3 all exist. A wrongly translated name
        // then finds the wrong window instead of none, and the name check reveals it.
        for (int i = 0; i < 3; ++i) {
            table();
            matrix();
        }
        // As appending leaves it when the appended windows could not keep their names.
        m_main->changedWindowNames() = changes;
        Graph3D *plot = readWithSource(source);
        QVERIFY(plot);
        // The cast gives both branches a common type; Matrix and Table pointers do not convert to
        // each other.
        const MyWidget *source3D =
            plot->matrix() ? static_cast<MyWidget *>(plot->matrix()) : plot->getTable();
        QVERIFY(source3D);
        QCOMPARE(source3D->name(), shown);
        // The stored formula has to carry the new name too, as saving the plot again would
        // otherwise write the old one.
        QVERIFY(plot->formula().startsWith(
            source.startsWith(QLatin1String("matrix")) ? "matrix<" + shown : shown + "_"));
    }

    void renamedMatrixThroughItsCreator()
    {
        matrix();
        // The name is taken, so the new matrix gets another one. Unlike in the test above, the
        // change is recorded by creating the matrix and not entered by hand.
        Matrix *appended = m_main->newMatrix(QStringLiteral("Matrix1"), 2, 2);
        // If the name had been kept, the read below would prove nothing about renaming.
        QVERIFY(appended->name() != QLatin1String("Matrix1"));
        Graph3D *plot = readWithSource(QStringLiteral("matrix<Matrix1>"));
        QVERIFY(plot);
        // Matrix1 itself still exists, but the source means the matrix that asked for this name
        // last.
        QCOMPARE(plot->matrix(), appended);
    }
};

QTEST_MAIN(TestApplicationWindowSurfaceReader)
#include "tst_ApplicationWindowSurfaceReader.moc"
