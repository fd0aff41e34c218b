/*
 * Checks the raster data that MatrixData builds from a matrix window: lookup by plot coordinate,
 * replacement of cells that are not finite, and the ranges of the axes and values. Each test fills
 * a MatrixWindow with rows and, where it matters, the limits of x and y, then compares what the
 * data object returns. The cells are taken over at construction, so later changes in the window
 * show only in a new copy().
 */
#include "common/MatrixWindow.h"
#include "plot2d/MatrixData.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <memory>

namespace {

const double notANumber = std::nan("");
const double inf = HUGE_VAL;

using Rows = QVector<QVector<double>>;

// The stored values row by row.
Rows stored(const MatrixData &data)
{
    // The rows start empty and grow by appending, so a matrix without cells gives an empty list.
    Rows rows(data.rows());
    for (int row = 0; row < data.rows(); ++row)
        for (int column = 0; column < data.columns(); ++column)
            rows[row] << data.cell(row, column);
    return rows;
}

} // namespace

class TestMatrixData : public QObject
{
    Q_OBJECT

private slots:
    // The limits 0 to 2 with two rows and columns make every cell 1 x 1. A row is read at its
    // upper edge, so y = 1 gives row 0 and y = 2 gives row 1.
    void lookupReadsTheBandBelowItsRow_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("value");
        // Cells: row 0 holds 1 and 2, row 1 holds 3 and 4.
        QTest::newRow("upper edge of row 0") << 0.5 << 1.0 << 1.0;
        QTest::newRow("upper edge of row 1") << 1.5 << 2.0 << 4.0;
        QTest::newRow("below the first band folds back to row 1") << 0.5 << 0.5 << 3.0;
        // The end of x is excluded, unlike y, where 2.0 still reads row 1.
        QTest::newRow("right end") << 2.0 << 1.0 << 0.0;
        QTest::newRow("above the top") << 0.5 << 3.5 << 0.0;
        QTest::newRow("not a number") << notANumber << 1.0 << 0.0;
    }

    void lookupReadsTheBandBelowItsRow()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, value);
        // The limits are given as x start, x end, y start, y end.
        MatrixWindow matrix({{1, 2}, {3, 4}}, 0, 2, 0, 2);
        const MatrixData data(matrix.window);
        QCOMPARE(data.value(x, y), value);
    }

    // The sum of the four diagonal neighbours is divided by 4 even when some lie outside. The
    // centre gets (1 + 2 + 3 + 4) / 4 = 2.5, the corner (4 + 0 + 0 + 0) / 4 = 1.
    void nonFiniteCellsTakeTheMeanOfTheirDiagonals_data()
    {
        QTest::addColumn<Rows>("cells");
        QTest::addColumn<Rows>("expected");
        QTest::newRow("centre") << Rows{{1, 0, 2}, {0, notANumber, 0}, {3, 0, 4}}
                                << Rows{{1, 0, 2}, {0, 2.5, 0}, {3, 0, 4}};
        QTest::newRow("corner, outside counting as 0")
            << Rows{{inf, 0, 0}, {0, 4, 0}, {0, 0, 0}} << Rows{{1, 0, 0}, {0, 4, 0}, {0, 0, 0}};
        // A neighbour that is not finite counts as 0 as well, so the result does not depend on the
        // order in which cells are replaced.
        QTest::newRow("neighbours not finite either")
            << Rows{{notANumber, 0, -inf}, {0, notANumber, 0}, {inf, 0, notANumber}}
            << Rows{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    }

    void nonFiniteCellsTakeTheMeanOfTheirDiagonals()
    {
        QFETCH(Rows, cells);
        QFETCH(Rows, expected);
        MatrixWindow matrix(cells);
        QCOMPARE(stored(MatrixData(matrix.window)), expected);
    }

    // Cells are copied a rectangle at a time and their range taken eight at a time: sizes
    // around such groups, and a non-finite cell beside the edge of one, land every cell in
    // its place.
    void everyCellLandsInItsPlace_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("one cell") << 1 << 1;
        QTest::newRow("one column") << 5 << 1;
        QTest::newRow("seven columns") << 3 << 7;
        QTest::newRow("eight columns") << 2 << 8;
        QTest::newRow("nine columns") << 4 << 9;
        QTest::newRow("seventeen columns") << 3 << 17;
        QTest::newRow("one rectangle") << 64 << 32;
        QTest::newRow("one past a rectangle") << 65 << 33;
        QTest::newRow("a few rectangles") << 130 << 70;
    }

    void everyCellLandsInItsPlace()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        Rows cells(rows);
        // With at most 70 columns each cell gets a number of its own, so a misplaced cell cannot
        // go unnoticed.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                cells[row] << 100 * row + column;
        Rows expected = cells;
        // Cell (1, 8) needs a row below it and a ninth column.
        if (rows > 2 && columns > 8) {
            // In the last column its right neighbours lie outside and count as 0.
            cells[1][8] = notANumber;
            // The diagonals are 7, 207, 9 and 209. All four give 432 / 4 = 108, the very number
            // the cell would have held; with nine columns 214 / 4 = 53.5 is left.
            expected[1][8] = (7 + 207 + (columns > 9 ? 9 + 209 : 0)) / 4.0;
        }
        MatrixWindow matrix(cells);
        const MatrixData data(matrix.window);
        QCOMPARE(stored(data), expected);
        QCOMPARE(data.interval(Qt::ZAxis), QwtInterval(0, 100 * (rows - 1) + columns - 1));
    }

    // A value that is not finite, wherever it falls among the groups the cells are copied and
    // ranged in, is replaced and stays out of the range.
    void cellsNotFiniteStayOutOfTheRange_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("value");
        QTest::newRow("first cell, infinite") << 0 << 0 << inf;
        QTest::newRow("end of a group of eight") << 7 << 5 << -inf;
        QTest::newRow("last of a rectangle") << 63 << 31 << inf;
        QTest::newRow("first past a rectangle") << 64 << 32 << notANumber;
        QTest::newRow("short group at the bottom") << 69 << 20 << -inf;
    }

    void cellsNotFiniteStayOutOfTheRange()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(double, value);
        const int rows = 70;
        const int columns = 40;
        Rows cells(rows);
        // The cells run through 1 to 5, so the range is known wherever the bad value falls.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                cells[r] << 1 + (r + c) % 5;
        // The mean of the diagonal neighbours, those outside the matrix counting as 0.
        double replaced = 0.0;
        for (const int r : {row - 1, row + 1})
            for (const int c : {column - 1, column + 1})
                replaced += r >= 0 && r < rows && c >= 0 && c < columns ? cells[r][c] : 0.0;
        // For cell (0, 0) only the 3 at (1, 1) counts, giving 0.75. That lies below 1 and becomes
        // the lower end of the range.
        replaced /= 4;
        Rows expected = cells;
        expected[row][column] = replaced;
        // Set only after the copy for the expected rows and the mean were taken from clean cells.
        cells[row][column] = value;

        MatrixWindow matrix(cells);
        const MatrixData data(matrix.window);
        QCOMPARE(stored(data), expected);
        QCOMPARE(data.interval(Qt::ZAxis), QwtInterval(std::min(1.0, replaced), 5));
    }

    void intervalsComeFromTheCoordinatesAndTheStoredValues()
    {
        MatrixWindow matrix({{5, notANumber}, {-1, 7}}, 10, 14, -3, 3);
        const MatrixData data(matrix.window);
        // The ends belong to no cell.
        QCOMPARE(data.interval(Qt::XAxis), QwtInterval(10, 14, QwtInterval::ExcludeMaximum));
        QCOMPARE(data.interval(Qt::YAxis), QwtInterval(-3, 3, QwtInterval::ExcludeMaximum));
        // The cell that is not a number stores (0 + 0 - 1 + 0) / 4.
        QCOMPARE(data.interval(Qt::ZAxis), QwtInterval(-1, 7));
        // The hint is one cell at the lower left: 4 / 2 wide and 6 / 2 high.
        QCOMPARE(data.pixelHint(QRectF()), QRectF(10, -3, 2, 3));

        // The existing object keeps the range it computed, while copy() reads the window again and
        // finds the 100.
        matrix.window->setCell(0, 0, 100);
        const std::unique_ptr<MatrixData> copy(data.copy());
        QCOMPARE(copy->interval(Qt::ZAxis), QwtInterval(-1, 100));
        QCOMPARE(data.interval(Qt::ZAxis), QwtInterval(-1, 7));
    }

    // Without width or height a cell has no extent to divide by, and a lookup has to give 0.
    void degenerateMatricesReadAsZero_data()
    {
        QTest::addColumn<Rows>("cells");
        QTest::addColumn<double>("xEnd");
        QTest::addColumn<double>("yEnd");
        QTest::newRow("no cells") << Rows{} << 1.0 << 1.0;
        QTest::newRow("no width") << Rows{{1, 2}, {3, 4}} << 0.0 << 1.0;
        QTest::newRow("no height") << Rows{{1, 2}, {3, 4}} << 1.0 << 0.0;
    }

    void degenerateMatricesReadAsZero()
    {
        QFETCH(Rows, cells);
        QFETCH(double, xEnd);
        QFETCH(double, yEnd);
        MatrixWindow matrix(cells, 0, xEnd, 0, yEnd);
        const MatrixData data(matrix.window);
        for (const double y : {0.0, 0.5, 1.0})
            QCOMPARE(data.value(0.0, y), 0.0);
        if (cells.isEmpty()) {
            QVERIFY(!data.interval(Qt::ZAxis).isValid());
            // The minimum is still the starting value of the search, above any maximum, which
            // makes the interval invalid.
            QCOMPARE(data.interval(Qt::ZAxis).minValue(), DBL_MAX);
        }
    }
};

QTEST_MAIN(TestMatrixData)
#include "tst_MatrixData.moc"
