/*
 * Saves matrices as XML and loads them back, checking the exact text written, the values that
 * survive, and how the loader treats odd, broken or foreign input. Most tests build a matrix
 * element as a string with matrixElement(), load it with loadError() and compare the error text,
 * the warnings and the matrix left behind. One group loads the same text twice, through the fast
 * cell scanner and through the plain XML reader, and demands equal results. Others cover the undo
 * steps, change notices and view that a load affects.
 */
#include "common/AspectXml.h"
#include "common/SameBits.h"
#include "core/Project.h"
#include "matrix/MatrixView.h"
#include "matrix/future_Matrix.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QXmlStreamWriter>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Loads the element of \a xml into \a matrix; the error text, or empty.
QString loadError(const QString &xml, future::Matrix *matrix, QStringList *warnings = nullptr)
{
    // Each call uses a fresh reader over the whole text, so errors and warnings belong to this
    // load alone.
    XmlStreamReader reader(xml);
    const bool loaded = loadXml(*matrix, reader);
    // Copied whether or not the load succeeded, so a test can compare the warnings that preceded
    // an error.
    if (warnings)
        *warnings = reader.warningStrings();
    return loaded ? QString() : reader.errorString();
}

// A matrix element of 3 rows and 2 columns around \a children.
QString matrixElement(const QString &children,
                      const QString &size = QStringLiteral("columns=\"2\" rows=\"3\""))
{
    // Both values are replaced in one pass, so a percent sign followed by a digit inside the
    // children stays as it is. The size is a parameter so that tests can leave out or spoil a
    // count.
    return QStringLiteral("<matrix creation_time=\"2016-03-02 14:05:09:007\" caption_spec=\"\" "
                          "name=\"m\" %1>%2</matrix>")
        .arg(size, children);
}

} // namespace

class TestFutureMatrixXml : public QObject
{
    Q_OBJECT

private slots:
    void newPartWritesDefaults()
    {
        // Nothing is set on the part, so each value in the expected text is a default.
        const future::Matrix matrix(2, 2, QStringLiteral("m"));
        const QString xml = savedXml(matrix);
        // One digit before the point and 16 after it make 17 significant digits, enough for a
        // double to be read back exactly.
        const QString zero = QStringLiteral("0.0000000000000000e+00");
        // Cells are written column by column, so row 1 of column 0 comes before row 0 of column 1.
        // The order matters to readers that take whole columns at once.
        const QString body =
            QStringLiteral("columns=\"2\" rows=\"2\"><comment><![CDATA[]]></comment>"
                           "<formula></formula>"
                           "<display numeric_format=\"f\" displayed_digits=\"6\"/>"
                           "<coordinates x_start=\"0\" x_end=\"1\" y_start=\"0\" y_end=\"1\"/>"
                           "<cell row=\"0\" column=\"0\">%1</cell>"
                           "<cell row=\"1\" column=\"0\">%1</cell>"
                           "<cell row=\"0\" column=\"1\">%1</cell>"
                           "<cell row=\"1\" column=\"1\">%1</cell>"
                           "<column_width column=\"0\">120</column_width>"
                           "<column_width column=\"1\">120</column_width>"
                           "<row_height row=\"0\">20</row_height>"
                           "<row_height row=\"1\">20</row_height></matrix>")
                .arg(zero);
        // The comparison starts at the name because the creation time before it differs from run
        // to run.
        QVERIFY2(xml.contains(QStringLiteral(" name=\"m\" ") + body), qPrintable(xml));
    }

