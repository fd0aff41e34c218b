/*
 * Checks the texts a matrix window writes and reads back: the project section, the template
 * section and the block of cell values. The project section holds the part's XML behind its
 * length, so a reader can cut it out without searching for its end. The template is made of
 * tab-separated lines and keeps settings but no cells; restore() takes its lines from the third
 * on. The windows here stand in no project and are owned through their parts.
 */
#include "common/AspectXml.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "scripting/MuParserScripting.h"

#include <QtTest>

#include <memory>

namespace {

// A line that the caller supplies and the window copies into its section as it is: after the XML
// in a project, as the second line in a template.
const QString geometry = QStringLiteral("geometry\t0\t0\t500\t400\tactive\n");

// A matrix window that the test owns through its part.
struct Window {
    Window(int rows, int columns)
        : window(new Matrix(new MuParserScripting(nullptr), rows, columns, QStringLiteral("M"))),
          part(window->matrix())
    { }

    // Declared before the part, because members are initialised in this order and the part is
    // fetched from the window.
    Matrix *window;
    std::unique_ptr<future::Matrix> part;
};

} // namespace

class TestMatrixSections : public QObject
{
    Q_OBJECT

private slots:
    void projectSectionCarriesTheXmlByLength()
    {
        Window w(2, 2);
        // Seven UTF-16 code units but eleven UTF-8 bytes, so a length counted in bytes would
        // differ from the right one.
        w.window->setWindowLabel(QStringLiteral("Größe ✓"));
        w.window->setFormula(QStringLiteral("x\n+y"));
        const QString section = w.window->saveToString(geometry);

        QVERIFY(section.startsWith(QStringLiteral("<matrix>\n")));
        // "<matrix>" and its newline take nine characters, so the length starts at position 9 and
        // ends before the next newline.
        const int countEnd = section.indexOf(QLatin1Char('\n'), 9);
        bool ok = false;
        const int count = section.mid(9, countEnd - 9).toInt(&ok);
        QVERIFY(ok);
        const QString xml = section.mid(countEnd + 1, count);
        QVERIFY(xml.startsWith(QStringLiteral("<matrix ")));
        QVERIFY(xml.endsWith(QStringLiteral("</matrix>")));
        // The count is of UTF-16 code units, not of the bytes a file would hold.
        QVERIFY(xml.toUtf8().size() > count);
        // Right after the counted text come a newline, the geometry line, an empty line and the
        // closing tag. A length wrong by one would shift this rest.
        QCOMPARE(section.mid(countEnd + 1 + count),
                 QStringLiteral("\n") + geometry + QStringLiteral("\n</matrix>\n"));

        // Starts out empty, so what it holds afterwards comes from the XML. The window label
        // arrives as the part's comment.
        future::Matrix reread(0, 0, QStringLiteral("r"));
        XmlStreamReader reader(xml);
        QVERIFY2(loadXml(reread, reader), qPrintable(reader.errorString()));
        QCOMPARE(reread.comment(), QStringLiteral("Größe ✓"));
        QCOMPARE(reread.formula(), QStringLiteral("x\n+y"));
    }

    void templateOfNewWindow()
    {
        Window w(2, 3);
        const QStringList lines =
            w.window->saveAsTemplate(QStringLiteral("G\n")).split(QLatin1Char('\n'));
        // The empty text between the formula tags is the empty formula. The last one comes from
        // the newline that ends the section.
        QCOMPARE(lines,
                 QStringList({"<matrix>\t2\t3", "G", "ColWidth\t120", "<formula>", "", "</formula>",
                              "TextFormat\tf\t6", "Coordinates\t1\t10\t1\t10", "</matrix>", ""}));
    }

    void templateCoordinatesHaveFifteenDigits()
    {
        Window w(1, 1);
        w.window->setCoordinates(0.1, 1e-20, 1.0 / 3.0, -2.5);
        QVERIFY(w.window->saveAsTemplate(geometry).contains(
            QStringLiteral("\nCoordinates\t0.1\t1e-20\t0.333333333333333\t-2.5\n")));
    }

    void templateRestoresWhatItKeeps()
    {
        Window source(4, 2);
        source.window->setColumnWidth(0, 95);
        // An empty line inside and a newline at the end must both survive the passage through
        // single lines.
        source.window->setFormula(QStringLiteral("i*j\n\n+1\n"));
        source.window->setNumericFormat(QChar('E'), 9);
        source.window->setCoordinates(0.5, -3, 1e-20, 1.0 / 3.0);
        QStringList lines = source.window->saveAsTemplate(geometry).split(QLatin1Char('\n'));
        // The template reader takes the first two lines itself.
        lines = lines.mid(2);

        // Has the size of the source from the start, because the line with the dimensions is among
        // those cut off.
        Window target(4, 2);
        target.window->restore(lines);
        QCOMPARE(target.window->columnWidth(0), 95);
        // The template has a single width for the whole matrix, so the 95 of the first column also
        // reaches the second.
        QCOMPARE(target.window->columnWidth(1), 95);
        QCOMPARE(target.window->formula(), source.window->formula());
        QCOMPARE(target.window->textFormat(), QChar('E'));
        QCOMPARE(target.window->precision(), 9);
        QCOMPARE(target.window->xStart(), 0.5);
        QCOMPARE(target.window->xEnd(), -3.0);
        QCOMPARE(target.window->yStart(), 1e-20);
        // The template writes 15 digits, so a third comes back as this shorter number.
        QCOMPARE(target.window->yEnd(), 0.333333333333333);
    }

    void restorePassesOverBrokenLines()
    {
        Window w(1, 1);
        // A width that is no number, a format of two letters and a coordinate line with one bad
        // field are each dropped as a whole, so the earlier values stay. A formula without its
        // closing tag runs to the last line.
        w.window->restore({"ColWidth\twide", "TextFormat\tfe\t3", "Coordinates\t1\tx\t2\t3",
                           "Unknown\t1", "<formula>", "cut short"});
        QCOMPARE(w.window->columnWidth(0), 120);
        QCOMPARE(w.window->textFormat(), QChar('f'));
        QCOMPARE(w.window->xStart(), 1.0);
        QCOMPARE(w.window->xEnd(), 10.0);
        QCOMPARE(w.window->formula(), QStringLiteral("cut short"));
    }

    void dataBlock_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("text");
        // Each line starts with the row index. Sixteen digits after the point make 17 significant
        // ones, enough to restore any double.
        QTest::newRow("one row")
            << 1 << 2
            << QStringLiteral(
                   "<data>\n0\t1.0000000000000000e+00\t-2.5000000000000000e+00\n</data>\n");
        QTest::newRow("no rows") << 0 << 2 << QStringLiteral("<data>\n</data>\n");
        QTest::newRow("rows without columns")
            << 2 << 0 << QStringLiteral("<data>\n0\n1\n</data>\n");
    }

    void dataBlock()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, text);
        Window w(rows, columns);
        // In the cases without rows or columns these cells do not exist. The expected text shows
        // no trace of them, so writing outside the matrix has no effect.
        w.window->setCell(0, 0, 1.0);
        w.window->setCell(0, 1, -2.5);
        QCOMPARE(w.window->saveText(), text);
    }
};

QTEST_MAIN(TestMatrixSections)
#include "tst_MatrixSections.moc"
