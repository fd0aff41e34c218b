/*
 * Checks the text a table window writes into project files and templates, and how such text is
 * read back. Most tests build a TableWindow fixture, change it through window setters, then
 * compare the saved text or the column names, designations, types, widths, comments and formulas.
 * Round-trip tests feed the text into a second table, so a value can match only if it passed
 * through the text; the others hand in literal lines with gaps, unknown codes and surplus fields.
 * Columns count from 0, in calls as well as in the nr attribute of formula blocks.
 */
#include "common/TableWindow.h"

#include "core/XmlStreamReader.h"
#include "core/column/Column.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QBuffer>
#include <QtTest>

namespace {

const QString maximized = QStringLiteral("geometry\tmaximized\n");

QList<int> designationsOf(const Table &window)
{
    return window.plotDesignations();
}

// Looks at row 0 alone, so a formula that starts further down reads as an empty string here.
QStringList formulasOf(const Table &window)
{
    QStringList formulas;
    for (int i = 0; i < window.numCols(); ++i)
        formulas << window.column(i)->formulaAt(0);
    return formulas;
}

QList<int> widthsOf(const Table &window)
{
    QList<int> widths;
    for (int i = 0; i < window.numCols(); ++i)
        widths << window.columnWidth(i);
    return widths;
}

// The lines of \a body that follow its geometry line, as the template reader hands them on.
QStringList linesAfterGeometry(const QString &body)
{
    // The body ends in a newline, so split() leaves an empty last string, which goes first. Then
    // mid(2) drops the <table> and geometry lines; the closing </table> line is still handed on.
    QStringList lines = body.split(QLatin1Char('\n'));
    lines.removeLast();
    return lines.mid(2);
}

// Columns x (X), y (Y) and err (yErr) of widths 100, 100 and 80, modes Numeric, Numeric and
// Text, comments a, "" and c.
void describeThreeColumns(TableWindow &fixture)
{
    // The types of columns 0 and 1 are left alone, so a caller may give column 1 another type
    // before this call and keep it.
    Table *window = fixture.window;
    window->setColPlotDesignation(0, Kelvaro::X);
    window->setColPlotDesignation(1, Kelvaro::Y);
    window->setColPlotDesignation(2, Kelvaro::yErr);
    window->setColumnType(2, Kelvaro::Text);
    window->setColComment(0, QStringLiteral("a"));
    window->setColComment(2, QStringLiteral("c"));
    window->setColumnWidth(0, 100);
    window->setColumnWidth(1, 100);
    window->setColumnWidth(2, 80);
}

} // namespace

class TestTableProjectText : public QObject
{
    Q_OBJECT

private slots:
    void deviceAndStringSectionsAgreeAndCountCharacters()
    {
        TableWindow fixture({"A", "B"});
        fixture.window->setColumnType(1, Kelvaro::Text);
        fixture.window->setText(0, 1, QStringLiteral("caf\u00e9"));
        fixture.window->setWindowLabel(QStringLiteral("\u00e9t\u00e9"));
        fixture.window->setColumnWidth(0, 66);
        const QString section = fixture.window->saveToString(maximized);

        QBuffer device;
        device.open(QIODevice::WriteOnly);
        QVERIFY(fixture.window->saveToDevice(&device, maximized));
        QCOMPARE(QString::fromUtf8(device.data()), section);

        const QStringList lines = section.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("<table>"));
        // The second line holds the length of the XML in characters, not in UTF-8 bytes. The XML
        // starts after both lines and their two newlines, hence the + 2 below.
        const int length = lines.at(1).toInt();
        const int start = lines.at(0).size() + lines.at(1).size() + 2;
        const QString xml = section.mid(start, length);
        // "café" holds one é and "été" two. Each takes two bytes in UTF-8 but counts as one
        // character, which makes the difference of 3.
        QCOMPARE(xml.toUtf8().size(), length + 3);
        QVERIFY(section.mid(start + length)
                    .endsWith(QStringLiteral("\ngeometry\tmaximized\n\n</table>\n")));