    void emptyMatrixWritesNoCells_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("widths");
        QTest::addColumn<bool>("heights");
        // The sections that do exist keep their sizes: three rows without columns still write row
        // heights, but no column widths.
        QTest::newRow("no columns") << 3 << 0 << false << true;
        QTest::newRow("no rows") << 0 << 2 << true << false;
    }

    void emptyMatrixWritesNoCells()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(bool, widths);
        QFETCH(bool, heights);
        const QString xml = savedXml(future::Matrix(rows, columns, QStringLiteral("m")));
        // Matching only the start of the tag finds a cell whatever its attributes, and does not
        // match column_width.
        QVERIFY(!xml.contains(QStringLiteral("<cell")));
        QCOMPARE(xml.contains(QStringLiteral("<column_width")), widths);
        QCOMPARE(xml.contains(QStringLiteral("<row_height")), heights);
    }

    void roundTripIsExact()
    {
        future::Matrix source(3, 2, QStringLiteral("source"));
        // Values that shortened or careless number formatting would lose: a fraction without a
        // finite binary form, the largest and the smallest positive double, a very small negative
        // number and an infinity.
        const double values[] = {1.0 / 3.0,
                                 -2.5e-300,
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min(),
                                 -std::numeric_limits<double>::infinity(),
                                 0.1};
        // The outer vector holds columns, so values[3] is the cell at row 0, column 1.
        QVector<QVector<double>> columns{{values[0], values[1], values[2]},
                                         {values[3], values[4], values[5]}};
        source.setCells(0, 0, columns);
        source.setComment(QStringLiteral("a comment\nover two lines"));
        // The line break, the less-than sign and the ampersand would break the XML or change if
        // they were not escaped.
        source.setFormula(QStringLiteral("sin(x)\n*cos(y) < 1 & 2"));
        source.setNumericFormat('e');
        source.setDisplayedDigits(12);
        // The last value has seven significant digits on purpose, one more than is written:
        // 0.1234567 becomes 0.123457.
        source.setCoordinates(-1.5, 1e+06, 2.5, 0.1234567);
        source.setColumnWidth(1, 77);
        source.setRowHeight(2, 33);

        const QString xml = savedXml(source);
        QVERIFY2(xml.contains(QStringLiteral("<coordinates x_start=\"-1.5\" x_end=\"1e+06\" "
                                             "y_start=\"2.5\" y_end=\"0.123457\"/>")),
                 qPrintable(xml));
        // Another size and name than the source, so that the load has to replace both.
        future::Matrix copy(5, 5, QStringLiteral("copy"));
        QCOMPARE(loadError(xml, &copy), QString());
        QCOMPARE(copy.name(), QStringLiteral("source"));
        QCOMPARE(copy.rowCount(), 3);
        QCOMPARE(copy.columnCount(), 2);
        for (int column = 0; column < 2; ++column) {
            // Goes through sameBits() because QCOMPARE compares doubles with a tolerance, which
            // could hide a lost last digit.
            for (int row = 0; row < 3; ++row)
                QVERIFY2(sameBits(copy.cell(row, column), source.cell(row, column)),
                         qPrintable(QStringLiteral("cell %1, %2").arg(row).arg(column)));
        }
        QCOMPARE(copy.comment(), source.comment());
        QCOMPARE(copy.formula(), source.formula());
        QCOMPARE(copy.numericFormat(), 'e');
        QCOMPARE(copy.displayedDigits(), 12);
        // Coordinates keep six significant digits.
        QCOMPARE(copy.xStart(), -1.5);
        QCOMPARE(copy.xEnd(), 1000000.0);
        QCOMPARE(copy.yStart(), 2.5);
        QCOMPARE(copy.yEnd(), 0.123457);
        // Never set in the source, so it must come back as the default, while column 1 has its own
        // width.
        QCOMPARE(copy.columnWidth(0), 120);
        QCOMPARE(copy.columnWidth(1), 77);
        QCOMPARE(copy.rowHeight(2), 33);
    }

    void indentingWriterKeepsTheCells()
    {
        future::Matrix source(2, 2, QStringLiteral("m"));
        // Column 0 holds 1.5 and -2, column 1 holds 3.25 and 4; the cells checked below would swap
        // values if rows and columns were mixed up.
        source.setCells(0, 0, {{1.5, -2.0}, {3.25, 4.0}});
        source.setRowHeight(1, 31);
        QString xml;
        {
            QXmlStreamWriter writer(&xml);
            // Puts line breaks and indentation between the elements, which the loader must skip
            // without taking them for content.
            writer.setAutoFormatting(true);
            // An outer element, so that the matrix is nested and indented rather than the root of
            // the text.
            writer.writeStartElement(QStringLiteral("project"));
            source.save(&writer);
            writer.writeEndElement();
        }
        future::Matrix copy(0, 0, QStringLiteral("copy"));
        XmlStreamReader reader(xml);
        // The first step reaches the project element and the second the matrix element, where
        // load() has to start.
        QVERIFY(reader.skipToNextTag() && reader.skipToNextTag());
        QVERIFY2(copy.load(&reader), qPrintable(reader.errorString()));
        QCOMPARE(copy.cell(1, 0), -2.0);
        QCOMPARE(copy.cell(0, 1), 3.25);
        QCOMPARE(copy.rowHeight(1), 31);
    }

    void sectionSizesReachTheView()
    {
        future::Matrix source(2, 2, QStringLiteral("m"));
        source.setColumnWidth(1, 80);
        source.setRowHeight(0, 35);

        // Smaller than the source: column 1 exists only once the load has resized the matrix, so
        // its width must be applied after that.
        future::Matrix target(1, 1, QStringLiteral("t"));
        auto *view = new MatrixView;
        // Matrix and view are introduced to each other in both directions before the load, so that
        // the sizes have a view to reach.
        view->setMatrix(&target);
        target.setView(view);
        QCOMPARE(loadError(savedXml(source), &target), QString());
        QCOMPARE(view->columnWidth(1), 80);
        QCOMPARE(view->rowHeight(0), 35);
        QCOMPARE(target.columnWidth(1), 80);
    }

    void cellsArriveAsOneStepWithoutNotices()
    {
        // 40 rows by 30 columns make 1200 cells, far above the limit of 20 steps checked below.
        future::Matrix source(40, 30, QStringLiteral("m"));
        QVector<QVector<double>> columns(30, QVector<double>(40, 1.5));
        source.setCells(0, 0, columns);

        Project project;
        auto *target = new future::Matrix(0, 0, QStringLiteral("t"));
        project.addChild(target);
        // Adding the part may leave steps of its own; clearing them makes the count below that of
        // the load alone.
        project.undoStack()->clear();
        QSignalSpy changes(target, &future::Matrix::dataChanged);
        QCOMPARE(loadError(savedXml(source), target), QString());
        QCOMPARE(target->cell(39, 29), 1.5);
        // No dataChanged signal may come out during a load, though each cell has changed.
        QCOMPARE(changes.count(), 0);
        // The size, the sizes' reset and attributes, and the cells: far from one per cell.
        QVERIFY2(project.undoStack()->count() < 20,
                 qPrintable(QString::number(project.undoStack()->count())));
        // Goes back through all steps and then forward again: the matrix must return to no rows,
        // and the cells must be restored although they were not written one by one.
        while (project.undoStack()->canUndo())
            project.undoStack()->undo();
        QCOMPARE(target->rowCount(), 0);
        while (project.undoStack()->canRedo())
            project.undoStack()->redo();
        QCOMPARE(target->cell(39, 29), 1.5);
    }

    void readerIsLenient()
    {
        future::Matrix matrix(0, 0, QStringLiteral("m"));
        QStringList warnings;
        // The element mixes swapped attributes, an unknown element with a child, indices outside
        // the 3 by 2 matrix, a repeated display element, too many digits and a cell written twice.
        // None of this may stop the load.
        const QString xml = matrixElement(QStringLiteral(
            "<cell column=\"1\" row=\"2\">5</cell><foo><bar/></foo>"
            "<cell row=\"7\" column=\"0\">9</cell>"
            "<display numeric_format=\"g\" displayed_digits=\"3\"/>"
            "<display numeric_format=\"E\" displayed_digits=\"400\"/>"
            "<coordinates x_start=\"2.5\" x_end=\"1e+06\" y_start=\"-0\" y_end=\"3\"/>"
            "<cell row=\"0\" column=\"0\">1</cell><cell row=\"0\" column=\"0\">2</cell>"
            "<row_height row=\"9\">5</row_height>"));
        QCOMPARE(loadError(xml, &matrix, &warnings), QString());
        // Only foo is reported: its child bar is skipped along with it, and the cell in row 7 and
        // the height of row 9 are dropped silently.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("unknown element 'foo'")),
                 qPrintable(warnings.first()));
        QCOMPARE(matrix.cell(2, 1), 5.0);
        // The later of two values for a cell wins, 2 over 1.
        QCOMPARE(matrix.cell(0, 0), 2.0);
        // The second display element replaces the first, and its 400 digits are cut down to the
        // maximum rather than refused.
        QCOMPARE(matrix.numericFormat(), 'E');
        QCOMPARE(matrix.displayedDigits(), int(future::Matrix::MaxDisplayedDigits));
        QCOMPARE(matrix.xStart(), 2.5);
        QCOMPARE(matrix.xEnd(), 1000000.0);
    }

    void negativeCountLeavesEmptyMatrix()
    {
        future::Matrix matrix(2, 2, QStringLiteral("m"));
        // Only the row count is negative, yet both counts must end at 0. The cell then lies
        // outside the matrix and is ignored without an error.
        const QString xml = matrixElement(QStringLiteral("<cell row=\"0\" column=\"0\">1</cell>"),
                                          QStringLiteral("columns=\"2\" rows=\"-3\""));
        QCOMPARE(loadError(xml, &matrix), QString());
        QCOMPARE(matrix.rowCount(), 0);
        QCOMPARE(matrix.columnCount(), 0);
    }

    // The writer's cells are read ahead of the XML reader; a document type declaration makes
    // the scanner leave the whole document to the XML reader, on the same lines and columns.
    void cellsReadAheadLoadAsTheXmlReaderLoadsThem_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("size");
        const QString small = QStringLiteral("columns=\"2\" rows=\"3\"");
        const QString cell = QStringLiteral("<cell row=\"%1\" column=\"%2\">%3</cell>");
        // These three cells take 54, 40 and 33 characters, 127 together, so the 10000 repeats
        // further down make 1 270 000 and cross the boundary of a block.
        const QString cells = cell.arg(0).arg(0).arg("1.5000000000000000e+00")
                              + cell.arg(2).arg(1).arg("-2.5e-01") + cell.arg(1).arg(0).arg("7");
        QTest::newRow("the writer's cells") << cells << small;
        // Swapped attributes, a leading space and "inf" differ from what the writer puts out. The
        // writer's cells follow them again, so reading must carry on correctly after the
        // exception.
        QTest::newRow("other spellings among them")
            << cells + "<cell column=\"1\" row=\"0\">4</cell>" + cell.arg(1).arg(1).arg(" 5")
                   + cell.arg(0).arg(1).arg("inf") + cells
            << small;
        // In a matrix of 3 rows and 2 columns, row 3, column 2 and row -1 are each just outside.
        QTest::newRow("cells outside the matrix")
            << cells + cell.arg(3).arg(0).arg("9") + cell.arg(0).arg(2).arg("9")
                   + cell.arg(-1).arg(0).arg("9") + cells
            << small;
        // The error text holds a line and a column, so the line feed shows whether the position is
        // still right after cells that were read ahead.
        QTest::newRow("an error after the cells")
            << cells + "\n" + cells + cell.arg(0).arg(0).arg("abc") << small;
        QTest::newRow("an error after line feeds")
            << cells + "\n \n" + cell.arg(0).arg(0).arg("abc") << small;
        // One warning lies between runs of cells and one after the last, so that both positions
        // are compared.
        QTest::newRow("a warning after the cells")
            << cells + "<unknown/>" + cells + "<unknown/>" << small;
        // A text is read in blocks of about a million characters; runs go on across them.
        QTest::newRow("cells across the blocks of a long text") << cells.repeated(10000) << small;
        // Values next to the shape the scanner takes, each between the writer's cells.
        for (const char *value :
             {"1.", "1.e5", ".5", "-.5", "-", "+1", "00012", "1e", "1e+", "1.5.3", "1e5e5", "0x10",
              "0.0000000000000000e+00", "-0", "0e400", "1e-400", "4.9e-324", "1e400", "-inf"})
            QTest::newRow(value) << cells + cell.arg(1).arg(1).arg(value) + cells << small;
        // Indices next to the longest that the scanner takes, nine digits.
        for (const char *index :
             {"01", "000000001", "999999999", "0000000001", "1000000000", "99999999999", "1x"})
            QTest::newRow(index) << cells + cell.arg(index).arg(index).arg(3) + cells << small;

        // Columns long enough for runs of their own, each whole one taken as it is.
        const QString tall = QStringLiteral("columns=\"3\" rows=\"100\"");
        // Writes rows first to last, both included, of one column. A cell holds half its row plus
        // the column, so row 2 of column 1 holds 2; a shift marks a second writing of the same
        // cell.
        const auto column = [&cell](int index, int first, int last, double shift = 0) {
            QString cells;
            for (int row = first; row <= last; ++row)
                cells += cell.arg(row).arg(index).arg(row * 0.5 + index + shift);
            return cells;
        };
        // The opposite order to the writer's: the column changes with each cell, so no run within
        // one column ever forms.
        QString byRows;
        for (int row = 0; row < 100; ++row) {
            for (int index = 0; index < 3; ++index)
                byRows += cell.arg(row).arg(index).arg(row + index);
        }
        QTest::newRow("whole columns")
            << column(0, 0, 99) + column(1, 0, 99) + column(2, 0, 99) << tall;
        // The second writing must win: row 0 of column 1 is first 1 and then 1001.
        QTest::newRow("a whole column written again")
            << column(1, 0, 99) + column(0, 0, 99) + column(1, 0, 99, 1000) << tall;
        // Rows 10 to 12 of column 0 change after the column was complete, row 10 from 5 to 1005;
        // the earlier whole column must not overwrite them.
        QTest::newRow("cells of a whole column written after it")
            << column(0, 0, 99) + column(1, 0, 2) + column(0, 10, 12, 1000) << tall;
        // Row 99 of column 0 is missing, so a run of 99 cells must not pass for the whole column.
        QTest::newRow("a column short of its last row")
            << column(0, 0, 98) + column(1, 0, 99) << tall;
        // Has 99 cells as well, but starts at row 1; taken from row 0, each value would land one
        // row too high.
        QTest::newRow("a column from its second row")
            << column(0, 1, 99) + column(1, 0, 99) << tall;
        // All 100 cells are there, but row 50 comes first: the number of cells alone does not make
        // a column that can be taken as it is.
        QTest::newRow("a column with rows out of order")
            << column(0, 50, 99) + column(0, 0, 49) + column(2, 0, 99) << tall;
        QTest::newRow("a few cells of one column before another")
            << column(2, 0, 2) + column(0, 0, 99) + column(1, 0, 99) << tall;
        // Rows 100 to 120 do not exist and must be dropped without spilling into column 2, which
        // follows.
        QTest::newRow("a column longer than the matrix")
            << column(1, 0, 120) + column(2, 0, 99) << tall;
        QTest::newRow("cells written row by row") << byRows << tall;
        // 200 repeats of 300 cells with at least 33 characters each give 1 980 000 or more, so
        // block boundaries fall inside columns.
        QTest::newRow("whole columns across the blocks of a long text")
            << (column(0, 0, 99) + column(1, 0, 99) + column(2, 0, 99)).repeated(200) << tall;
    }

    void cellsReadAheadLoadAsTheXmlReaderLoadsThem()
    {
        QFETCH(QString, children);
        QFETCH(QString, size);
        const QString xml = matrixElement(children, size);
        future::Matrix scanned(0, 0, QStringLiteral("s"));
        QStringList scannedWarnings;
        // The line feed in front takes the place of the document type line in the other text, so
        // that positions in errors and warnings agree.
        const QString scannedError = loadError(QLatin1Char('\n') + xml, &scanned, &scannedWarnings);
        future::Matrix parsed(0, 0, QStringLiteral("p"));
        QStringList parsedWarnings;
        const QString parsedError =
            loadError(QStringLiteral("<!DOCTYPE matrix>\n") + xml, &parsed, &parsedWarnings);
        // Both texts must fail alike or not at all; rows with valid cells compare two empty
        // strings here.
        QCOMPARE(scannedError, parsedError);
        QCOMPARE(scannedWarnings, parsedWarnings);
        QCOMPARE(scanned.rowCount(), parsed.rowCount());
        QCOMPARE(scanned.columnCount(), parsed.columnCount());
        // Also reached after a failed load, so the cells read before an error must be the same on
        // both ways.
        for (int column = 0; column < parsed.columnCount(); ++column)
            QCOMPARE(scanned.columnCells(column, 0, parsed.rowCount() - 1),
                     parsed.columnCells(column, 0, parsed.rowCount() - 1));
    }

    void loadErrors_data()
    {
        // The error column holds a part of the message, because the reader adds the position
        // around it.
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("error");
        QTest::newRow("other element")
            << QStringLiteral("<column name=\"m\"/>") << QStringLiteral("no matrix element found");
        QTest::newRow("no row count") << matrixElement(QString(), QStringLiteral("columns=\"2\""))
                                      << QStringLiteral("invalid row or column count");
        QTest::newRow("column count not a number")
            << matrixElement(QString(), QStringLiteral("columns=\"two\" rows=\"3\""))
            << QStringLiteral("invalid row or column count");
        // Each count fits an int, but their product is 4 000 000 000 000 000 000 cells, and at 8
        // bytes each even a 64-bit byte count would overflow. The load must refuse the size before
        // it allocates.
        QTest::newRow("too large to allocate")
            << matrixElement(QString(),
                             QStringLiteral("columns=\"2000000000\" rows=\"2000000000\""))
            << QStringLiteral("a matrix of 2000000000 rows and 2000000000 columns is too large");
        // The attribute must be exactly one character: two are refused here and none in the next
        // row.
        QTest::newRow("two format characters")
            << matrixElement(
                   QStringLiteral("<display numeric_format=\"fe\" displayed_digits=\"6\"/>"))
            << QStringLiteral("invalid or missing numeric format");
        QTest::newRow("empty format") << matrixElement(
            QStringLiteral("<display numeric_format=\"\" displayed_digits=\"6\"/>"))
                                      << QStringLiteral("invalid or missing numeric format");
        QTest::newRow("no digits")
            << matrixElement(QStringLiteral("<display numeric_format=\"f\"/>"))
            << QStringLiteral("invalid or missing number of displayed digits");
        // Each of the four coordinate rows spoils one attribute and leaves the ones before it
        // valid, so the message must name that one.
        QTest::newRow("x start") << matrixElement(
            QStringLiteral("<coordinates x_end=\"1\" y_start=\"0\" y_end=\"1\"/>"))
                                 << QStringLiteral("invalid x start value");
        QTest::newRow("x end") << matrixElement(
            QStringLiteral("<coordinates x_start=\"0\" x_end=\"a\" y_start=\"0\" y_end=\"1\"/>"))
                               << QStringLiteral("invalid x end value");
        QTest::newRow("y start") << matrixElement(
            QStringLiteral("<coordinates x_start=\"0\" x_end=\"1\" y_end=\"1\"/>"))
                                 << QStringLiteral("invalid y start value");
        // A decimal comma is not accepted, whatever the locale.
        QTest::newRow("y end") << matrixElement(
            QStringLiteral("<coordinates x_start=\"0\" x_end=\"1\" y_start=\"0\" y_end=\"1,5\"/>"))
                               << QStringLiteral("invalid y end value");
        QTest::newRow("cell row") << matrixElement(QStringLiteral("<cell column=\"0\">1</cell>"))
                                  << QStringLiteral("invalid or missing row index");
        QTest::newRow("cell column")
            << matrixElement(QStringLiteral("<cell row=\"0\" column=\"x\">1</cell>"))
            << QStringLiteral("invalid or missing column index");
        // An empty cell is an error and not a zero.
        QTest::newRow("cell value")
            << matrixElement(QStringLiteral("<cell row=\"0\" column=\"0\"></cell>"))
            << QStringLiteral("invalid cell value");
        QTest::newRow("row height index")
            << matrixElement(QStringLiteral("<row_height>20</row_height>"))
            << QStringLiteral("invalid or missing row index");
        // Section sizes are whole numbers, so a fraction is refused rather than rounded.
        QTest::newRow("row height")
            << matrixElement(QStringLiteral("<row_height row=\"0\">2.5</row_height>"))
            << QStringLiteral("invalid row height");
        QTest::newRow("column width index")
            << matrixElement(QStringLiteral("<column_width column=\"-\">20</column_width>"))
            << QStringLiteral("invalid or missing column index");
        QTest::newRow("column width")
            << matrixElement(QStringLiteral("<column_width column=\"0\">wide</column_width>"))
            << QStringLiteral("invalid column width");
        // The opening tag takes 38 characters and the cell 33, so the text ends at column 71, the
        // position in the message.
        QTest::newRow("cut short")
            << QStringLiteral(
                   "<matrix name=\"m\" columns=\"1\" rows=\"1\"><cell row=\"0\" column=\"0\">1</cell>")
            << QStringLiteral(
                   "XML reader error: line 1, column 71: Premature end of document. (loading failed)");
    }

    void loadErrors()
    {
        QFETCH(QString, xml);
        QFETCH(QString, error);
        // The matrix starts with one row and one column; only the message is checked here, what
        // stays in the matrix is tested below.
        future::Matrix matrix(1, 1, QStringLiteral("m"));
        const QString message = loadError(xml, &matrix);
        QVERIFY2(message.contains(error), qPrintable(message));
    }

    void failureKeepsWhatWasRead()
    {
        future::Matrix matrix(0, 0, QStringLiteral("m"));
        // The x start is valid and the x end is not, so the load stops in the middle of the
        // coordinates and never reaches the second cell.
        const QString xml = matrixElement(QStringLiteral(
            "<cell row=\"0\" column=\"0\">4</cell><coordinates x_start=\"7\" x_end=\"b\"/>"
            "<cell row=\"1\" column=\"0\">5</cell>"));
        QVERIFY(!loadError(xml, &matrix).isEmpty());
        // There is no rollback: the size, the first cell and the x start stay as read, while the
        // cell after the error keeps its 0.
        QCOMPARE(matrix.rowCount(), 3);
        QCOMPARE(matrix.cell(0, 0), 4.0);
        QCOMPARE(matrix.cell(1, 0), 0.0);
        QCOMPARE(matrix.xStart(), 7.0);
        // The hold on change notices is gone.
        QSignalSpy changes(&matrix, &future::Matrix::dataChanged);
        // A load that gives up early must still release the hold, or this change would go
        // unreported. One cell set means one notice.
        matrix.setCell(2, 1, 3.0);
        QCOMPARE(changes.count(), 1);
    }

    void wrongElementChangesNothing()
    {
        // Size, cell and formula are all given values of their own, so any reset before the
        // element's name is checked would show.
        future::Matrix matrix(2, 3, QStringLiteral("m"));
        matrix.setCell(1, 2, 8.0);
        matrix.setFormula(QStringLiteral("x"));
        QVERIFY(!loadError(QStringLiteral("<table/>"), &matrix).isEmpty());
        QCOMPARE(matrix.rowCount(), 2);
        QCOMPARE(matrix.cell(1, 2), 8.0);
        QCOMPARE(matrix.formula(), QStringLiteral("x"));
    }
};

// Supplies main() with an application object, which the test that creates a MatrixView needs. The
// moc output has to be included after it because the Q_OBJECT class is declared in a source file
// and not in a header.
QTEST_MAIN(TestFutureMatrixXml)
#include "tst_future_MatrixXml.moc"
