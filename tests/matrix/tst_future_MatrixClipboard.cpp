/*
 * Checks how matrix cells travel through the clipboard as text, and how cutting, pasting and other
 * edits change the cells and the undo stack. Copied cells are joined by tabs and rows by line
 * breaks, in the matrix's numeric format and the default locale; pasting parses such text back and
 * may enlarge the matrix. The tests share the application's clipboard and the default locale, so
 * each paste test sets the text it needs or copies it first, and the locale is reset before each
 * test. The last test drives the same commands through the window instead of the part.
 */
#include "common/MatrixInProject.h"
#include "common/SameBits.h"
#include "matrix/Matrix.h"
#include "scripting/MuParserScripting.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QtTest>

#include <limits>

namespace {

// The X server's clipboard is shared by the tests that run beside this one: this test keeps a
// clipboard of its own, in memory, on the minimal platform.
const bool ownClipboard = qputenv("QT_QPA_PLATFORM", "minimal");

using Rect = MatrixInProject::Rect;
using Rows = QVector<QVector<double>>;

// The outer vector holds rows, so cell (0, 1) is 2 and cell (1, 0) is 3.
const Rows twoByTwo{{1, 2}, {3, 4}};

} // namespace

class TestFutureMatrixClipboard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each of its data rows. Without it, the
    // German locale set by one test would change the decimal points that later ones expect.
    void init() { QLocale::setDefault(QLocale::c()); }

    void copyWritesTheSelection_data()
    {
        QTest::addColumn<Rows>("cells");
        QTest::addColumn<char>("format");
        QTest::addColumn<QVector<Rect>>("selection");
        QTest::addColumn<QString>("text");
        QTest::newRow("two rows") << twoByTwo << 'f' << QVector<Rect>{{0, 0, 1, 1}}
                                  << QStringLiteral("1.0000000000000000\t2.0000000000000000\n"
                                                    "3.0000000000000000\t4.0000000000000000");
        // A rectangle is given as first row, first column, last row, last column. Columns 0 and 2
        // are selected here, and the unselected column 1 still gets its place as an empty field
        // between two tabs, which keeps 3 in its column.
        QTest::newRow("gap in a row")
            << Rows{{1, 2, 3}} << 'f' << QVector<Rect>{{0, 0, 0, 0}, {0, 2, 0, 2}}
            << QStringLiteral("1.0000000000000000\t\t3.0000000000000000");
        QTest::newRow("exponent format") << Rows{{-0.5}} << 'e' << QVector<Rect>{{0, 0, 0, 0}}
                                         << QStringLiteral("-5.0000000000000000e-01");
        // Sixteen places after the point would write 0.
        QTest::newRow("too small for sixteen places")
            << Rows{{1e-20}} << 'f' << QVector<Rect>{{0, 0, 0, 0}}
            << QStringLiteral("0.00000000000000000001");
    }

    void copyWritesTheSelection()
    {
        QFETCH(Rows, cells);
        QFETCH(char, format);
        QFETCH(QVector<Rect>, selection);
        QFETCH(QString, text);
        // The matrix takes its size from the data, so a data row needs at least one row of cells
        // for first() to be valid.
        MatrixInProject m(cells.size(), cells.first().size());
        m.fill(cells);
        m.matrix->setNumericFormat(format);
        m.select(selection);
        m.matrix->copySelection();
        QCOMPARE(QApplication::clipboard()->text(), text);
    }

    void copyAndPasteBringBackEveryBit_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("format");
        QTest::addColumn<QString>("copied");
        QTest::newRow("C") << QLocale::c() << 'f' << QStringLiteral("1234.5000000000000000\t");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << 'f'
                                << QStringLiteral("1.234,5000000000000000\t");
        // The general format writes no padding zeros, so 1234.5 stays short, but the locale's
        // group separator is still there.
        QTest::newRow("English, general format") << QLocale(QLocale::English, QLocale::UnitedStates)
                                                 << 'g' << QStringLiteral("1,234.5\t");
    }

    void copyAndPasteBringBackEveryBit()
    {
        QFETCH(QLocale, locale);
        QFETCH(char, format);
        QFETCH(QString, copied);
        QLocale::setDefault(locale);
        // These values are hard to carry as text: a third has no finite decimal form, 1e-20
        // vanishes at sixteen decimal places, and denorm_min is the smallest positive double.
        const Rows cells{{1234.5, 1.0 / 3.0, -1e-20},
                         {1e300, std::numeric_limits<double>::denorm_min(), 0.1}};
        MatrixInProject source(2, 3);
        source.fill(cells);
        source.matrix->setNumericFormat(format);
        source.matrix->selectAll();
        source.matrix->copySelection();
        // Only the first field is compared as text, to prove that the locale and format were used.
        // The other values are judged by what comes back from the paste.
        QVERIFY2(QApplication::clipboard()->text().startsWith(copied),
                 qPrintable(QApplication::clipboard()->text()));

        // The target starts with a single cell, so the paste also has to enlarge it to the two
        // rows and three columns of the source.
        MatrixInProject target(1, 1);
        target.matrix->pasteIntoSelection();
        QCOMPARE(target.matrix->rowCount(), 2);
        QCOMPARE(target.matrix->columnCount(), 3);
        // Bits are compared because QCOMPARE treats doubles as equal when they are merely close,
        // which would hide a lost last digit.
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column)
                QVERIFY2(sameBits(target.matrix->cell(row, column), cells[row][column]),
                         qPrintable(QApplication::clipboard()->text()));
        }
    }

    void pasteReadsTheLocaleThenC()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MatrixInProject m(2, 3);
        m.fill({{7, 7, 7}, {7, 7, 7}});
        m.select({{0, 0, 1, 2}});
        // In German "1,5" is 1.5 and "1.234,5" is 1234.5. "2.5" is no German number, as a group
        // needs three digits, so it is read by the C rules as 2.5. "none" and the empty field
        // leave their cells at 7.
        QApplication::clipboard()->setText(QStringLiteral("1,5\t2.5\t1.234,5\nnone\t\t-3"));
        m.matrix->pasteIntoSelection();
        // Text that is no number in either leaves the cell as it was.
        QCOMPARE(m.cells(), QStringLiteral("1.5 2.5 1234.5; 7 7 -3"));
        // The six fields, read or skipped, make one undo step together.
        QCOMPARE(m.stack()->count(), 1);
    }

    void pasteGrowsFromTheCurrentCell()
    {
        MatrixInProject m(3, 3);
        m.fill({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
        m.view->goToCell(2, 2);
        // Clearing the selection leaves the current cell at (2, 2), so the paste has a starting
        // point but no selected block to limit it.
        m.table()->selectionModel()->clearSelection();
        QApplication::clipboard()->setText(QStringLiteral("5\t6\r\n7\t8"));
        m.matrix->pasteIntoSelection();
        // Two rows and two columns starting at index 2 need 2 + 2 = 4 of each, so the 3 x 3 matrix
        // grows to 4 x 4. New cells outside the pasted block are 0.
        QCOMPARE(m.cells(), QStringLiteral("1 1 1 0; 1 1 1 0; 1 1 5 6; 0 0 7 8"));
        // QRect takes column, row, width and height, unlike the row-first rectangles used for
        // selecting. The pasted block ends up selected.
        QCOMPARE(m.view->selectedCellRects(), QVector<QRect>{QRect(2, 2, 2, 2)});
        // Growing and filling count as a single step, so one undo restores both the old size and
        // the old values.
        QCOMPARE(m.stack()->count(), 1);
        m.stack()->undo();
        QCOMPARE(m.cells(), QStringLiteral("1 1 1; 1 1 1; 1 1 1"));
    }

    void pasteFillsItsTarget_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<Rect>("selection");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cells");
        QTest::newRow("trailing line break adds no row")
            << 1 << 1 << Rect{0, 0, 0, 0} << QStringLiteral("1\t2\n") << QStringLiteral("1 2");
        // A selection of more than one cell limits the paste: of the 3 x 3 text just the top left
        // 2 x 2 part lands, from cell (1, 1) on. The single selected cell in the other rows sets
        // no such limit.
        QTest::newRow("selected block keeps its size")
            << 3 << 3 << Rect{1, 1, 2, 2} << QStringLiteral("1\t2\t3\n4\t5\t6\n7\t8\t9")
            << QStringLiteral("0 0 0; 0 1 2; 0 4 5");
        // The two blanks in "1  2" count as one separator; otherwise an empty field would push 2
        // into a third column.
        QTest::newRow("blanks separate where no tab does")
            << 1 << 1 << Rect{0, 0, 0, 0} << QStringLiteral("1  2\n3 4\n")
            << QStringLiteral("1 2; 3 4");
    }

    void pasteFillsItsTarget()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(Rect, selection);
        QFETCH(QString, text);
        QFETCH(QString, cells);
        MatrixInProject m(rows, columns);
        m.select({selection});
        QApplication::clipboard()->setText(text);
        m.matrix->pasteIntoSelection();
        QCOMPARE(m.cells(), cells);
    }

    void pasteIntoEmptyMatrixDoesNothing()
    {
        // With no rows there is no cell to start from. The text "1" must neither create a row nor
        // leave an empty step on the undo stack.
        MatrixInProject m(0, 3);
        m.stack()->clear();
        QApplication::clipboard()->setText(QStringLiteral("1"));
        m.matrix->pasteIntoSelection();
        QCOMPARE(m.matrix->rowCount(), 0);
        QCOMPARE(m.stack()->count(), 0);
    }

    void cutIsOneStep()
    {
        MatrixInProject m(2, 2);
        m.fill(twoByTwo);
        // Column 1 is selected over both rows, so the copied text is one value per line with no
        // tab and no closing line break.
        m.select({{0, 1, 1, 1}});
        m.matrix->cutSelection();
        QCOMPARE(m.cells(), QStringLiteral("1 0; 3 0"));
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("2.0000000000000000\n4.0000000000000000"));
        QCOMPARE(m.stack()->count(), 1);
        QCOMPARE(m.stack()->text(0), QStringLiteral("M: cut selected cell(s)"));
        m.stack()->undo();
        QCOMPARE(m.cells(), QStringLiteral("1 2; 3 4"));
    }

    // The window's editing slots are the part's commands; its cut is two undo steps.
    void windowEditingReachesThePart()
    {
        Project project;
        auto *window = new Matrix(new MuParserScripting(nullptr), 2, 3, QStringLiteral("W"));
        project.addChild(window->matrix());
        // The inner lists are columns here, unlike the rows used elsewhere in these tests: {1, 4}
        // fills column 0, and reading by rows gives 1 2 3, then 4 5 6.
        window->matrix()->setCells(0, 0, {{1, 4}, {2, 5}, {3, 6}});
        project.undoStack()->clear();
        // The size is asked anew at each call, so the same function serves after rows and columns
        // have come or gone. The result is one flat list, row after row.
        const auto cells = [window] {
            QVector<double> values;
            for (int row = 0; row < window->numRows(); ++row)
                values += window->matrix()->rowCells(row, 0, window->numCols() - 1);
            return values;
        };

        window->setCellsSelected(0, 0, 1, 0);
        window->cutSelection();
        QCOMPARE(cells(), QVector<double>({0, 2, 3, 0, 5, 6}));
        // Copying and clearing the two cells has added a single step.
        QCOMPARE(project.undoStack()->count(), 1);
        window->goToCell(0, 1);
        // The clipboard still holds 1 and 4 from the cut. They replace 2 and 5 in column 1, the
        // column made current just before.
        window->pasteSelection();
        QCOMPARE(cells(), QVector<double>({0, 1, 3, 0, 4, 6}));
        // The new column goes in front of the current column 1 and holds zeros, which moves 1 and
        // 4 to column 2.
        window->insertColumn();
        QCOMPARE(cells(), QVector<double>({0, 0, 1, 3, 0, 0, 4, 6}));
        window->goToCell(1, 0);
        // The row and column removals act on the current cell's row and column. Row 1 goes first,
        // leaving 0 0 1 3, and then column 3, leaving 0 0 1.
        window->deleteSelectedRows();
        QCOMPARE(window->numRows(), 1);
        window->goToCell(0, 3);
        window->deleteSelectedColumns();
        QCOMPARE(cells(), QVector<double>({0, 0, 1}));
        window->selectAll();
        window->copySelection();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("0.0000000000000000\t0.0000000000000000\t1.0000000000000000"));
        window->clearSelection();
        QCOMPARE(cells(), QVector<double>({0, 0, 0}));
        window->insertRow();
        QCOMPARE(window->numRows(), 2);
        // Seven steps match the edits made: cut, paste, column insertion, row removal, column
        // removal, clearing and row insertion. Moving, selecting and copying add none.
        QCOMPARE(project.undoStack()->count(), 7);
    }
};

QTEST_MAIN(TestFutureMatrixClipboard)
#include "tst_future_MatrixClipboard.moc"
