/*
 * Drives a future::Matrix part through its public methods and checks cells, section sizes, emitted
 * signals and undo steps against written-out results. Many of the tests place the part in a
 * project, write known values with fill(), attach a signal log, make a change, then compare
 * dump(), the log and the undo stack. The log is attached after the fill so that it holds just the
 * signals of the change under test. Undo and redo are then run on the same part, since a step has
 * to restore its state and announce it again. Tests with a _data() partner run once for each row
 * of that table.
 */
#include "core/ActionManager.h"
#include "core/Project.h"
#include "matrix/MatrixView.h"
#include "matrix/future_Matrix.h"

#include <QAction>
#include <QIcon>
#include <QPointer>
#include <QUndoStack>
#include <QWidget>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace {

using Rows = QVector<QVector<double>>;

// Records the part's own signals as "signal(arguments)" lines, in order.
class MatrixSignalLog : public QObject
{
public:
    // The log is the context object of the connections, so they end when it is destroyed, and it
    // can be a local variable that dies before the matrix. No Q_OBJECT is needed, because the
    // receivers are lambdas and not slots of this class.
    explicit MatrixSignalLog(future::Matrix *matrix)
    {
        using M = future::Matrix;
        // Builds a handler for the signals that carry two ints. The inner lambda keeps just the
        // pointer to the name, which is enough because the callers pass string literals, and these
        // live as long as the program.
        const auto two = [this](const char *signal) {
            return [this, signal](int a, int b) {
                log << QStringLiteral("%1(%2,%3)").arg(QLatin1String(signal)).arg(a).arg(b);
            };
        };
        // The two numbers are the first section and the count, not first and last: removing
        // columns 1 and 2 is logged as "columnsAboutToBeRemoved(1,2)", and adding two rows after
        // row 1 as "rowsInserted(2,2)".
        connect(matrix, &M::columnsAboutToBeInserted, this, two("columnsAboutToBeInserted"));
        connect(matrix, &M::columnsInserted, this, two("columnsInserted"));
        connect(matrix, &M::columnsAboutToBeRemoved, this, two("columnsAboutToBeRemoved"));
        connect(matrix, &M::columnsRemoved, this, two("columnsRemoved"));
        connect(matrix, &M::rowsAboutToBeInserted, this, two("rowsAboutToBeInserted"));
        connect(matrix, &M::rowsInserted, this, two("rowsInserted"));
        connect(matrix, &M::rowsAboutToBeRemoved, this, two("rowsAboutToBeRemoved"));
        connect(matrix, &M::rowsRemoved, this, two("rowsRemoved"));
        // Unlike the section signals, this one carries inclusive corners in the order top, left,
        // bottom, right. A change of a whole 2 x 3 matrix is logged as "dataChanged(0,0,1,2)".
        connect(matrix, &M::dataChanged, this, [this](int top, int left, int bottom, int right) {
            log << QStringLiteral("dataChanged(%1,%2,%3,%4)")
                       .arg(top)
                       .arg(left)
                       .arg(bottom)
                       .arg(right);
        });
        connect(matrix, &M::coordinatesChanged, this,
                [this] { log << QStringLiteral("coordinatesChanged"); });
        connect(matrix, &M::formulaChanged, this,
                [this] { log << QStringLiteral("formulaChanged"); });
        connect(matrix, &M::formatChanged, this,
                [this] { log << QStringLiteral("formatChanged"); });
    }

    // Returns the lines so far and leaves the log empty, so that the next comparison sees only
    // what came after this call. Reading the log field directly keeps the lines.
    QStringList take() { return std::exchange(log, {}); }

    QStringList log;
};

// The cells row by row, "1 2 3; 4 5 6", so that a failing comparison shows the matrix.
QString dump(const future::Matrix &matrix)
{
    // QString::number() writes at most six significant digits here, so values that differ only
    // beyond that look the same, and NaN payloads are lost. Tests that need exact equality use
    // sameBits() on the cells.
    QStringList rows;
    for (int row = 0; row < matrix.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < matrix.columnCount(); ++column)
            cells << QString::number(matrix.cell(row, column));
        rows << cells.join(QLatin1Char(' '));
    }
    return rows.join(QStringLiteral("; "));
}

// Writes row-major values from the top left corner.
void fill(future::Matrix &matrix, const Rows &rows)
{
    // setCells() takes a list of columns, so the rows are turned over first: {{1, 2, 3}, {4, 5,
    // 6}} becomes {1, 4}, {2, 5}, {3, 6}. There must be at least one row, and no row may be longer
    // than the first, because the first row sets how many columns exist to append to.
    Rows columns(rows.first().size());
    for (const QVector<double> &row : rows) {
        for (int column = 0; column < row.size(); ++column)
            columns[column].append(row[column]);
    }
    matrix.setCells(0, 0, columns);
}

