/*
 * Checks how a Column is written to XML and read back. The texts to load come either from savedXml
 * on a column built in the test or from strings put together out of columnStart, and go through
 * loadError, which runs loadXml and hands back the reader's error text. The outcome is compared by
 * values, by intervalsText for invalid, masked and formula rows, or by columnState for the column
 * as a whole. Several tests save the loaded column again and expect the same text. Others look at
 * what the reader refuses, what it skips with a warning, and whether two ways of reading or
 * writing the same rows agree.
 */
#include "common/AspectXml.h"
#include "common/ColumnState.h"
#include "common/IntervalText.h"
#include "common/RichColumn.h"
#include "core/MemoryBudget.h"
#include "core/column/Column.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Loads the element of \a xml into a new column, read with the row limit \a rowLimit; the error
// text, or empty.
QString loadError(const QString &xml, Column *column, QStringList *warnings = nullptr,
                  int rowLimit = Column::MaxRowCount)
{
    XmlStreamReader reader(xml);
    // The limit has to be in place before loadXml, which checks row numbers against it while it
    // reads.
    reader.setRowLimit(rowLimit);
    const bool loaded = loadXml(*column, reader);
    // Warnings are handed over whether or not the load succeeded, so a test can compare them for
    // failing texts too. The reader ends with this function, so they have to be copied out here.
    if (warnings)
        *warnings = reader.warningStrings();
    // Returning the message instead of a bool lets callers compare with QString(), so that an
    // unexpected failure prints the reader's own words and position.
    return loaded ? QString() : reader.errorString();
}

// Several tests make variants of this text by replacing pieces such as " type=\"TypeDouble\"" or
// "\"Y\"". A replacement that finds nothing changes nothing and reports nothing, so a change of
// spelling or spacing here has to be followed in those tests.
const QString columnStart =
    QStringLiteral("<column creation_time=\"2016-03-02 14:05:09:007\" caption_spec=\"\" name=\"c\" "
                   "type=\"TypeDouble\" mode=\"Numeric\" plot_designation=\"Y\">");

// The children go in as they are, unescaped and unchecked, which lets a test pass broken rows.
// Tests that need a text without its end tag use columnStart alone or cut the result.
QString numericColumn(const QString &children)
{
    return columnStart + children + QStringLiteral("</column>");
}

} // namespace

// Qt Test runs each private slot as a test. A slot named like another with "_data" added fills a
// table first, and the other then runs once for each table row; the two are tied by name alone,
// and the names and types in QFETCH and QTEST have to match those given to addColumn.
class TestColumnXml : public QObject
{
    Q_OBJECT

private slots:
    void numbersAreWrittenInExponentForm()
    {
        // The last argument lists the invalid rows. Row 1 keeps its value of -0.25 though it is
        // invalid, and the file has to hold both the value and the mark.
        Column column(QStringLiteral("c"), QVector<double>{1.5, -0.25}, {Interval<int>(1, 1)});
        const QString xml = savedXml(column);
        // One digit before the point and sixteen after it make 17 significant digits, which is
        // enough for a double to read back as exactly the same number.
        QVERIFY(xml.contains(QStringLiteral(
            "<row type=\"TypeDouble\" index=\"0\" invalid=\"no\">1.5000000000000000e+00</row>")));
        QVERIFY(xml.contains(QStringLiteral(
            "<row type=\"TypeDouble\" index=\"1\" invalid=\"yes\">-2.5000000000000000e-01</row>")));
    }

    // Numbers are written in runs past the writer, as it writes them one element at a time
    // when it indents; with the indenting taken out, the two texts are the same.
    void numberRowsAreWrittenAsTheWriterWritesThem()
    {
        // This makes 16387 rows, so the last index is 16386. The invalid rows below are 2 to 4
        // near the start and row 16384 close to the end, so the mark changes within the text at
        // both places.
        QVector<double> values((1 << 14) + 3);
        for (int row = 0; row < values.size(); ++row)
            values[row] = row * -0.37 + 1e-300 * (row % 3);
        const Column column(QStringLiteral("c"), values,
                            {Interval<int>(2, 4), Interval<int>(1 << 14, 1 << 14)});
        QString indented;
        QXmlStreamWriter writer(&indented);
        // Indenting is what makes the column write its rows singly; without this line both texts
        // would be made the same way and the comparison would show nothing.
        writer.setAutoFormatting(true);
        column.save(&writer);
        // Just the white space between two tags is taken out, so text inside an element stays as
        // written. The line break in front of the first element has no tag before it, which is why
        // the result is also trimmed.
        indented.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
        QString plain;
        QXmlStreamWriter runs(&plain);
        column.save(&runs);
        QCOMPARE(plain, indented.trimmed());
    }

