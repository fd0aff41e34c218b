/*
 * Checks the text form of a worksheet template both ways: the blocks written for a table, and the
 * reading of such lines, older and damaged ones included. The writing tests compare whole strings,
 * so tabs and line ends count. The reading tests flatten a body through blocksOf() into header,
 * widths, formulas, types and comments, and compare these with rows from the _data slots. In those
 * rows "|" stands for a line end in the input and for the gap between entries in the result.
 */
#include "core/column/Column.h"
#include "table/TableTemplate.h"
#include "table/future_Table.h"

#include <QtTest>

namespace {

// Keeps an absent block apart from an empty one: an unset optional gives "absent", an empty list
// gives "". A list of one empty entry gives "" as well.
QString joined(const std::optional<QStringList> &list)
{
    return list ? list->join(QLatin1Char('|')) : QStringLiteral("absent");
}

// The blocks of a read body, each as its entries joined by "|", or "absent".
QStringList blocksOf(const TableTemplate::Body &body)
{
    return {joined(body.header), joined(body.widths), joined(body.formulas), joined(body.types),
            joined(body.comments)};
}

} // namespace

class TestTableTemplate : public QObject
{
    Q_OBJECT

private slots:
    // Without columns the blocks still appear as bare keys. ColWidth and Comments keep a tab after
    // the key, header and ColType have none.
    void tableWithoutColumnsGivesBareKeys()
    {
        const future::Table table(nullptr, 5, 0, QStringLiteral("T"));
        QCOMPARE(TableTemplate::header(table), QStringLiteral("header\n"));
        QCOMPARE(TableTemplate::columnWidths(table), QStringLiteral("ColWidth\t\n"));
        QCOMPARE(TableTemplate::commands(table), QStringLiteral("<com>\n</com>\n"));
        QCOMPARE(TableTemplate::columnTypes(table), QStringLiteral("ColType\n"));
        QCOMPARE(TableTemplate::comments(table), QStringLiteral("Comments\t\n"));
    }

    // A column gets an entry only if row 0 has a formula. Column 0 has none and column 1 has one
    // from row 3 on, so both are left out. The numbers in "col nr" count from 0.
    void formulaBlockTakesRowZeroOfEachColumn()
    {
        future::Table table(nullptr, 10, 4, QStringLiteral("T"));
        table.column(1)->setFormula(Interval<int>(3, 9), QStringLiteral("only later"));
        table.column(2)->setFormula(Interval<int>(0, 9), QStringLiteral("first\nsecond"));
        table.column(3)->setFormula(Interval<int>(0, 0), QStringLiteral("i"));
        QCOMPARE(TableTemplate::commands(table),
                 QStringLiteral("<com>\n"
                                "<col nr=\"2\">\nfirst\nsecond\n</col>\n"
                                "<col nr=\"3\">\ni\n</col>\n"
                                "</com>\n"));
    }

    void writtenBodyReadsBack()
    {
        future::Table table(nullptr, 4, 3, QStringLiteral("T"));
        table.column(0)->setName(QStringLiteral("a_b"));
        table.column(1)->setPlotDesignation(Kelvaro::xErr);
        table.column(1)->setFormula(Interval<int>(0, 3), QStringLiteral("col(\"a-b\")\n*2"));
        table.column(2)->setColumnMode(Kelvaro::Month);
        table.column(2)->setComment(QStringLiteral("months"));
        table.setColumnWidth(2, 33);
        QStringList lines =
            TableTemplate::body(table, QStringLiteral("geometry\t0\n")).split(QLatin1Char('\n'));
        // readBody() takes its first line as the header, so the two lines that body() puts before
        // it are dropped.
        lines = lines.mid(2);
        const TableTemplate::Body body = TableTemplate::readBody(lines, 3);
        // Three columns give four comment entries, since a trailing tab leaves an empty one at the
        // end; the widths have no such entry. The header name keeps its underscore here.
        QCOMPARE(blocksOf(body),
                 QStringList({"a_b[X]|2[xEr]|3[Y]", "120|120|33", "|col(\"a-b\")\n*2|",
                              "0;0/6|0;0/6|4;0/6", "||months|"}));
    }