// A filled part in a project, with the undo stack counted from after its insertion.
struct InProject {
    // The cells are still zero after construction; a test that wants values calls fill(). In a
    // project that call is an undo step of its own, so tests that look at command(0) or at an
    // exact count either clear the stack after filling or do not fill before the change.
    InProject(int rows, int columns, const QString &name = QStringLiteral("M"))
        : matrix(new future::Matrix(rows, columns, name))
    {
        project.addChild(matrix);
        stack->clear();
    }

    // Must stay declared before stack, whose initializer calls project.undoStack(). Members are
    // initialized in the order of declaration, so moving it down would use the project before it
    // is constructed.
    Project project;
    future::Matrix *matrix;
    QUndoStack *stack = project.undoStack();
};

// Collects the widths through the public getter, one entry for each current column, so a
// comparison checks the number of columns along with their widths.
QList<int> columnWidths(const future::Matrix &matrix)
{
    QList<int> widths;
    for (int column = 0; column < matrix.columnCount(); ++column)
        widths << matrix.columnWidth(column);
    return widths;
}

QList<int> rowHeights(const future::Matrix &matrix)
{
    QList<int> heights;
    for (int row = 0; row < matrix.rowCount(); ++row)
        heights << matrix.rowHeight(row);
    return heights;
}

// Compares representations and not values: NaN is unequal to itself under ==, while -0.0 == 0.0 is
// true, so == would reject a correctly restored NaN and accept a lost sign. The sizes are compared
// first, so memcmp() never reads past the shorter vector.
bool sameBits(const QVector<double> &a, const QVector<double> &b)
{
    return a.size() == b.size()
           && std::memcmp(a.constData(), b.constData(), a.size() * sizeof(double)) == 0;
}

using Change = std::function<void(future::Matrix &)>;

} // namespace