    void elementStartsWithItsAttributesInOrder()
    {
        // The column has no rows, so the pattern can demand that the end tag follows the output
        // filter directly.
        const Column column(QStringLiteral("c"), Kelvaro::Month);
        const QString xml = savedXml(column);
        // The pattern is not anchored, so a declaration ahead of the element does no harm. The
        // creation time and caption are left open, as they are not fixed here. A dot does not
        // match a line break, so the content of each filter has to be on one line.
        const QRegularExpression start(QStringLiteral(
            "<column creation_time=\"[^\"]+\" caption_spec=\"[^\"]*\" name=\"c\" type=\"TypeQDateTime\" "
            "mode=\"Month\" plot_designation=\"noDesignation\"><comment><!\\[CDATA\\[\\]\\]></comment>"
            "<input_filter><simple_filter [^>]*filter_name=\"String2MonthFilter\">.*</input_filter>"
            "<output_filter><simple_filter [^>]*filter_name=\"DateTime2StringFilter\">.*</output_filter>"
            "</column>"));
        QVERIFY2(start.match(xml).hasMatch(), qPrintable(xml));
    }

    void dateTimesPutTheDayFirst()
    {
        // In a stored date the day comes before the month, so 2016-03-02 is the third of February.
        // Code that reads it as an ISO date gets the second of March with no error, as both are
        // real dates.
        Column column(QStringLiteral("d"), QList<QDateTime>{sampleTime});
        const QString xml = savedXml(column);
        QVERIFY(xml.contains(QStringLiteral(">2016-03-02 14:05:09:007</row>")));
        // Starting as a text column with another name means that the mode must come from the file
        // and not from the column loaded into.
        Column loaded(QStringLiteral("x"), Kelvaro::Text);
        QCOMPARE(loadError(xml, &loaded), QString());
        QCOMPARE(loaded.dateTimeAt(0), sampleTime);
    }

    void everyModeRoundTrips_data()
    {
        // The mode travels as an int, which Qt can keep in a test table without the enum being
        // declared to it, and is cast back in the test.
        QTest::addColumn<int>("mode");
        QTest::newRow("numeric") << int(Kelvaro::Numeric);
        QTest::newRow("text") << int(Kelvaro::Text);
        QTest::newRow("month") << int(Kelvaro::Month);
        QTest::newRow("day") << int(Kelvaro::Day);
        QTest::newRow("date-time") << int(Kelvaro::DateTime);
    }

    void everyModeRoundTrips()
    {
        QFETCH(int, mode);
        const std::unique_ptr<Column> column = richColumn(Kelvaro::ColumnMode(mode));
        Column loaded(QStringLiteral("x"), Kelvaro::Text);
        // Old texts, a mask and a formula are put in first. A load that merged with the old
        // content instead of replacing it would show in the comparisons below.
        loaded.replaceTexts(0, {"old", "rows"});
        loaded.setMasked(Interval<int>(20, 30));
        loaded.setFormula(Interval<int>(20, 30), QStringLiteral("old"));
        const QString xml = savedXml(*column);
        QStringList warnings;
        QCOMPARE(loadError(xml, &loaded, &warnings), QString());
        QVERIFY(warnings.isEmpty());
        QCOMPARE(columnState(loaded), columnState(*column));
        QCOMPARE(loaded.name(), column->name());
        QCOMPARE(loaded.comment(), column->comment());
        QCOMPARE(loaded.captionSpec(), column->captionSpec());
        QCOMPARE(loaded.creationTime(), column->creationTime());
        // Saving the loaded column again must give the same text, which also covers whatever
        // columnState and the single comparisons do not look at.
        QCOMPARE(savedXml(loaded), xml);
    }

