/*
 * Tests how a table is written to and read back from XML, either by saving one table and loading
 * the text into another or by building the XML by hand. Hand-built text comes from small string
 * helpers, and each load goes through one function that returns the outcome, the error and the
 * warnings together. Target tables mostly start with a different name, size or content from what
 * is loaded, so leftovers show up. Errors are checked along with the state they leave behind, and
 * a last test loads into a table inside a project and undoes it.
 */
#include "common/AspectXml.h"
#include "common/ColumnState.h"
#include "common/RichColumn.h"
#include "common/TableInProject.h"

#include "core/MemoryBudget.h"
#include "core/column/Column.h"
#include "table/future_Table.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// Only %1 and %2 are place markers for arg(); the %n in caption_spec has no digit and stays in the
// text as it is. The element is left open, so a caller has to append the closing tag, or leave it
// out to get a document cut short.
const QString tableStart = QStringLiteral(
    "<table creation_time=\"2016-03-02 14:05:09:007\" caption_spec=\"%n\" name=\"T\" columns=\"%1\" rows=\"%2\">");

// The children are appended after both arg() calls, so a percent sign in them is not taken for a
// place marker. The counts are written as given and need not agree with the children, which
// several tests rely on.
QString tableXml(int columns, int rows, const QString &children)
{
    return tableStart.arg(columns).arg(rows) + children + QStringLiteral("</table>");
}

// A numeric column named \a name holding 1 .. \a values.
QString numericColumnXml(const QString &name, int values)
{
    // The name goes in unescaped, so it must not hold quotes, ampersands or angle brackets.
    QString xml =
        QStringLiteral(
            "<column creation_time=\"2016-03-02 14:05:09:007\" caption_spec=\"\" name=\"%1\" "
            "type=\"TypeDouble\" mode=\"Numeric\" plot_designation=\"Y\">")
            .arg(name);
    // Indices count from 0 and values from 1: with two values the rows are index 0 holding 1 and
    // index 1 holding 2. With no values the column element has no rows.
    for (int row = 0; row < values; ++row)
        xml += QStringLiteral("<row type=\"TypeDouble\" index=\"%1\" invalid=\"no\">%2</row>")
                   .arg(row)
                   .arg(row + 1);
    return xml + QStringLiteral("</column>");
}

// Column a has two values and b has one, so a table declared with two rows is long enough for both
// and keeps its declared row count.
const QString twoColumns =
    numericColumnXml(QStringLiteral("a"), 2) + numericColumnXml(QStringLiteral("b"), 1);

// Holds what a test needs after the reader is gone. Warnings can be present although loading
// succeeded, so the two are checked separately.
struct LoadResult {
    bool loaded = false;
    QString error;
    QStringList warnings;
};

// The error and warnings are fetched after loadXml has run, since that is when the reader has
// collected them. The table is changed in place, also when loading fails.
LoadResult loadInto(future::Table &table, const QString &xml)
{
    XmlStreamReader reader(xml);
    LoadResult result;
    result.loaded = loadXml(table, reader);
    result.error = reader.errorString();
    result.warnings = reader.warningStrings();
    return result;
}

QString messageOf(const QString &text)
{
    // The message group is lazy and the pattern is anchored at the end; a greedy group would
    // swallow the optional suffix and return it as part of the message.
    static const QRegularExpression form(QStringLiteral(
        "^XML reader (?:error|warning): line \\d+, column \\d+: (.*?)(?: \\(loading failed\\))?$"));
    const QRegularExpressionMatch match = form.match(text);
    // Text of another form is marked rather than returned bare, so a message that lost its prefix
    // cannot compare equal to the expected one.
    return match.hasMatch() ? match.captured(1) : QStringLiteral("unformatted: ") + text;
}

QStringList messagesOf(const QStringList &texts)
{
    QStringList messages;
    for (const QString &text : texts)
        messages << messageOf(text);
    return messages;
}

// Gives the widths in column order, so one comparison covers both their number and their values.
QStringList widthsOf(const future::Table &table)
{
    QStringList widths;
    for (int i = 0; i < table.columnCount(); ++i)
        widths << QString::number(table.columnWidth(i));
    return widths;
}

} // namespace