// Makes the function type known to QVariant, which addColumn<Change>() and QFETCH rely on. The
// macro specializes a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestFutureMatrix : public QObject
{
    Q_OBJECT

private slots:
    void newPartHasDefaults()
    {
        future::Matrix matrix(3, 2, QStringLiteral("M"));
        QCOMPARE(matrix.rowCount(), 3);
        QCOMPARE(matrix.columnCount(), 2);
        QCOMPARE(dump(matrix), QStringLiteral("0 0; 0 0; 0 0"));
        // The arguments are the column, the first row and the last row, both ends included: 0 to 2
        // gives three cells.
        QCOMPARE(matrix.columnCells(0, 0, 2), QVector<double>({0, 0, 0}));
        QCOMPARE(columnWidths(matrix), QList<int>({120, 120}));
        QCOMPARE(rowHeights(matrix), QList<int>({20, 20, 20}));
        QCOMPARE(matrix.numericFormat(), 'f');
        QCOMPARE(matrix.displayedDigits(), 6);
        QCOMPARE(matrix.xStart(), 0.0);
        QCOMPARE(matrix.xEnd(), 1.0);
        QCOMPARE(matrix.yStart(), 0.0);
        QCOMPARE(matrix.yEnd(), 1.0);
        QVERIFY(matrix.formula().isEmpty());
        QVERIFY(!matrix.view());

        // Row 5 does not exist in a part of three rows. The read gives zero, and text() formats
        // that zero with the default format 'f' and six digits.
        QCOMPARE(matrix.cell(5, 0), 0.0);
        QCOMPARE(matrix.text(5, 0), QStringLiteral("0.000000"));
        QCOMPARE(matrix.icon().availableSizes(),
                 QList<QSize>({QSize(16, 16), QSize(24, 24), QSize(32, 32)}));
    }

    void refusedChangesLeaveNoStep_data()
    {
        // The changes run on a part of 3 rows and 2 columns, so valid cells have rows 0 to 2 and
        // columns 0 to 1. An insertion may also name the position just after the last section,
        // which is 3 for rows and 2 for columns.
        QTest::addColumn<Change>("change");
        using M = future::Matrix;
        QTest::newRow("same size") << Change([](M &m) { m.setDimensions(3, 2); });
        QTest::newRow("negative rows") << Change([](M &m) { m.setDimensions(-1, 2); });
        QTest::newRow("negative columns") << Change([](M &m) { m.setDimensions(3, -1); });
        QTest::newRow("too many rows") << Change([](M &m) { m.setDimensions(M::MaxCount + 1, 1); });
        // 2^20 x 2^20 is 2^40 cells, or 8 TiB at eight bytes for each double. The product does not
        // fit in a 32-bit int either, so a size check has to multiply in a wider type.
        QTest::newRow("more cells than memory")
            << Change([](M &m) { m.setDimensions(1 << 20, 1 << 20); });
        QTest::newRow("insert nothing") << Change([](M &m) { m.insertColumns(0, 0); });
        QTest::newRow("insert before the start") << Change([](M &m) { m.insertRows(-1, 1); });
        QTest::newRow("insert past the end") << Change([](M &m) { m.insertColumns(3, 1); });
        // Position 3 is a valid place to append, so only the count can cause the refusal. Adding
        // it to the three present rows would overflow an int.
        QTest::newRow("insert beyond the count limit")
            << Change([](M &m) { m.insertRows(3, std::numeric_limits<int>::max()); });
        QTest::newRow("remove past the end") << Change([](M &m) { m.removeRows(2, 5); });
        // Column 1 exists, but 1 plus the largest int overflows. A range test written as first +
        // count > columnCount() could wrap to a negative number and let this through.
        QTest::newRow("remove with overflowing count")
            << Change([](M &m) { m.removeColumns(1, std::numeric_limits<int>::max()); });
        QTest::newRow("cell outside") << Change([](M &m) { m.setCell(3, 0, 1.0); });
        // Rows 1 to 3 match the three values, yet row 3 lies outside. The run is refused as a
        // whole: rows 1 and 2 are not written either.
        QTest::newRow("column run outside") << Change([](M &m) {
            m.setColumnCells(0, 1, 3, {1, 2, 3});
        });
        QTest::newRow("column run too short")
            << Change([](M &m) { m.setColumnCells(0, 1, 2, {1}); });
        QTest::newRow("row run too short") << Change([](M &m) { m.setRowCells(0, 0, 1, {1}); });
        QTest::newRow("row outside") << Change([](M &m) { m.setRowCells(3, 0, 1, {1, 2}); });
        // The block is a single column of two cells starting at row 2, so its second cell would
        // fall on row 3. The next case is the same across: two columns starting at column 1 would
        // reach column 2.
        QTest::newRow("block past the bottom") << Change([](M &m) { m.setCells(2, 0, {{1, 2}}); });
        QTest::newRow("block past the right") << Change([](M &m) { m.setCells(0, 1, {{1}, {2}}); });
        QTest::newRow("ragged block") << Change([](M &m) { m.setCells(0, 0, {{1}, {1, 2}}); });
        QTest::newRow("empty block") << Change([](M &m) { m.setCells(0, 0, {{}}); });
        QTest::newRow("block before the start") << Change([](M &m) { m.setCells(-1, 0, {{1}}); });
        QTest::newRow("same format") << Change([](M &m) { m.setNumericFormat('f'); });
        QTest::newRow("same digits") << Change([](M &m) { m.setDisplayedDigits(6); });
        QTest::newRow("copy of nothing") << Change([](M &m) { m.copy(nullptr); });
    }

    void refusedChangesLeaveNoStep()
    {
        QFETCH(Change, change);
        InProject fixture(3, 2);
        future::Matrix &matrix = *fixture.matrix;
        fill(matrix, {{1, 2}, {3, 4}, {5, 6}});
        // Sizes for sections that do not exist have to be ignored. Both calls come before the step
        // count is taken, and the row heights are compared with the defaults further down.
        matrix.setRowHeight(5, 99);
        matrix.setColumnWidth(-1, 99);
        const int steps = fixture.stack->count();
        MatrixSignalLog log(&matrix);

        change(matrix);

        // A refusal must be complete: no undo step, no signal, and cells as they were. An "about
        // to be" signal sent before the check would already fail here, even if the data stayed the
        // same.
        QCOMPARE(fixture.stack->count(), steps);
        QVERIFY(log.log.isEmpty());
        QCOMPARE(dump(matrix), QStringLiteral("1 2; 3 4; 5 6"));
        QCOMPARE(rowHeights(matrix), QList<int>({20, 20, 20}));
        // No macro was left open: the next change is a step of its own.
        matrix.setCell(0, 0, 7.0);
        QCOMPARE(fixture.stack->count(), steps + 1);
        QVERIFY(fixture.stack->canUndo());
    }

    void outOfRangeReadsGiveNothing()
    {
        future::Matrix matrix(3, 2, QStringLiteral("M"));
        QCOMPARE(matrix.cell(-1, 0), 0.0);
        QCOMPARE(matrix.cell(0, 2), 0.0);
        QCOMPARE(matrix.rowHeight(3), 0);
        QCOMPARE(matrix.columnWidth(-1), 0);
        // Runs are not clipped to the part that exists. Column 2 is missing in the first call; in
        // the second, row 2 exists but row 3 does not, and the result is still empty. The third
        // call has its last column before its first.
        QVERIFY(matrix.columnCells(2, 0, 2).isEmpty());
        QVERIFY(matrix.columnCells(0, 2, 3).isEmpty());
        QVERIFY(matrix.rowCells(0, 1, 0).isEmpty());
    }

    void setDimensionsIsOneMacro_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("signalLog");
        QTest::addColumn<QStringList>("steps");
        // The start is 2 rows by 3 columns. Going to 4 x 1 removes two columns from column 1 on,
        // then inserts two rows at row 2.
        QTest::newRow("fewer columns, more rows")
            << 4 << 1
            << QStringList{"columnsAboutToBeRemoved(1,2)", "columnsRemoved(1,2)",
                           "rowsAboutToBeInserted(2,2)", "rowsInserted(2,2)"}
            << QStringList{"M: remove 2 column(s)", "M: insert 2 row(s)"};
        // Removing first: adding columns before removing rows would keep the removed rows of
        // every new column for undo (1000000 x 1 to 1 x 1000000 would keep 10^12 cells).
        QTest::newRow("more columns, fewer rows")
            << 1 << 4
            << QStringList{"rowsAboutToBeRemoved(1,1)", "rowsRemoved(1,1)",
                           "columnsAboutToBeInserted(3,1)", "columnsInserted(3,1)"}
            << QStringList{"M: remove 1 row(s)", "M: insert 1 column(s)"};
        // The row count stays at 2, so the macro must hold the column step alone, with no empty
        // row step beside it.
        QTest::newRow("only columns")
            << 2 << 5 << QStringList{"columnsAboutToBeInserted(3,2)", "columnsInserted(3,2)"}
            << QStringList{"M: insert 2 column(s)"};
    }

    void setDimensionsIsOneMacro()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QStringList, signalLog);
        QFETCH(QStringList, steps);
        InProject fixture(2, 3);
        future::Matrix &matrix = *fixture.matrix;
        fill(matrix, {{1, 2, 3}, {4, 5, 6}});
        // Drops the step made by fill(), so that the resize is command(0) and a count of one
        // proves that both parts of it share a single macro.
        fixture.stack->clear();
        MatrixSignalLog log(&matrix);

        matrix.setDimensions(rows, columns);

        QCOMPARE(log.log, signalLog);
        QCOMPARE(matrix.rowCount(), rows);
        QCOMPARE(matrix.columnCount(), columns);
        QCOMPARE(matrix.cell(0, 0), 1.0);
        QCOMPARE(fixture.stack->count(), 1);
        const QUndoCommand *macro = fixture.stack->command(0);
        QCOMPARE(macro->text(),
                 QStringLiteral("M: set matrix size to %1x%2").arg(rows).arg(columns));
        // The children of the macro are its single steps in the order they ran. Their order has to
        // agree with the order of the signals, since undo runs them backwards.
        QStringList children;
        for (int i = 0; i < macro->childCount(); ++i)
            children << macro->child(i)->text();
        QCOMPARE(children, steps);

        // One undo has to reverse the whole macro, including the values in removed rows or
        // columns, such as 2, 3, 5 and 6 when shrinking to one column.
        fixture.stack->undo();
        QCOMPARE(dump(matrix), QStringLiteral("1 2 3; 4 5 6"));
    }

    void transposeSwapsRowsAndColumns()
    {
        InProject fixture(2, 3);
        future::Matrix &matrix = *fixture.matrix;
        fill(matrix, {{1, 2, 3}, {4, 5, 6}});
        for (int column = 0; column < 3; ++column)
            matrix.setColumnWidth(column, 50 + column);
        // Gives the sections sizes that can be told apart (50, 51 and 52 for the columns, 33 for
        // row 1), so the checks below show whether a size moved with the cells or stayed with its
        // index.
        matrix.setRowHeight(1, 33);
        MatrixSignalLog log(&matrix);

        matrix.transpose();
        QCOMPARE(dump(matrix), QStringLiteral("1 4; 2 5; 3 6"));
        QCOMPARE(matrix.cell(2, 1), 6.0);
        // The shape changes by shrinking first: it never passes through a padded square.
        QCOMPARE(log.take(), QStringList({"columnsAboutToBeRemoved(2,1)", "columnsRemoved(2,1)",
                                          "rowsAboutToBeInserted(2,1)", "rowsInserted(2,1)",
                                          "dataChanged(0,0,2,1)"}));
        // Section sizes stay where they are; new sections get the defaults.
        QCOMPARE(columnWidths(matrix), QList<int>({50, 51}));
        QCOMPARE(rowHeights(matrix), QList<int>({20, 33, 20}));
        QCOMPARE(fixture.stack->command(fixture.stack->count() - 1)->text(),
                 QStringLiteral("M: transpose"));

        fixture.stack->undo();
        QCOMPARE(dump(matrix), QStringLiteral("1 2 3; 4 5 6"));
        // The notice after undo covers the restored 2 x 3 shape, so its corner is (1,2) and not
        // the (2,1) of the transposed one. The filter leaves out the signals for the sections that
        // undo removes and inserts.
        QCOMPARE(log.take().filter(QStringLiteral("dataChanged")),
                 QStringList{"dataChanged(0,0,1,2)"});
        // Column 2 had the width 52 before it was removed. Undo inserts it again with the default
        // of 120: cells come back, section sizes do not.
        QCOMPARE(columnWidths(matrix), QList<int>({50, 51, 120}));
        fixture.stack->redo();
        QCOMPARE(dump(matrix), QStringLiteral("1 4; 2 5; 3 6"));
    }

    void transposeOfTallMatrixNeedsNoSquare()
    {
        // Padding to a square first would need 10^10 cells here.
        future::Matrix matrix(100000, 3, QStringLiteral("M"));
        // Two marked cells, one of them in the last corner, show that the indexes are exchanged:
        // (99999, 2) must arrive at (2, 99999) and (1, 0) at (0, 1). The other cells are zero,
        // which is why column 1 reads 3, 0, 0 afterwards.
        matrix.setCell(99999, 2, 7.0);
        matrix.setCell(1, 0, 3.0);
        matrix.transpose();
        QCOMPARE(matrix.rowCount(), 3);
        QCOMPARE(matrix.columnCount(), 100000);
        QCOMPARE(matrix.cell(2, 99999), 7.0);
        QCOMPARE(matrix.cell(0, 1), 3.0);
        QCOMPARE(matrix.columnCells(1, 0, 2), QVector<double>({3, 0, 0}));
    }

    void transposeOfOneCellStillAnnounces()
    {
        future::Matrix matrix(1, 1, QStringLiteral("M"));
        matrix.setCell(0, 0, 2.0);
        MatrixSignalLog log(&matrix);
        // A 1 x 1 part keeps both its shape and its value, so no section signals appear. The data
        // notice is still expected, and a shortcut that returns early for this size would drop it.
        matrix.transpose();
        QCOMPARE(log.log, QStringList{"dataChanged(0,0,0,0)"});
        QCOMPARE(matrix.cell(0, 0), 2.0);
    }

    void mirrorReversesOneOrder_data()
    {
        // Both directions are tried with an even and an odd number of sections. With four, the
        // outer and the inner pair swap; with three, the ends swap and the middle stays, as 2 and
        // 5 do in 1 2 3; 4 5 6.
        QTest::addColumn<bool>("horizontally");
        QTest::addColumn<Rows>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("text");
        QTest::newRow("row of four") << true << Rows{{1, 2, 3, 4}} << "4 3 2 1"
                                     << "M: mirror horizontally";
        QTest::newRow("column of four") << false << Rows{{1}, {2}, {3}, {4}} << "4; 3; 2; 1"
                                        << "M: mirror vertically";
        QTest::newRow("middle column stays") << true << Rows{{1, 2, 3}, {4, 5, 6}} << "3 2 1; 6 5 4"
                                             << "M: mirror horizontally";
        QTest::newRow("rows of a block") << false << Rows{{1, 2}, {3, 4}, {5, 6}} << "5 6; 3 4; 1 2"
                                         << "M: mirror vertically";
    }

    void mirrorReversesOneOrder()
    {
        QFETCH(bool, horizontally);
        QFETCH(Rows, before);
        QFETCH(QString, after);
        QFETCH(QString, text);
        const int rows = before.size();
        const int columns = before.first().size();
        InProject fixture(rows, columns);
        future::Matrix &matrix = *fixture.matrix;
        fill(matrix, before);
        // The text is taken before the mirror runs, so the undo check compares with the filled
        // state and not with the table's result.
        const QString original = dump(matrix);
        const QStringList wholeMatrix{
            QStringLiteral("dataChanged(0,0,%1,%2)").arg(rows - 1).arg(columns - 1)};
        MatrixSignalLog log(&matrix);

        if (horizontally)
            matrix.mirrorHorizontally();
        else
            matrix.mirrorVertically();
        QCOMPARE(dump(matrix), after);
        QCOMPARE(log.take(), wholeMatrix);
        QCOMPARE(fixture.stack->command(fixture.stack->count() - 1)->text(), text);

        fixture.stack->undo();
        QCOMPARE(dump(matrix), original);
        // Mirroring changes no size, so undo sends the same single notice for the whole matrix and
        // no section signals.
        QCOMPARE(log.take(), wholeMatrix);
    }

    void removeRowsUndoBringsCellsBack()
    {
        InProject fixture(6, 2);
        future::Matrix &matrix = *fixture.matrix;
        fill(matrix, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
        matrix.setRowHeight(3, 40);
        matrix.setRowHeight(5, 50);

        // The arguments are the first row and a count, so rows 3 and 4 go (7 8 and 9 10). Row 5
        // moves up to index 3 and takes its height of 50 along.
        matrix.removeRows(3, 2);
        QCOMPARE(dump(matrix), QStringLiteral("1 2; 3 4; 5 6; 11 12"));
        QCOMPARE(rowHeights(matrix), QList<int>({20, 20, 20, 50}));
        QCOMPARE(fixture.stack->command(fixture.stack->count() - 1)->text(),
                 QStringLiteral("M: remove 2 row(s)"));

        fixture.stack->undo();
        QCOMPARE(dump(matrix), QStringLiteral("1 2; 3 4; 5 6; 7 8; 9 10; 11 12"));
        // The cells of the removed rows return, but the height of 40 set on row 3 does not:
        // reinserted rows have the default of 20. The 50 moves back down to row 5 with its row.
        QCOMPARE(rowHeights(matrix), QList<int>({20, 20, 20, 20, 20, 50}));
        fixture.stack->redo();
        QCOMPARE(dump(matrix), QStringLiteral("1 2; 3 4; 5 6; 11 12"));
        // A second undo after the redo shows that the step can be used again: its saved cells must
        // survive the first undo, or be saved anew by the redo.
        fixture.stack->undo();
        QCOMPARE(dump(matrix), QStringLiteral("1 2; 3 4; 5 6; 7 8; 9 10; 11 12"));
    }

    void removeColumnsUndoBringsCellsBack()
    {
        InProject fixture(2, 4);
        future::Matrix &matrix = *fixture.matrix;
        fill(matrix, {{1, 2, 3, 4}, {5, 6, 7, 8}});
        matrix.removeColumns(1, 2);
        QCOMPARE(dump(matrix), QStringLiteral("1 4; 5 8"));
        fixture.stack->undo();
        QCOMPARE(dump(matrix), QStringLiteral("1 2 3 4; 5 6 7 8"));
    }

    void copyTakesEverythingWithOneDataChange()
    {
        // The source is in no project and still accepts changes. Each property gets a value other
        // than its default, so one that copy() left out would show up in the comparisons.
        future::Matrix source(2, 3, QStringLiteral("S"));
        fill(source, {{1, 2, 3}, {4, 5, 6}});
        source.setColumnWidth(2, 77);
        source.setRowHeight(0, 31);
        source.setCoordinates(-1, 2, 10, 20);
        source.setNumericFormat('e');
        source.setDisplayedDigits(3);
        source.setFormula(QStringLiteral("i+j"));
        InProject fixture(5, 5, QStringLiteral("T"));
        future::Matrix &target = *fixture.matrix;
        MatrixSignalLog log(&target);

        target.copy(&source);

        QCOMPARE(dump(target), QStringLiteral("1 2 3; 4 5 6"));
        // The target shrinks from 5 x 5 to 2 x 3, which sends section signals as well. Only the
        // data notices are counted: one for the copied area, not one for each column.
        QCOMPARE(log.log.filter(QStringLiteral("dataChanged")),
                 QStringList{"dataChanged(0,0,1,2)"});
        QCOMPARE(columnWidths(target), QList<int>({120, 120, 77}));
        QCOMPARE(rowHeights(target), QList<int>({31, 20}));
        QCOMPARE(target.xStart(), -1.0);
        QCOMPARE(target.xEnd(), 2.0);
        QCOMPARE(target.yStart(), 10.0);
        QCOMPARE(target.yEnd(), 20.0);
        QCOMPARE(target.numericFormat(), 'e');
        QCOMPARE(target.displayedDigits(), 3);
        QCOMPARE(target.formula(), QStringLiteral("i+j"));
        QCOMPARE(fixture.stack->count(), 1);
        QCOMPARE(fixture.stack->command(0)->text(), QStringLiteral("T: copy S"));

        // A single undo must restore the size, the cells, the format and the formula together,
        // since the copy is one entry on the stack.
        fixture.stack->undo();
        QCOMPARE(target.rowCount(), 5);
        QCOMPARE(target.columnCount(), 5);
        QCOMPARE(target.cell(0, 0), 0.0);
        QCOMPARE(target.numericFormat(), 'f');
        QVERIFY(target.formula().isEmpty());
    }

    void setCoordinatesAnnouncesEachCoordinate()
    {
        InProject fixture(2, 2);
        future::Matrix &matrix = *fixture.matrix;
        MatrixSignalLog log(&matrix);
        const QStringList four{"coordinatesChanged", "coordinatesChanged", "coordinatesChanged",
                               "coordinatesChanged"};

        // The arguments are x start, x end, y start and y end. The signal comes once for each of
        // the four values, on the change and again on undo, so listeners see four notices for one
        // step.
        matrix.setCoordinates(1, 10, -5, 5);
        QCOMPARE(log.take(), four);
        QCOMPARE(fixture.stack->command(0)->text(), QStringLiteral("M: set matrix coordinates"));
        fixture.stack->undo();
        QCOMPARE(log.take(), four);
        QCOMPARE(matrix.xEnd(), 1.0);

        // Setting a single coordinate still sends four notices, as the full setter does, and
        // leaves the other three values alone.
        matrix.setYEnd(3);
        QCOMPARE(log.take(), four);
        QCOMPARE(matrix.yEnd(), 3.0);
        QCOMPARE(matrix.xEnd(), 1.0);
    }

    void formatAndFormulaSwapOnUndo()
    {
        InProject fixture(1, 1);
        future::Matrix &matrix = *fixture.matrix;
        MatrixSignalLog log(&matrix);

        matrix.setNumericFormat('e');
        QCOMPARE(log.take(), QStringList{"formatChanged"});
        // The pointer stays valid because undo and redo keep the command on the stack. Pushing
        // another change while it is undone would delete it, so the redo has to come before the
        // next setter.
        const QUndoCommand *format = fixture.stack->command(0);
        QCOMPARE(format->text(), QStringLiteral("M: set numeric format to 'e'"));
        fixture.stack->undo();
        QCOMPARE(matrix.numericFormat(), 'f');
        // The text must still name 'e' while the part is back at 'f'. It has to be fixed when the
        // step is made, not built from a stored value that changes places with the current one.
        QCOMPARE(format->text(), QStringLiteral("M: set numeric format to 'e'"));
        fixture.stack->redo();
        QCOMPARE(matrix.numericFormat(), 'e');
        QCOMPARE(matrix.text(0, 0), QStringLiteral("0.000000e+00"));

        matrix.setDisplayedDigits(2);
        QCOMPARE(fixture.stack->command(1)->text(), QStringLiteral("M: set decimal digits to 2"));
        QCOMPARE(matrix.text(0, 0), QStringLiteral("0.00e+00"));

        log.take();
        // The formula is already empty, yet this counts as the third step and is announced. That
        // differs from the format and digit setters, which refuse an unchanged value.
        matrix.setFormula(QString());
        QCOMPARE(fixture.stack->count(), 3);
        QCOMPARE(log.take(), QStringList{"formulaChanged"});
        matrix.setFormula(QStringLiteral("x*y"));
        fixture.stack->undo();
        QVERIFY(matrix.formula().isEmpty());
        fixture.stack->redo();
        QCOMPARE(matrix.formula(), QStringLiteral("x*y"));
    }

    void blockWriteIsOneStepThatUndoesExactly()
    {
        InProject fixture(4, 3);
        future::Matrix &matrix = *fixture.matrix;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // NaN and -0.0 sit at (1, 1) and (1, 2), inside the block that is overwritten below, so
        // undo has to bring both back. 0.1 and 1e-300 lie outside it and must not be touched.
        fill(matrix, {{1, 2, 3}, {4, nan, -0.0}, {7, 8, 9}, {0.1, 1e-300, 12}});
        const QVector<double> column1 = matrix.columnCells(1, 0, 3);
        const QVector<double> column2 = matrix.columnCells(2, 0, 3);
        fixture.stack->clear();
        MatrixSignalLog log(&matrix);

        // The inner lists are columns: 20 and 30 go down column 1 from row 1, 21 and 31 down
        // column 2. Row 1 therefore reads 4 20 21 and row 2 reads 7 30 31.
        matrix.setCells(1, 1, {{20, 30}, {21, 31}});
        QCOMPARE(dump(matrix), QStringLiteral("1 2 3; 4 20 21; 7 30 31; 0.1 1e-300 12"));
        QCOMPARE(log.take(), QStringList{"dataChanged(1,1,2,2)"});
        QCOMPARE(fixture.stack->count(), 1);
        QCOMPARE(fixture.stack->command(0)->text(), QStringLiteral("M: set cell values"));

        // The second round undoes a step that has already been undone and redone, which fails if
        // the old cells are kept for one use only.
        for (int round = 0; round < 2; ++round) {
            fixture.stack->undo();
            QVERIFY(sameBits(matrix.columnCells(1, 0, 3), column1));
            QVERIFY(sameBits(matrix.columnCells(2, 0, 3), column2));
            QCOMPARE(log.take(), QStringList{"dataChanged(1,1,2,2)"});
            fixture.stack->redo();
            QCOMPARE(matrix.cell(2, 2), 31.0);
            log.take();
        }

        // A whole-matrix fill is one step with one notice as well.
        fill(matrix, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
        QCOMPARE(log.take(), QStringList{"dataChanged(0,0,3,2)"});
        QCOMPARE(fixture.stack->count(), 2);
    }

    void runWritesUndo()
    {
        InProject fixture(3, 3);
        future::Matrix &matrix = *fixture.matrix;
        fill(matrix, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});

        // Writes columns 0 to 1 of row 1; the next call writes rows 1 to 2 of column 2. Cell (1,
        // 2) is thus 60 from the second call, and each call is a step of its own.
        matrix.setRowCells(1, 0, 1, {40, 50});
        matrix.setColumnCells(2, 1, 2, {60, 90});
        QCOMPARE(dump(matrix), QStringLiteral("1 2 3; 40 50 60; 7 8 90"));
        // Over the whole column a longer vector is cut to the column's length.
        matrix.setColumnCells(0, 0, 2, {-1, -2, -3, -4});
        QCOMPARE(matrix.rowCount(), 3);
        QCOMPARE(matrix.columnCells(0, 0, 2), QVector<double>({-1, -2, -3}));

        // Three writes need three undos. The cut column write is among them, and its undo must
        // restore exactly the three cells that it replaced.
        fixture.stack->undo();
        fixture.stack->undo();
        fixture.stack->undo();
        QCOMPARE(dump(matrix), QStringLiteral("1 2 3; 4 5 6; 7 8 9"));
    }

    void clearZeroesAndUndoes()
    {
        InProject fixture(2, 2);
        future::Matrix &matrix = *fixture.matrix;
        fill(matrix, {{1, 2}, {3, 4}});
        matrix.clear();
        QCOMPARE(dump(matrix), QStringLiteral("0 0; 0 0"));
        QCOMPARE(fixture.stack->command(fixture.stack->count() - 1)->text(),
                 QStringLiteral("M: clear"));
        fixture.stack->undo();
        QCOMPARE(dump(matrix), QStringLiteral("1 2; 3 4"));
    }

    void actionsShareOneRegistry()
    {
        future::Matrix matrix(1, 2, QStringLiteral("M"));
        ActionManager *manager = future::Matrix::actionManager();
        // A second call has to return the same object, because the registry belongs to the class
        // and not to one part.
        QCOMPARE(future::Matrix::actionManager(), manager);
        QCOMPARE(manager->title(), QStringLiteral("Matrix"));
        QStringList names{"cut_selection",     "copy_selection",   "paste_into_selection",
                          "clear_selection",   "set_formula",      "recalculate",
                          "toggle_tabbar",     "select_all",       "clear_matrix",
                          "go_to_cell",        "transpose",        "mirror_horizontally",
                          "mirror_vertically", "import_image",     "duplicate",
                          "dimensions_dialog", "edit_coordinates", "edit_format",
                          "insert_columns",    "remove_columns",   "clear_columns",
                          "add_columns",       "insert_rows",      "remove_rows",
                          "clear_rows",        "add_rows"};
        // registeredNames() is expected in sorted order, so the list above can stay in groups and
        // is sorted just before the comparison.
        names.sort();
        QCOMPARE(manager->registeredNames(), names);
        QCOMPARE(manager->shortcutsFor(QStringLiteral("set_formula")),
                 QList<QKeySequence>{QKeySequence(QStringLiteral("Alt+Q"))});
        QCOMPARE(manager->shortcutsFor(QStringLiteral("recalculate")),
                 QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Return"))});
        QCOMPARE(manager->shortcutsFor(QStringLiteral("toggle_tabbar")),
                 QList<QKeySequence>{QKeySequence(QStringLiteral("F12"))});
        QCOMPARE(manager->shortcutsFor(QStringLiteral("go_to_cell")),
                 QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Alt+G"))});
        QCOMPARE(manager->displayText(QStringLiteral("toggle_tabbar")),
                 QStringLiteral("Show/Hide Controls"));
        // One action for each of the 26 names above. findChildren() also searches nested children,
        // so an action with a text added anywhere below the part changes this count.
        QCOMPARE(matrix.findChildren<QAction *>().size(), 26);

        // The actions act on their own part.
        for (QAction *action : matrix.findChildren<QAction *>()) {
            // The text includes the "&" that marks the mnemonic, so the comparison has to include
            // it too. Triggering the action turns this 1 x 2 part into 2 x 1.
            if (action->text() == QStringLiteral("&Transpose"))
                action->trigger();
        }
        QCOMPARE(matrix.rowCount(), 2);
        QCOMPARE(matrix.columnCount(), 1);
    }

    void destroyingThePartDeletesItsView()
    {
        auto matrix = std::make_unique<future::Matrix>(1, 1, QStringLiteral("M"));
        // The view has no parent, so only the part can delete it here. QPointer becomes null when
        // its object is destroyed, and as no event loop runs after reset(), a deletion postponed
        // with deleteLater() would fail the check.
        QPointer<MatrixView> view = new MatrixView;
        matrix->setView(view);
        QCOMPARE(matrix->view(), view.data());
        matrix.reset();
        QVERIFY(view.isNull());
    }
};

// Supplies main() with an application object, which the view and the icon need. The .moc include
// below must stay, because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(TestFutureMatrix)
#include "tst_future_Matrix.moc"