    void readingOlderLines_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QStringList>("blocks");
        // The empty width between 50 and 60 is skipped, while the tab that ends the formula line
        // does add an empty second formula.
        QTest::newRow("one-line formulas")
            << "header\ta\tb|ColWidth\t50\t\t60\t|com\tcol(\"1\")*2\t|ColType\t0;0/6\t1|Comments\tc"
            << QStringList({"a|b", "50|60", "col(\"1\")*2|", "0;0/6|1", "c"});
        // Blocks go by position: the line in the formulas' place has another key, so formulas are
        // absent, yet the types are found on the next line.
        QTest::newRow("no formula line") << "header|ColWidth\t|other\tx|ColType\t6|Comments\t"
                                         << QStringList({"", "", "absent", "6", ""});
        // With three columns, 7 and -1 are out of range and "x" is no number, so these entries are
        // skipped together with their text.
        QTest::newRow("block with columns out of range or unnamed")
            << "h|w|<com>|<col nr=\"7\">|seven|</col>|<col nr=\"x\">|ex|</col>|<col nr=\"-1\">|minus|</col>"
               "|<col nr=\"1\">|one|</col>|</com>|t\t1|c\tk"
            << QStringList({"", "", "|one|", "1", "k"});
        // The open formula runs on to the last line and takes in the block's end and the type
        // line, so types and comments are absent.
        QTest::newRow("block without its column end")
            << "h|w|<com>|<col nr=\"0\">|a|</com>|t\t1"
            << QStringList({"", "", "a\n</com>\nt\t1||", "absent", "absent"});
        QTest::newRow("block without its end") << "h|w|<com>|<col nr=\"2\">|f|</col>"
                                               << QStringList({"", "", "||f", "absent", "absent"});
        QTest::newRow("lines end after the widths")
            << "header\tx|ColWidth\t7" << QStringList({"x", "7", "absent", "absent", "absent"});
        // Splitting a null string gives one empty line, which counts as an empty header, hence ""
        // in first place.
        QTest::newRow("nothing") << QString()
                                 << QStringList({"", "absent", "absent", "absent", "absent"});
    }

    void readingOlderLines()
    {
        QFETCH(QString, lines);
        QFETCH(QStringList, blocks);
        QCOMPARE(blocksOf(TableTemplate::readBody(lines.split(QLatin1Char('|')), 3)), blocks);
    }

    // Statistics sections hold the same blocks among lines of their own, found by key.
    void readingKeyedLines_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QStringList>("blocks");
        QTest::newRow("in another order, among other keys")
            << "geometry\t0|Comments\tc\t|ColType\t1;0/6|WindowLabel\tl\t2|header\ta[X]\tb|ColWidth\t50\t60\t"
            << QStringList({"a[X]|b", "50|60", "absent", "1;0/6", "c|"});
        QTest::newRow("two formulas, one of two lines")
            << "<com>|<col nr=\"0\">|i|</col>|<col nr=\"2\">|x = 1|x*2|</col>|</com>|ColType\t0"
            << QStringList({"absent", "absent", "i||x = 1\nx*2", "0", "absent"});
        QTest::newRow("one-line formulas")
            << "com\tcol(\"1\")\t"
            << QStringList({"absent", "absent", "col(\"1\")|", "absent", "absent"});
        QTest::newRow("block without its end, keys inside")
            << "<com>|<col nr=\"1\">|f|ColType\t1"
            << QStringList({"absent", "absent", "|f\nColType\t1|", "absent", "absent"});
        QTest::newRow("keys compared exactly")
            << "Header\tx|colwidth\t5|comments\tc"
            << QStringList({"absent", "absent", "absent", "absent", "absent"});
    }

    void readingKeyedLines()
    {
        QFETCH(QString, lines);
        QFETCH(QStringList, blocks);
        QCOMPARE(blocksOf(TableTemplate::readKeyedLines(lines.split(QLatin1Char('|')), 3)), blocks);
    }

    void headerNames_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("designation");
        QTest::newRow("unit in brackets") << "T[K]"
                                          << "T[K]" << int(Kelvaro::noDesignation);
        // X is tried before Y, wherever the marks stand. Only the mark found first is removed, so
        // [Y] remains in the name.
        QTest::newRow("first mark in search order") << "v[Y][X]"
                                                    << "v[Y]" << int(Kelvaro::X);
        QTest::newRow("every occurrence") << "e[yEr]r[yEr]"
                                          << "er" << int(Kelvaro::yErr);
        QTest::newRow("mark inside") << "a[Z]b"
                                     << "ab" << int(Kelvaro::Z);
        QTest::newRow("x error") << "dx[xEr]"
                                 << "dx" << int(Kelvaro::xErr);
        QTest::newRow("underscore") << "a_b[Y]"
                                    << "a-b" << int(Kelvaro::Y);
    }

    void headerNames()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(int, designation);
        // Starts at Z so that a designation left unwritten fails each row except "mark inside",
        // which expects Z.
        Kelvaro::PlotDesignation read = Kelvaro::Z;
        QCOMPARE(TableTemplate::headerName(entry, &read), name);
        QCOMPARE(int(read), designation);
    }

    void oldTypeCodes()
    {
        // Only the number before the semicolon counts. Codes 2, 3 and 6 give DateTime, 7 and -1
        // give -1, and text without a number reads like code 0, as Numeric.
        const QStringList entries = {"0;0/6", "1",     "2;0/6",  "3",   "4;x", "5",
                                     "6;0/6", "7;0/6", "-1;0/6", "abc", ""};
        QList<int> modes;
        for (const QString &entry : entries)
            modes << TableTemplate::modeOfTypeCode(TableTemplate::typeCode(entry));
        QCOMPARE(modes,
                 QList<int>({Kelvaro::Numeric, Kelvaro::Text, Kelvaro::DateTime, Kelvaro::DateTime,
                             Kelvaro::Month, Kelvaro::Day, Kelvaro::DateTime, -1, -1,
                             Kelvaro::Numeric, Kelvaro::Numeric}));
    }
};

QTEST_MAIN(TestTableTemplate)
#include "tst_TableTemplate.moc"