        // The copy starts with no columns and no rows, so what is compared below must have come
        // from the XML.
        Table copy(nullptr, 0, 0, QStringLiteral("copy"));
        XmlStreamReader reader(xml);
        QVERIFY(reader.skipToNextTag() && copy.table()->load(&reader));
        QCOMPARE(copy.text(0, 1), QStringLiteral("caf\u00e9"));
        QCOMPARE(copy.windowLabel(), QStringLiteral("\u00e9t\u00e9"));
        // The width reaches the window's grid, not only the part.
        QCOMPARE(copy.columnWidth(0), 66);
    }

    void templateOfThreeDescribedColumns()
    {
        TableWindow fixture({"x", "y", "err"}, 30);
        describeThreeColumns(fixture);
        // The first line gives 30 rows and 3 columns. With no formulas set the <com> block stays
        // empty, and the missing comment of y leaves an empty field between two tabs, so that c
        // still lines up with the third column.
        QCOMPARE(fixture.window->saveAsTemplate(maximized),
                 QStringLiteral("<table>\t30\t3\n"
                                "geometry\tmaximized\n"
                                "header\tx[X]\ty[Y]\terr[yEr]\n"
                                "ColWidth\t100\t100\t80\t\n"
                                "<com>\n"
                                "</com>\n"
                                "ColType\t0;0/6\t0;0/6\t1;0/6\n"
                                "Comments\ta\t\tc\t\n"
                                "</table>\n"));
    }

    void templateReadsBackIntoANewWindow()
    {
        TableWindow fixture({"x", "y", "err"}, 6);
        fixture.window->setColumnType(1, Kelvaro::DateTime);
        fixture.window->setCommand(0, QStringLiteral("i*2\n+1"));
        fixture.window->setCommand(2, QStringLiteral("col(\"x\")"));
        // This formula covers rows 3 to 5 and must not come back as the formula of row 0.
        fixture.window->column(1)->setFormula(Interval<int>(3, 5), QStringLiteral("only later"));
        describeThreeColumns(fixture);
        QCOMPARE(widthsOf(*fixture.window), QList<int>({100, 100, 80}));
        const QString body = fixture.window->saveAsTemplate(maximized);

        TableWindow restored({"1", "2", "3"}, 6);
        restored.window->restore(linesAfterGeometry(body));
        QCOMPARE(restored.window->colNames(), QStringList({"x", "y", "err"}));
        QCOMPARE(designationsOf(*restored.window), designationsOf(*fixture.window));
        QCOMPARE(formulasOf(*restored.window), QStringList({"i*2\n+1", QString(), "col(\"x\")"}));
        // The formula comes back as one interval that ends at row 5, the last of six, so it covers
        // the column and not just its first cell.
        QCOMPARE(restored.window->column(0)->formulaIntervals().size(), 1);
        QCOMPARE(restored.window->column(0)->formulaIntervals().first().end(), 5);
        QCOMPARE(restored.window->columnTypes(), fixture.window->columnTypes());
        QCOMPARE(restored.window->colComments(), fixture.window->colComments());
        QCOMPARE(widthsOf(*restored.window), QList<int>({100, 100, 80}));
    }

    void olderTemplateLines()
    {
        TableWindow fixture({"1", "2", "3", "4"});
        fixture.window->setColumnType(1, Kelvaro::Text);
        fixture.window->setColumnType(2, Kelvaro::Day);
        // In the header, a_b becomes a-b, T[K] keeps its bracket because K is no designation, and
        // of v[Y][X] just the last bracket is taken. The widths abc, -3 and 0 leave a column at
        // 120, and the fifth width has no column. Type codes 7 and -1 keep the type set above,
        // while 4 works without the part after the semicolon.
        fixture.window->restore({"header\ta_b\tT[K]\tv[Y][X]", "ColWidth\t50\tabc\t-3\t0\t70\t",
                                 "com\tcol(\"a-b\")*2\t\t  i  ", "ColType\t2;0/6\t7;0/6\t-1;0/6\t4",
                                 "Comments\tfirst"});
        QCOMPARE(fixture.window->colNames(), QStringList({"a-b", "T[K]", "v[Y]", "4"}));
        QCOMPARE(
            designationsOf(*fixture.window),
            QList<int>({Kelvaro::noDesignation, Kelvaro::noDesignation, Kelvaro::X, Kelvaro::Y}));
        QCOMPARE(widthsOf(*fixture.window), QList<int>({50, 120, 120, 120}));
        QCOMPARE(formulasOf(*fixture.window),
                 QStringList({"col(\"a-b\")*2", QString(), "i", QString()}));
        QCOMPARE(fixture.window->columnTypes(),
                 QList<int>({Kelvaro::DateTime, Kelvaro::Text, Kelvaro::Day, Kelvaro::Month}));
        QCOMPARE(fixture.window->colComments(), QStringList({"first", "", "", ""}));
    }

    void restoreAppliesWhatTheLinesHold()
    {
        TableWindow fixture({"1", "2", "3"});
        // The empty header field is skipped, so b names the second column and the third keeps its
        // name. Block nr 7 lies outside the three columns and is dropped; nr 1 is the second
        // column. A missing </com> or ColType line does no harm.
        fixture.window->restore({"header\ta\t\tb", "ColWidth\t40\t", "<com>", "<col nr=\"7\">",
                                 "seven", "</col>", "<col nr=\"1\">", "one", "</col>"});
        QCOMPARE(fixture.window->colNames(), QStringList({"a", "b", "3"}));
        QCOMPARE(widthsOf(*fixture.window), QList<int>({40, 120, 120}));
        QCOMPARE(formulasOf(*fixture.window), QStringList({QString(), "one", QString()}));
        QCOMPARE(fixture.window->columnTypes(), QList<int>({0, 0, 0}));
    }

    void namesFromTemplatesAreChecked()
    {
        TableWindow fixture({"1", "2"});
        // Slashes of both kinds turn into hyphens, the control character U+0085 is dropped, and
        // [Y] is split off as the designation.
        fixture.window->importV0x0001XXHeader(
            {QStringLiteral("..\\up/down[Y]"), QStringLiteral("c\u0085")});
        QCOMPARE(fixture.window->colNames(), QStringList({"..-up-down", "c"}));
        QCOMPARE(fixture.window->colPlotDesignation(0), Kelvaro::Y);
    }

    void renamingTheFirstColumnsKeepsTheirOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("fewer names") << QStringList({"x", "y"}) << QStringList({"x", "y", "r"});
        QTest::newRow("all names") << QStringList({"x", "y", "z"}) << QStringList({"x", "y", "z"});
        // Swapping p and q must not bring in a number suffix, although each new name is still in
        // use by the other column when the call starts.
        QTest::newRow("swapped names") << QStringList({"q", "p"}) << QStringList({"q", "p", "r"});
        // Column r is not renamed and keeps its name, so the first column has to give way and
        // becomes "r 1".
        QTest::newRow("name of a column that stays")
            << QStringList({"r"}) << QStringList({"r 1", "q", "r"});
        QTest::newRow("more names than columns")
            << QStringList({"a", "b", "c", "d"}) << QStringList({"a", "b", "c"});
    }

    void renamingTheFirstColumnsKeepsTheirOrder()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, result);
        TableWindow fixture({"p", "q", "r"});
        // Pointers are kept to show that renaming leaves the same column objects in the same
        // places.
        const QList<Column *> before = {fixture.window->column(0), fixture.window->column(1),
                                        fixture.window->column(2)};
        fixture.window->setHeader(names);
        QCOMPARE(fixture.window->colNames(), result);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(fixture.window->column(i), before.at(i));
        // A setter after the header meets the column it means.
        fixture.window->setColComments({"first"});
        QCOMPARE(before.first()->comment(), QStringLiteral("first"));
    }

    void formulaSettersTrimAndStayInTheTable()
    {
        TableWindow fixture({"a", "b"}, 4);
        fixture.window->setCommand(0, QStringLiteral("old"));
        // The empty first field clears "old", the second is trimmed to i*2, and the last has no
        // effect. Indexes 2 and -1 below lie outside the two columns and change nothing.
        fixture.window->setCommands(QStringLiteral("com\t\t  i*2 \n\tignored"));
        fixture.window->setCommand(2, QStringLiteral("nowhere"));
        fixture.window->setCommand(-1, QStringLiteral("nowhere"));
        QCOMPARE(formulasOf(*fixture.window), QStringList({QString(), "i*2"}));
        QCOMPARE(fixture.window->column(1)->formulaAt(3), QStringLiteral("i*2"));
        // A column without a formula gets no block, so the nr attribute is needed to tell which
        // column i*2 belongs to.
        QCOMPARE(fixture.window->saveCommands(),
                 QStringLiteral("<com>\n<col nr=\"1\">\ni*2\n</col>\n</com>\n"));
    }

    void typeCodesAsNumbers()
    {
        TableWindow fixture({"a", "b", "c"});
        // Code 5 is Day. Code 9 is no type and the third column gets no code, so both stay
        // Numeric.
        fixture.window->setColumnTypes(QList<int>({5, 9}));
        QCOMPARE(fixture.window->columnTypes(),
                 QList<int>({Kelvaro::Day, Kelvaro::Numeric, Kelvaro::Numeric}));
    }
};

// The class has Q_OBJECT in a source file, so its moc output is included below; without it the
// meta-object would be undefined at link time.
QTEST_MAIN(TestTableProjectText)
#include "tst_TableProjectText.moc"