    void specialNumbersRoundTrip()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const Column column(QStringLiteral("c"), QVector<double>{nan, inf, -inf, 5e-324});
        Column loaded(QStringLiteral("x"), Kelvaro::Text);
        QCOMPARE(loadError(savedXml(column), &loaded), QString());
        // NaN is not equal to itself, so it needs isnan instead of a comparison with the original.
        QVERIFY(std::isnan(loaded.valueAt(0)));
        QCOMPARE(loaded.valueAt(1), inf);
        QCOMPARE(loaded.valueAt(2), -inf);
        // This is the smallest positive double. QCOMPARE allows a tolerance relative to the
        // smaller of two doubles, so a value flushed to zero on the way would still fail here.
        QCOMPARE(loaded.valueAt(3), 5e-324);
    }

    // Cells are "row:value", "!" after the value marking the row invalid; the column then
    // gets \a blankEnd empty rows more. Invalid rows holding nothing are left out of the file
    // but the last; everything else reads back as it was.
    void emptyRowsAreLeftOutAndReadBack_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("blankEnd");
        QTest::addColumn<int>("written");
        // Thirteen rows, of which 0, 4, 9 and 12 are written. Row 3 is invalid and its -0 counts
        // as nothing; row 4 is invalid but holds 2; row 9 is a valid zero; row 12 is the last and
        // keeps the row count.
        QTest::newRow("numbers with gaps")
            << int(Kelvaro::Numeric) << "0:1.5 3:-0! 4:2! 9:0 12:nan!" << 0 << 4;
        // Three more rows after row 2 make six. Row 2 is written for its value and row 5 as the
        // last, which gives two.
        QTest::newRow("numbers ending blank") << int(Kelvaro::Numeric) << "2:7" << 3 << 2;
        QTest::newRow("number far below") << int(Kelvaro::Numeric) << "200000:2.5" << 0 << 1;
        // Row 2 is a valid empty text and has to be written, or it would read back as invalid.
        // With 0, 5 (invalid but holding "b") and 6 (the last) that makes four.
        QTest::newRow("texts with gaps") << int(Kelvaro::Text) << "0:a 2: 5:b! 6:!" << 0 << 4;
        QTest::newRow("text far below") << int(Kelvaro::Text) << "200000:z" << 2 << 2;
        // The ISO form with a "T" has no space in it, which matters because the cells are split at
        // spaces. Rows 1 and 4 hold values and row 6 ends the column, so three are written.
        QTest::newRow("date-times with gaps")
            << int(Kelvaro::DateTime) << "1:2016-03-02T14:05:09.007 4:2016-03-03T00:00:00!" << 2
            << 3;
        QTest::newRow("date-time far below")
            << int(Kelvaro::DateTime) << "200000:1900-01-01T00:00:00" << 0 << 1;
        QTest::newRow("months with gaps")
            << int(Kelvaro::Month) << "3:2016-05-01T00:00:00" << 1 << 2;
    }

    void emptyRowsAreLeftOutAndReadBack()
    {
        QFETCH(int, mode);
        QFETCH(QString, cells);
        QFETCH(int, blankEnd);
        Column column(QStringLiteral("c"), Kelvaro::ColumnMode(mode));
        for (const QString &cell : cells.split(QLatin1Char(' '))) {
            const int row = cell.section(QLatin1Char(':'), 0, 0).toInt();
            // Taking the rest from the first colon on keeps the colons inside a time, as in
            // "1:2016-03-02T14:05:09.007".
            QString value = cell.section(QLatin1Char(':'), 1);
            const bool invalid = value.endsWith(QLatin1Char('!'));
            value.remove(QLatin1Char('!'));
            switch (column.dataType()) {
            case Kelvaro::TypeDouble:
                column.setValueAt(row, value.toDouble());
                break;
            case Kelvaro::TypeQString:
                column.setTextAt(row, value);
                break;
            case Kelvaro::TypeQDateTime:
                column.setDateTimeAt(row, QDateTime::fromString(value, Qt::ISODateWithMs));
                break;
            }
            // This comes after the value is set and is called for valid cells too, so the mark of
            // each cell ends up as the test data says.
            column.setInvalidAt(row, invalid);
        }
        column.insertRows(column.rowCount(), blankEnd);
        // Masks and formulas are kept apart from the rows, over empty rows too.
        column.setMasked(Interval<int>(1, 2));
        // In the shorter cases this reaches past the last row: the month column has rows 0 to 4
        // and its formula covers 5 to 8. Such an interval has to survive the round trip as well.
        column.setFormula(Interval<int>(5, 8), QStringLiteral("sin(i)"));

        const QString xml = savedXml(column);
        // The space after "row" keeps longer element names out of the count. The cast to int gives
        // the type of the "written" column, which QTEST needs for its comparison.
        QTEST(int(xml.count(QStringLiteral("<row "))), "written");
        Column loaded(QStringLiteral("x"), Kelvaro::Text);
        QStringList warnings;
        QCOMPARE(loadError(xml, &loaded, &warnings), QString());
        QCOMPARE(warnings, QStringList());
        QCOMPARE(columnState(loaded), columnState(column));
        QCOMPARE(savedXml(loaded), xml);

        // An indenting writer, which takes every row on its own, leaves out the same rows.
        QString indented;
        QXmlStreamWriter writer(&indented);
        writer.setAutoFormatting(true);
        // The document is started and ended here so that the text can equal the one from savedXml,
        // which is a whole document and not just the element.
        writer.writeStartDocument();
        column.save(&writer);
        writer.writeEndDocument();
        indented.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
        QCOMPARE(indented.trimmed(), xml.trimmed());
    }

    // A value typed far below in an empty column once wrote every row above it: some 8 GB
    // in 40 seconds for the last row a file may have.
    void farCellIsSavedAsOneRow()
    {
        // The last row a file may have is MaxRowCount - 1, so this one lies just inside the limit
        // and leaves a row to spare.
        const int far = Column::MaxRowCount - 2;
        // Enough for the column's numbers to be read back, whatever this machine has.
        const MemoryBudget::Override budget(qint64(Column::MaxRowCount) * 8 + (qint64(1) << 20));
        Column column(QStringLiteral("c"), Kelvaro::Numeric);
        column.setValueAt(far, 2.5);
        QElapsedTimer clock;
        // The clock covers the saving alone; filling the column before and reading it back later
        // are not held to the two seconds.
        clock.start();
        const QString xml = savedXml(column);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(xml.size() < 2048, qPrintable(QString::number(xml.size())));
        QVERIFY(xml.contains(
            QStringLiteral(
                "<row type=\"TypeDouble\" index=\"%1\" invalid=\"no\">2.5000000000000000e+00</row>")
                .arg(far)));

        Column loaded(QStringLiteral("x"), Kelvaro::Numeric);
        QCOMPARE(loadError(xml, &loaded), QString());
        QCOMPARE(loaded.rowCount(), far + 1);
        // One row in the file still brings back the full row count, with the rows before it
        // invalid.
        QCOMPARE(intervalsText(loaded.invalidIntervals()), QStringLiteral("0..%1").arg(far - 1));
        QCOMPARE(loaded.valueAt(far), 2.5);
    }

    void rowsComeInAnyOrder()
    {
        Column loaded(QStringLiteral("x"), Kelvaro::Text);
        // Row 0 comes twice, and the later one wins with both its value 2 and its valid mark. Rows
        // 1 and 2 are never named and so are invalid. "Yes" with a capital does not mark row 4
        // invalid, since just 1..2 is expected.
        const QString xml = numericColumn(
            QStringLiteral("<row type=\"TypeDouble\" index=\"3\" invalid=\"no\">3</row>"
                           "<row type=\"TypeDouble\" index=\"0\" invalid=\"yes\">1</row>"
                           "<row type=\"TypeDouble\" index=\"0\" invalid=\"no\">2</row>"
                           "<row type=\"TypeDouble\" index=\"4\" invalid=\"Yes\">4</row>"));
        QCOMPARE(loadError(xml, &loaded), QString());
        QCOMPARE(loaded.rowCount(), 5);
        QCOMPARE(loaded.valueAt(0), 2.0);
        QCOMPARE(loaded.valueAt(3), 3.0);
        QCOMPARE(intervalsText(loaded.invalidIntervals()), QStringLiteral("1..2"));
        QCOMPARE(loaded.plotDesignation(), Kelvaro::Y);
    }

    // The rows that follow the last one by one go in at once; all others one at a time.
    void rowsInAndOutOfOrderMix_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QString>("invalid");
        const QString row =
            QStringLiteral("<row type=\"TypeDouble\" index=\"%1\" invalid=\"%2\">%3</row>");
        QTest::newRow("in order, some invalid")
            << row.arg(0).arg("no").arg(1) + row.arg(1).arg("yes").arg(2)
                   + row.arg(2).arg("yes").arg(3) + row.arg(3).arg("no").arg(4)
            << QVector<double>{1, 2, 3, 4} << "1..2";
        // The first row has its attributes in another order but must join the rows after it: rows
        // 0 and 1 are invalid and come back as the single interval 0..1.
        QTest::newRow("in order after a row of another spelling")
            << "<row index=\"0\" type=\"TypeDouble\" invalid=\"yes\">1</row>"
                   + row.arg(1).arg("yes").arg(2) + row.arg(2).arg("no").arg(3)
            << QVector<double>{1, 2, 3} << "0..1";
        // Starting at row 2 leaves rows 0 and 1 with the value 0 and invalid; row 3 is marked
        // invalid in the file, so it forms an interval of its own.
        QTest::newRow("after a gap") << row.arg(2).arg("no").arg(3) + row.arg(3).arg("yes").arg(4)
                                     << QVector<double>{0, 0, 3, 4} << "0..1, 3..3";
        // The second row 1 replaces the first, so the value becomes 5 and the row invalid while
        // the row count stays at 2.
        QTest::newRow("going back") << row.arg(0).arg("no").arg(1) + row.arg(1).arg("no").arg(2)
                                           + row.arg(1).arg("yes").arg(5)
                                    << QVector<double>{1, 5} << "1..1";
    }

    void rowsInAndOutOfOrderMix()
    {
        QFETCH(QString, rows);
        QFETCH(QVector<double>, values);
        QFETCH(QString, invalid);
        Column loaded(QStringLiteral("x"), Kelvaro::Text);
        QCOMPARE(loadError(numericColumn(rows), &loaded), QString());
        // The count is checked first because a failed QCOMPARE leaves the test, so the loop below
        // does not ask for rows that are not there.
        QCOMPARE(loaded.rowCount(), values.size());
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(loaded.valueAt(i), values.at(i));
        QCOMPARE(intervalsText(loaded.invalidIntervals()), invalid);
    }

    void lenientParts()
    {
        Column loaded(QStringLiteral("x"), Kelvaro::Text);
        // The row inside the unknown element has no type, which would be an error in a row of the
        // column; it passes because an unknown element is skipped together with its children,
        // under one warning. The formula ends at 99999999, the last row allowed, though the column
        // has a single row.
        QString xml = numericColumn(
            QStringLiteral("<mask start_row=\"5\" end_row=\"3\"/><extra><row/></extra>"
                           "<formula start_row=\"1\" end_row=\"99999999\">i</formula>"
                           "<row type=\"TypeDouble\" index=\"0\" invalid=\"no\">7</row>"));
        // A missing designation is allowed and gives noDesignation, unlike a wrong one, which
        // fails the load.
        xml.remove(QStringLiteral(" plot_designation=\"Y\""));
        QStringList warnings;
        QCOMPARE(loadError(xml, &loaded, &warnings), QString());
        QCOMPARE(warnings.size(), 2);
        QVERIFY(warnings.at(0).contains(QStringLiteral("the mask of rows 5 to 3 runs backwards")));
        QVERIFY(warnings.at(1).contains(QStringLiteral("unknown element 'extra'")));
        QCOMPARE(loaded.valueAt(0), 7.0);
        QVERIFY(!loaded.isMaskedAt(3) && !loaded.isMaskedAt(5) && !loaded.isMaskedAt(4));
        QCOMPARE(intervalsText(loaded.formulaIntervals()), QStringLiteral("1..99999999"));
        QCOMPARE(loaded.plotDesignation(), Kelvaro::noDesignation);
    }

    void backwardsIntervalsAreLeftOut_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("masks");
        QTest::addColumn<QString>("formulas");
        QTest::addColumn<QStringList>("warnings");
        // A backwards interval costs only itself: the formulas before and after it are still
        // loaded.
        QTest::newRow("formula between two")
            << "<formula start_row=\"0\" end_row=\"2\">i</formula>"
               "<formula start_row=\"4\" end_row=\"2\">sin(i)</formula>"
               "<formula start_row=\"5\" end_row=\"5\">x</formula>"
            << ""
            << "0..2, 5..5"
            << QStringList{"the formula of rows 4 to 2 runs backwards and was left out"};
        QTest::newRow("mask between two")
            << "<mask start_row=\"1\" end_row=\"2\"/><mask start_row=\"9\" end_row=\"0\"/>"
               "<mask start_row=\"6\" end_row=\"7\"/>"
            << "1..2, 6..7"
            << "" << QStringList{"the mask of rows 9 to 0 runs backwards and was left out"};
        // A negative end is merely backwards and gives a warning, whereas a negative start, as in
        // "mask before the first row" of loadErrors_data, is an error.
        QTest::newRow("mask ending before the first row")
            << "<mask start_row=\"3\" end_row=\"-1\"/>"
            << ""
            << "" << QStringList{"the mask of rows 3 to -1 runs backwards and was left out"};
        QTest::newRow("a row of its own is no interval backwards")
            << "<formula start_row=\"4\" end_row=\"4\">i</formula>"
            << ""
            << "4..4" << QStringList{};
    }

    void backwardsIntervalsAreLeftOut()
    {
        QFETCH(QString, children);
        QFETCH(QString, masks);
        QFETCH(QString, formulas);
        QFETCH(QStringList, warnings);
        Column loaded(QStringLiteral("x"), Kelvaro::Text);
        QStringList told;
        QCOMPARE(loadError(numericColumn(children), &loaded, &told), QString());
        QCOMPARE(intervalsText(loaded.maskedIntervals()), masks);
        QCOMPARE(intervalsText(loaded.formulaIntervals()), formulas);
        // Equal sizes have to be made sure of first, or warnings.at(i) could reach past the end of
        // the list.
        QCOMPARE(told.size(), warnings.size());
        // Comparing the ends leaves open what the reader puts in front of the message.
        for (int i = 0; i < told.size(); ++i)
            QVERIFY2(told.at(i).endsWith(warnings.at(i)), qPrintable(told.at(i)));
    }

    void loadErrors_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("error");
        const QString row =
            QStringLiteral("<row type=\"TypeDouble\" index=\"%1\" invalid=\"no\">%2</row>");
        // columnStart is constant, so the replacement works on a copy, and the end tag is added to
        // make the element complete. Replacing an attribute by nothing tests that it is missing.
        auto attributes = [](const QString &replaced, const QString &by) {
            return QString(columnStart).replace(replaced, by) + QStringLiteral("</column>");
        };
        QTest::newRow("other element") << "<table/>"
                                       << "no column element found";
        QTest::newRow("no type") << attributes(" type=\"TypeDouble\"", "") << "column type missing";
        QTest::newRow("bad type") << attributes("TypeDouble", "TypeComplex")
                                  << "column type invalid";
        QTest::newRow("no mode") << attributes(" mode=\"Numeric\"", "") << "column mode missing";
        QTest::newRow("bad mode") << attributes("\"Numeric\"", "\"Hex\"") << "column mode invalid";
        // Type and mode are each known values here and fail only as a pair, which is why the
        // message differs from the two above.
        QTest::newRow("type against mode")
            << attributes("\"Numeric\"", "\"Text\"") << "column type or mode invalid";
        QTest::newRow("bad designation")
            << attributes("\"Y\"", "\"Q\"") << "column plot designation invalid";
        QTest::newRow("mask without end")
            << numericColumn("<mask start_row=\"1\"/>") << "invalid or missing start or end row";
        QTest::newRow("formula start no number")
            << numericColumn("<formula start_row=\"x\" end_row=\"2\">f</formula>")
            << "invalid or missing start or end row";
        // This is the greatest value of an int: it can still be read as a number, but adding one
        // to it would overflow, so it has to be refused by the row limit.
        QTest::newRow("formula past the last row")
            << numericColumn("<formula start_row=\"100\" end_row=\"2147483647\">i</formula>")
            << "invalid or missing start or end row";
        QTest::newRow("mask past the row limit")
            << numericColumn("<mask start_row=\"0\" end_row=\"100000000\"/>")
            << "invalid or missing start or end row";
        QTest::newRow("mask before the first row")
            << numericColumn("<mask start_row=\"-1\" end_row=\"2\"/>")
            << "invalid or missing start or end row";
        QTest::newRow("row of another type")
            << numericColumn("<row type=\"TypeQString\" index=\"0\" invalid=\"no\">a</row>")
            << "invalid or missing row type";
        QTest::newRow("row without type")
            << numericColumn("<row index=\"0\">1</row>") << "invalid or missing row type";
        QTest::newRow("row without index")
            << numericColumn("<row type=\"TypeDouble\">1</row>") << "invalid or missing row index";
        QTest::newRow("index no number")
            << numericColumn(row.arg("one", "1")) << "invalid or missing row index";
        QTest::newRow("negative index")
            << numericColumn(row.arg("-1", "1")) << "invalid or missing row index";
        // Row numbers start at 0, so 100000000 is the first one past the limit; 99999999 is
        // accepted for the formula in lenientParts.
        QTest::newRow("index past the limit")
            << numericColumn(row.arg("100000000", "1")) << "invalid or missing row index";
        // This number does not fit into an int at all, yet gives the same message as one past the
        // limit.
        QTest::newRow("index past int")
            << numericColumn(row.arg("99999999999", "1")) << "invalid or missing row index";
        QTest::newRow("value no number")
            << numericColumn(row.arg("0", "abc")) << "invalid row value";
        QTest::newRow("filter of another class") << numericColumn(
            "<input_filter><simple_filter creation_time=\"\" caption_spec=\"\" name=\"f\" "
            "filter_name=\"Double2StringFilter\"/></input_filter>")
                                                 << "incompatible filter type";
        QTest::newRow("document ends in the filter") << columnStart + "<input_filter>"
                                                     << "unexpected end of document";
    }

    void loadErrors()
    {
        QFETCH(QString, xml);
        QFETCH(QString, error);
        Column loaded(QStringLiteral("x"), Kelvaro::Text);
        const QString message = loadError(xml, &loaded);
        // The message has to name a line and a column and end in the fixed note. A load that
        // wrongly succeeds gives an empty text, which does not match and so fails the test.
        const QRegularExpression form(QStringLiteral(
            "^XML reader error: line \\d+, column \\d+: (.*) \\(loading failed\\)$"));
        const QRegularExpressionMatch match = form.match(message);
        QVERIFY2(match.hasMatch(), qPrintable(message));
        QCOMPARE(match.captured(1), error);
    }

    // The writer's rows are read ahead of the XML reader; a document type declaration makes
    // the scanner leave the whole document to the XML reader, on the same lines and columns.
    void rowsReadAheadLoadAsTheXmlReaderLoadsThem_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("rowLimit");
        const QString row =
            QStringLiteral("<row type=\"TypeDouble\" index=\"%1\" invalid=\"%2\">%3</row>");
        // The indices run 0, 2, 1, so the rows are neither in one ascending run nor without a step
        // back, even before the group is repeated.
        const QString rows = row.arg(0).arg("no", "1.5000000000000000e+00")
                             + row.arg(2).arg("yes", "-2.5000000000000000e-01")
                             + row.arg(1).arg("no", "7");
        const int limit = Column::MaxRowCount;
        QTest::newRow("the writer's rows") << numericColumn(rows) << limit;
        // These differ from the writer's form in attribute order, a missing mark, a leading space,
        // a character reference and numbers at or beyond the range of a double. No result is
        // stated for them; both ways of reading just have to come to the same one.
        QTest::newRow("other spellings among them") << numericColumn(
            rows + "<row index=\"3\" type=\"TypeDouble\">4</row>" + row.arg(4).arg("no", " 5")
            + row.arg(5).arg("no", "nan") + row.arg(6).arg("no", "&#56;")
            + row.arg(7).arg("no", "1e400") + row.arg(8).arg("no", "4.9e-324") + rows)
                                                    << limit;
        QTest::newRow("a row written twice")
            << numericColumn(rows + row.arg(0).arg("no", "3")) << limit;
        // With a limit of 10 the last row allowed is 9, so row 11 fails, and the rows after it
        // show that both ways stop at the same place.
        QTest::newRow("a row past the limit")
            << numericColumn(rows + row.arg(11).arg("no", "1") + rows) << 10;
        QTest::newRow("a row past the limit after line feeds")
            << numericColumn(rows + "\n  " + rows + "\n" + row.arg(11).arg("no", "1")) << 10;
        // Runs longer than the scanner sizes its storage for at once, one across the blocks
        // in which a long text is read.
        QTest::newRow("rows across the blocks of a long text")
            << numericColumn(rows.repeated(10000)) << limit;
        QTest::newRow("a row past the limit far into a run")
            << numericColumn(rows.repeated(3000) + row.arg(11).arg("no", "1") + rows) << 10;
        QTest::newRow("an error after the rows")
            << numericColumn(rows + "<row type=\"TypeDouble\" index=\"x\">1</row>") << limit;
        QTest::newRow("an error after rows and line feeds")
            << numericColumn(rows + "\n" + rows + "\n " + rows + row.arg(3).arg("no", "abc"))
            << limit;
        QTest::newRow("a warning after the rows")
            << numericColumn(rows + "<unknown/>" + rows + "<unknown/>") << limit;
        // The three characters take two, three and four bytes in UTF-8, and the last takes two
        // units in UTF-16. The bad row after them makes the message carry a column number, which
        // shows whether both ways count characters alike.
        QTest::newRow("wide characters before the rows") << numericColumn(
            "<comment>\u00e9\u20ac\U0001F600</comment>" + rows + row.arg(1).arg("no", "x"))
                                                         << limit;
        // The replacement applies to the added row alone, as the call binds tighter than the plus;
        // the rows before it keep the type of the column.
        QTest::newRow("rows of another type")
            << numericColumn(rows + row.arg(3).arg("no", "1").replace("TypeDouble", "TypeQString"))
            << limit;
        QTest::newRow("a comment like a stand-in")
            << numericColumn(rows + "<!--\n0-->" + rows + "<!--1-->" + rows) << limit;
        // The first row is 74 characters long, so a cut at 100 falls 26 characters into the
        // second, in the middle of the word "index".
        QTest::newRow("cut inside a row")
            << numericColumn(rows).left(columnStart.size() + 100) << limit;
        // Here the whole text is changed, so that the column and its row agree on the type and the
        // load is not refused for a mismatch.
        QTest::newRow("rows of a text column") << QString(numericColumn(row.arg(0).arg("no", "1")))
                                                      .replace("TypeDouble", "TypeQString")
                                                      .replace("Numeric", "Text")
                                               << limit;
    }

    void rowsReadAheadLoadAsTheXmlReaderLoadsThem()
    {
        QFETCH(QString, xml);
        QFETCH(int, rowLimit);
        Column scanned(QStringLiteral("x"), Kelvaro::Text);
        QStringList scannedWarnings;
        const QString scannedError =
            loadError(QLatin1Char('\n') + xml, &scanned, &scannedWarnings, rowLimit);
        Column parsed(QStringLiteral("x"), Kelvaro::Text);
        QStringList parsedWarnings;
        const QString parsedError = loadError(QStringLiteral("<!DOCTYPE column>\n") + xml, &parsed,
                                              &parsedWarnings, rowLimit);
        QCOMPARE(scannedError, parsedError);
        QCOMPARE(scannedWarnings, parsedWarnings);
        // The states are compared after failed loads as well, so both ways must also leave the
        // same column behind when they stop at an error.
        QCOMPARE(columnState(scanned), columnState(parsed));
    }

    // Such a row once took a flag for every row before it and a second copy of the column.
    // The reading's row limit is made small, so that a row at it costs no gigabyte here.
    void rowFarAheadLeavesTheRowsBeforeItInvalid_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("number") << "TypeDouble"
                                << "Numeric"
                                << "2.5" << QVariant(2.5);
        QTest::newRow("text") << "TypeQString"
                              << "Text"
                              << "last" << QVariant("last");
        // The stored text has the day before the month, so 2016-02-03 is expected as the second of
        // March.
        QTest::newRow("date-time") << "TypeQDateTime"
                                   << "DateTime"
                                   << "2016-02-03 04:05:06:007"
                                   << QVariant(QDateTime(QDate(2016, 3, 2), QTime(4, 5, 6, 7)));
    }

    void rowFarAheadLeavesTheRowsBeforeItInvalid()
    {
        QFETCH(QString, type);
        QFETCH(QString, mode);
        QFETCH(QString, text);
        const int limit = 100000;
        const int last = limit - 1;
        // The row carries no "invalid" attribute, which counts as valid. Type and mode are
        // replaced in the start tag together, since a mismatched pair would be refused.
        const QString xml =
            QString(columnStart).replace("TypeDouble", type).replace("Numeric", mode)
            + QStringLiteral("<row type=\"%1\" index=\"%2\">%3</row></column>")
                  .arg(type, QString::number(last), text);
        Column loaded(QStringLiteral("x"), Kelvaro::Numeric);
        QCOMPARE(loadError(xml, &loaded, nullptr, limit), QString());
        QCOMPARE(loaded.rowCount(), limit);
        // With a limit of 100000 the last row is 99999, so the rows 0 to 99998 have to come back
        // as one invalid interval.
        QCOMPARE(intervalsText(loaded.invalidIntervals()), QStringLiteral("0..%1").arg(last - 1));
        QVERIFY(!loaded.isInvalidAt(last));
        const QVariant value = type == QLatin1String("TypeDouble") ? QVariant(loaded.valueAt(last))
                               : type == QLatin1String("TypeQString")
                                   ? QVariant(loaded.textAt(last))
                                   : QVariant(loaded.dateTimeAt(last));
        QTEST(value, "value");

        // One row further is beyond the limit.
        Column beyond(QStringLiteral("x"), Kelvaro::Numeric);
        // Replacing the attribute with its quotes changes just the row number, from 99999 to
        // 100000, and leaves the value alone.
        const QString past = QString(xml).replace(QStringLiteral("index=\"%1\"").arg(last),
                                                  QStringLiteral("index=\"%1\"").arg(limit));
        QVERIFY(loadError(past, &beyond, nullptr, limit)
                    .contains(QStringLiteral("invalid or missing row index")));
    }

    void invalidRowsFollowEveryWrite_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("invalid");
        // Rows that the file never names up to the highest index are invalid: with 1, 4, 5 and 9
        // given, these are 0, 2, 3, 6, 7 and 8.
        QTest::newRow("gaps") << "1 4 5 9"
                              << "0..0, 2..3, 6..8";
        // Row 0 is a gap and row 1 is marked, and they make one interval 0..1; marked row 3 and
        // the gap at 4 join in the same way.
        QTest::newRow("marked rows join the gaps") << "1! 2 3! 5"
                                                   << "0..1, 3..4";
        // Row 5 comes first and makes 0 to 4 invalid. Marking 2 to 4 changes nothing, and the last
        // valid row 3 splits the interval into 0..2 and 4..4.
        QTest::newRow("written again valid") << "5 2! 3! 4! 3"
                                             << "0..2, 4..4";
        QTest::newRow("written again invalid") << "0 1 2 3 1!"
                                               << "1..1";
        // Each row fills a hole in what row 6 left invalid, so the intervals are cut apart from
        // the far end.
        QTest::newRow("backwards") << "6 4 2 0"
                                   << "1..1, 3..3, 5..5";
    }

    // Rows are "index" or "index!" for one marked invalid, in the order of the file.
    void invalidRowsFollowEveryWrite()
    {
        QFETCH(QString, rows);
        QString children;
        for (const QString &row : rows.split(QLatin1Char(' '))) {
            const bool marked = row.endsWith(QLatin1Char('!'));
            children +=
                QStringLiteral("<row type=\"TypeDouble\" index=\"%1\" invalid=\"%2\">1</row>")
                    .arg(QString(row).remove(QLatin1Char('!')), marked ? "yes" : "no");
        }
        Column loaded(QStringLiteral("x"), Kelvaro::Numeric);
        QCOMPARE(loadError(numericColumn(children), &loaded), QString());
        QTEST(intervalsText(loaded.invalidIntervals()), "invalid");
    }

    void loadingRecordsOneCopyOfTheRows()
    {
        Column loaded(QStringLiteral("x"), Kelvaro::Numeric);
        int dataChanges = 0;
        connect(&loaded, &AbstractColumn::dataAboutToChange, this, [&] { ++dataChanges; });
        // The invalid rows hold 2.0 and are therefore written like the others. The file so has
        // 1000 rows one after another without a gap, which is what lets them go in as one block.
        const Column column(QStringLiteral("c"), QVector<double>(1000, 2.0),
                            {Interval<int>(10, 20)});
        QCOMPARE(loadError(savedXml(column), &loaded), QString());
        QCOMPARE(loaded.rowCount(), 1000);
        // Clearing the validity is one change; the rows arrive as one block in another.
        QCOMPARE(dataChanges, 2);
    }
};

// The main function made here runs the private slots of the class. The moc file is included below
// it because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// file.
QTEST_MAIN(TestColumnXml)
#include "tst_ColumnXml.moc"