// Qt Test runs the private slots one by one. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the ending then runs once for each of its rows.
class TestTableXml : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryColumnModeAndTheDescription()
    {
        future::Table table(nullptr, 12, 0, QStringLiteral("T"));
        const QList<Kelvaro::ColumnMode> modes = {Kelvaro::Numeric, Kelvaro::Text, Kelvaro::Month,
                                                  Kelvaro::Day, Kelvaro::DateTime};
        QList<Column *> columns;
        // release() gives up the smart pointer's hold on the column, so nothing in this test
        // deletes it; the raw pointers must go on to appendColumns.
        for (const Kelvaro::ColumnMode mode : modes)
            columns << richColumn(mode, QStringLiteral("c%1").arg(mode)).release();
        table.appendColumns(columns);
        table.column(0)->setPlotDesignation(Kelvaro::X);
        // The widths are 40, 47, 54, 61 and 68. They differ from each other and from the default
        // of 120, so a lost or swapped width is noticed.
        for (int i = 0; i < table.columnCount(); ++i)
            table.setColumnWidth(i, 40 + 7 * i);
        table.setComment(QStringLiteral("two\nlines"));
        table.setCaptionSpec(QStringLiteral("%n%C{ - }%c"));
        table.setCreationTime(sampleTime);
        const QString xml = savedXml(table);

        // The target starts with another name, three rows and two columns, all of which loading
        // has to replace rather than add to.
        future::Table loaded(nullptr, 3, 2, QStringLiteral("old"));
        const LoadResult result = loadInto(loaded, xml);
        QVERIFY2(result.loaded, qPrintable(result.error));
        QCOMPARE(result.warnings, QStringList());
        QCOMPARE(loaded.name(), QStringLiteral("T"));
        QCOMPARE(loaded.comment(), table.comment());
        QCOMPARE(loaded.captionSpec(), table.captionSpec());
        QCOMPARE(loaded.creationTime(), sampleTime);
        QCOMPARE(loaded.rowCount(), 12);
        QCOMPARE(columnNames(loaded), columnNames(table));
        QCOMPARE(widthsOf(loaded), widthsOf(table));
        for (int i = 0; i < table.columnCount(); ++i) {
            QCOMPARE(columnState(*loaded.column(i)), columnState(*table.column(i)));
            QCOMPARE(loaded.column(i)->comment(), table.column(i)->comment());
        }
        // Saving the loaded table must give the same text again, which also covers whatever is
        // written but not compared above.
        QCOMPARE(savedXml(loaded), xml);
    }

    // Fixes the order inside the element. The comment is written even when empty, and so is a
    // width that was left at its default of 120.
    void elementCarriesCountsCommentColumnsThenWidths()
    {
        future::Table table(nullptr, 30, 2, QStringLiteral("T"));
        table.column(0)->replaceValues(0, QVector<double>(10, 1.0));
        table.column(1)->replaceValues(0, QVector<double>(10, 2.0));
        table.setColumnWidth(1, 77);
        const QString xml = savedXml(table);
        // Each [^>]* keeps the match inside one opening tag, so the name must belong to that
        // element. The parts join without gaps, so an extra element or white space between them
        // fails the test. Width elements number the columns from 0, while the default column names
        // start at 1.
        const QRegularExpression layout(QStringLiteral(
            "<table [^>]*name=\"T\" columns=\"2\" rows=\"30\"><comment><!\\[CDATA\\[\\]\\]></comment>"
            "<column [^>]*name=\"1\".*</column><column [^>]*name=\"2\".*</column>"
            "<column_width column=\"0\">120</column_width><column_width column=\"1\">77</column_width></table>$"));
        QVERIFY2(layout.match(xml).hasMatch(), qPrintable(xml));

        future::Table loaded(nullptr, 0, 0, QStringLiteral("x"));
        QVERIFY(loadInto(loaded, xml).loaded);
        // The table keeps its 30 declared rows although its columns hold only 10 values each;
        // loading must not stretch the columns to the table's length.
        QCOMPARE(loaded.rowCount(), 30);
        QCOMPARE(loaded.column(0)->rowCount(), 10);
    }

    void tableWithoutColumnsWritesNoWidths()
    {
        const future::Table table(nullptr, 4, 0, QStringLiteral("T"));
        const QString xml = savedXml(table);
        QVERIFY(!xml.contains(QStringLiteral("column_width")));
        // Starts with two columns, so the test also shows that loading a table without columns
        // removes the old ones. The four rows can only come from the rows attribute.
        future::Table loaded(nullptr, 2, 2, QStringLiteral("x"));
        QVERIFY(loadInto(loaded, xml).loaded);
        QCOMPARE(loaded.columnCount(), 0);
        QCOMPARE(loaded.rowCount(), 4);
    }

    void longerColumnGrowsTheRows()
    {
        future::Table loaded(nullptr, 0, 0, QStringLiteral("x"));
        // The table declares 5 rows but its column has 8 values. The larger number wins, so no
        // loaded value falls outside the table.
        QVERIFY(loadInto(loaded, tableXml(1, 5, numericColumnXml(QStringLiteral("a"), 8))).loaded);
        QCOMPARE(loaded.rowCount(), 8);
    }

    // The rows a worksheet declares are its own: the file holds them as a count, and its
    // columns hold the cells that have something, however far below they lie.
    void declaredRowsAndAFarCellTakeAFewBytes_data()
    {
        QTest::addColumn<int>("cell");
        // Row indices start at 0 and the test declares MaxRowCount - 1 rows, so the last one has
        // index MaxRowCount - 2.
        QTest::newRow("cell in the last row") << Column::MaxRowCount - 2;
        QTest::newRow("cell near the top") << 3;
    }

    void declaredRowsAndAFarCellTakeAFewBytes()
    {
        QFETCH(int, cell);
        const int declared = Column::MaxRowCount - 1;
        // Enough for the declared rows and the column's numbers to be read back.
        const MemoryBudget::Override budget(qint64(declared) * 32 + (qint64(1) << 20));
        future::Table table(nullptr, declared, 1, QStringLiteral("T"));
        table.column(0)->setValueAt(cell, 2.5);
        const QString xml = savedXml(table);
        // The limit does not depend on the number of rows. Writing something for each empty row
        // would exceed it at once when the cell is in the last row.
        QVERIFY2(xml.size() < 4096, qPrintable(QString::number(xml.size())));
        QVERIFY(xml.contains(QStringLiteral("rows=\"%1\"").arg(declared)));

        future::Table loaded(nullptr, 0, 0, QStringLiteral("x"));
        const LoadResult result = loadInto(loaded, xml);
        QVERIFY2(result.loaded, qPrintable(result.error));
        QCOMPARE(loaded.rowCount(), declared);
        // The column ends at its last filled cell: a value at index 3 gives 4 rows, and the rows
        // before it, 0 to 2, come back as one invalid interval with both ends included.
        QCOMPARE(loaded.column(0)->rowCount(), cell + 1);
        QCOMPARE(loaded.column(0)->valueAt(cell), 2.5);
        QCOMPARE(loaded.column(0)->invalidIntervals(),
                 QList<Interval<int>>{Interval<int>(0, cell - 1)});
    }

    void sameNamedColumnsAreMadeUnique()
    {
        future::Table loaded(nullptr, 0, 0, QStringLiteral("x"));
        const QString column = numericColumnXml(QStringLiteral("a"), 1);
        QVERIFY(loadInto(loaded, tableXml(2, 1, column + column)).loaded);
        QCOMPARE(loaded.columnCount(), 2);
        // Only the difference is checked, not which of the two is renamed or how.
        QVERIFY(loaded.column(0)->name() != loaded.column(1)->name());
    }

    void namesFromTheFileAreChecked_data()
    {
        QTest::addColumn<QString>("tableName");
        QTest::addColumn<QString>("columnName");
        QTest::addColumn<QString>("expectedTable");
        QTest::addColumn<QString>("expectedColumn");
        QTest::addColumn<int>("warnings");
        QTest::newRow("plain") << "T"
                               << "1/x"
                               << "T"
                               << "1-x" << 1;
        // Both kinds of slash become a hyphen. Each name gives one warning however many characters
        // are replaced: two in the table name and two in the column name make 2 warnings, not 4.
        QTest::newRow("separators") << "a/b\\c"
                                    << "..\\..\\up"
                                    << "a-b-c"
                                    << "..-..-up" << 2;
        QTest::newRow("control characters")
            << QStringLiteral("T\u0085") << QStringLiteral("c\u007f1") << "T"
            << "c1" << 2;
        QTest::newRow("kept") << "T-1 (K)"
                              << "x_2"
                              << "T-1 (K)"
                              << "x_2" << 0;
    }

    void namesFromTheFileAreChecked()
    {
        QFETCH(QString, tableName);
        QFETCH(QString, columnName);
        QFETCH(QString, expectedTable);
        QFETCH(QString, expectedColumn);
        QFETCH(int, warnings);
        future::Table table(nullptr, 1, 1, tableName);
        table.column(0)->setName(columnName);
        future::Table loaded(nullptr, 0, 0, QStringLiteral("x"));
        // The names are set on a live table and pass through saving unchanged; the warnings
        // counted below come from the reader, so the cleaning happens on loading.
        const LoadResult result = loadInto(loaded, savedXml(table));
        QVERIFY(result.loaded);
        QCOMPARE(loaded.name(), expectedTable);
        QCOMPARE(loaded.column(0)->name(), expectedColumn);
        QCOMPARE(result.warnings.size(), warnings);
    }

    void widthsOutsideTheColumnsOrBelowOneAreIgnored()
    {
        future::Table loaded(nullptr, 0, 0, QStringLiteral("x"));
        // The widths -5 and 0 are too small, and the indices 2 and -1 lie outside the two columns.
        // The valid width comes last, which shows that reading goes on after the ignored ones:
        // column 0 gets 60 and column 1 keeps 120.
        const LoadResult result = loadInto(
            loaded, tableXml(2, 2,
                             twoColumns
                                 + QStringLiteral("<column_width column=\"1\">-5</column_width>"
                                                  "<column_width column=\"1\">0</column_width>"
                                                  "<column_width column=\"2\">50</column_width>"
                                                  "<column_width column=\"-1\">50</column_width>"
                                                  "<column_width column=\"0\">60</column_width>")));
        QVERIFY(result.loaded);
        QCOMPARE(widthsOf(loaded), QStringList({"60", "120"}));
    }

    void warningsLetReadingGoOn_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("columns");
        // The unknown element contains a column of its own. It must be skipped with its content,
        // otherwise three columns would be loaded.
        QTest::newRow("unknown element")
            << tableXml(2, 2, QStringLiteral("<foo><column name=\"inner\"/></foo>") + twoColumns)
            << "unknown element 'foo'" << 2;
        QTest::newRow("fewer columns than announced")
            << tableXml(3, 2, twoColumns)
            << "columns attribute and number of read columns do not match" << 2;
    }

    void warningsLetReadingGoOn()
    {
        QFETCH(QString, xml);
        QFETCH(QString, warning);
        QFETCH(int, columns);
        future::Table loaded(nullptr, 0, 0, QStringLiteral("x"));
        const LoadResult result = loadInto(loaded, xml);
        QVERIFY2(result.loaded, qPrintable(result.error));
        // The whole list is compared, so a second warning fails the test as well.
        QCOMPARE(messagesOf(result.warnings), QStringList(warning));
        QCOMPARE(loaded.columnCount(), columns);
        QCOMPARE(columnNames(loaded), QStringList({"a", "b"}));
    }

    // Besides the message, each row states what is left in the table, because a failed load does
    // not restore the old content. How much remains depends on how far reading got.
    void errorsStopReading_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("columnsLeft");
        QTest::addColumn<int>("rowsLeft");
        const QStringList none;
        const QString badColumn = QStringLiteral(
            "<column creation_time=\"\" caption_spec=\"\" name=\"bad\" type=\"TypeDouble\" mode=\"Hex\"/>");
        // Each argument is a complete attribute with its leading space, so an empty string leaves
        // that attribute out.
        auto counts = [](const QString &columns, const QString &rows) {
            return QStringLiteral(
                       "<table name=\"T\" creation_time=\"2016-03-02 14:05:09:007\"%1%2/>")
                .arg(columns, rows);
        };
        // The element is rejected before the table is touched, so the old column and its 3 rows
        // stay.
        QTest::newRow("another element") << "<matrix/>"
                                         << "no table element found" << QStringList({"old"}) << 3;
        // Once the table element is found the old content is gone, so a bad count leaves a table
        // with no columns and no rows.
        QTest::newRow("no rows") << counts(" columns=\"1\"", "") << "invalid row or column count"
                                 << none << 0;
        QTest::newRow("no columns")
            << counts("", " rows=\"1\"") << "invalid row or column count" << none << 0;
        QTest::newRow("rows no number") << counts(" columns=\"1\"", " rows=\"ten\"")
                                        << "invalid row or column count" << none << 0;
        QTest::newRow("negative rows") << counts(" columns=\"1\"", " rows=\"-1\"")
                                       << "invalid row or column count" << none << 0;
        QTest::newRow("rows beyond the limit") << counts(" columns=\"1\"", " rows=\"100000001\"")
                                               << "invalid row or column count" << none << 0;
        QTest::newRow("columns beyond the limit") << counts(" columns=\"100001\"", " rows=\"1\"")
                                                  << "invalid row or column count" << none << 0;
        // 4294967296 is 2 to the power of 32. Cut to 32 bits it would be 0 and pass as a valid
        // count, so it must be refused as a number.
        QTest::newRow("rows beyond int") << counts(" columns=\"1\"", " rows=\"4294967296\"")
                                         << "invalid row or column count" << none << 0;
        // The two good columns before the bad one are not kept, while the declared 4 rows are.
        QTest::newRow("unreadable column")
            << tableXml(3, 4, twoColumns + badColumn) << "column mode invalid" << none << 4;
        // Widths follow the columns, so an error in one leaves the columns already read in place.
        QTest::newRow("width without index")
            << tableXml(2, 2, twoColumns + QStringLiteral("<column_width>10</column_width>"))
            << "invalid or missing column index" << QStringList({"a", "b"}) << 2;
        QTest::newRow("width no number") << tableXml(
            2, 2, twoColumns + QStringLiteral("<column_width column=\"0\">abc</column_width>"))
                                         << "invalid column width" << QStringList({"a", "b"}) << 2;
        QTest::newRow("document cut short")
            << tableStart.arg(2).arg(2) + numericColumnXml(QStringLiteral("a"), 1)
            << "Premature end of document." << QStringList({"a"}) << 2;
    }

    void errorsStopReading()
    {
        QFETCH(QString, xml);
        QFETCH(QString, error);
        QFETCH(QStringList, columnsLeft);
        QFETCH(int, rowsLeft);
        future::Table loaded(nullptr, 3, 1, QStringLiteral("x"));
        loaded.column(0)->setName(QStringLiteral("old"));
        loaded.setComment(QStringLiteral("old comment"));
        const LoadResult result = loadInto(loaded, xml);
        QVERIFY(!result.loaded);
        QCOMPARE(messageOf(result.error), error);
        QCOMPARE(columnNames(loaded), columnsLeft);
        QCOMPARE(loaded.rowCount(), rowsLeft);
        // The old comment must survive exactly when no table element was found; in the other cases
        // it has been cleared.
        QCOMPARE(loaded.comment().isEmpty(), error != QLatin1String("no table element found"));
    }

    void loadingInAProjectIsUndoable()
    {
        TableInProject fixture(3, 1);
        future::Table source(nullptr, 5, 2, QStringLiteral("S"));
        const LoadResult result = loadInto(*fixture.table, savedXml(source));
        QVERIFY(result.loaded);
        QCOMPARE(fixture.table->name(), QStringLiteral("S"));
        // Undoes everything instead of a fixed number of steps, so the test does not depend on how
        // many commands a load puts on the stack.
        while (fixture.stack->canUndo())
            fixture.stack->undo();
        QCOMPARE(fixture.table->name(), QStringLiteral("T"));
        QCOMPARE(columnNames(*fixture.table), QStringList({"1"}));
        QCOMPARE(fixture.table->rowCount(), 3);
    }
};

// Q_OBJECT stands in a source file here, so the generated moc code has to be included after the
// class.
QTEST_MAIN(TestTableXml)
#include "tst_future_TableXml.moc"
