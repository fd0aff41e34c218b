#include "plot2d/MatrixData.h"

#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"

#include <QVector>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// A cell that is not finite takes the mean of its finite diagonal neighbours; positions
// outside the matrix read as 0 and count.
double replacement(const Matrix &matrix, int row, int column)
{
    double sum = 0.0;
    int count = 0;
    for (const int r : {row - 1, row + 1}) {
        for (const int c : {column - 1, column + 1}) {
            const double neighbour = matrix.cell(r, c);
            if (std::isfinite(neighbour)) {
                sum += neighbour;
                ++count;
            }
        }
    }
    return count ? sum / count : 0.0;
}

/**
 * The smallest and largest finite value of the copy, and where its other values are, taken
 * a run of values at a time while the run is still at hand.
 *
 * A run is scanned with several minima and maxima side by side, since a single pair would
 * wait on its own last comparison at every value; a run that holds a value that is not
 * finite is scanned again one value at a time.
 */
class FiniteRange
{
public:
    //! Takes in the \a count values from \a values, which the copy holds from \a index on,
    //! \a step apart.
    void add(const double *values, size_t count, size_t index, size_t step)
    {
        constexpr size_t lanes = 8;
        double lows[lanes];
        double highs[lanes];
        // x - x is 0 for a finite x and NaN for any other, and NaN stays in the sums.
        double checks[lanes];
        std::fill_n(lows, lanes, m_minimum);
        std::fill_n(highs, lanes, m_maximum);
        std::fill_n(checks, lanes, 0.0);
        size_t i = 0;
        for (; i + lanes <= count; i += lanes) {
            for (size_t lane = 0; lane < lanes; ++lane) {
                const double value = values[i + lane];
                lows[lane] = std::min(lows[lane], value);
                highs[lane] = std::max(highs[lane], value);
                checks[lane] += value - value;
            }
        }
        for (; i < count; ++i) {
            lows[0] = std::min(lows[0], values[i]);
            highs[0] = std::max(highs[0], values[i]);
            checks[0] += values[i] - values[i];
        }
        if (std::accumulate(checks, checks + lanes, 0.0) == 0.0) {
            m_minimum = *std::min_element(lows, lows + lanes);
            m_maximum = *std::max_element(highs, highs + lanes);
            return;
        }
        for (i = 0; i < count; ++i) {
            if (std::isfinite(values[i]))
                include(values[i]);
            else
                m_nonFinite.push_back(index + i * step);
        }
    }

    void include(double value)
    {
        m_minimum = std::min(m_minimum, value);
        m_maximum = std::max(m_maximum, value);
    }

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    const std::vector<size_t> &nonFinite() const { return m_nonFinite; }

private:
    double m_minimum = DBL_MAX;
    double m_maximum = -DBL_MAX;
    std::vector<size_t> m_nonFinite;
};

} // namespace

MatrixData::MatrixData(const Matrix *matrix)
    : m_matrix(matrix), m_rows(0), m_columns(0), m_dx(0.0), m_dy(0.0), m_xStart(0.0), m_yStart(0.0)
{
    reread();
}

void MatrixData::reread()
{
    const Matrix *matrix = m_matrix;
    if (!matrix)
        return;
    m_rows = matrix->numRows();
    m_columns = matrix->numCols();
    m_xStart = matrix->xStart();
    m_yStart = matrix->yStart();
    m_dx = m_columns > 0 ? (matrix->xEnd() - m_xStart) / m_columns : 0.0;
    m_dy = m_rows > 0 ? (matrix->yEnd() - m_yStart) / m_rows : 0.0;

    // Every value is written below. Storage for as many cells is kept: a new block of that
    // size would be new memory each time, which the system hands out a page at a time. For
    // another number of cells the storage is made afresh, so that a matrix made smaller gives
    // back what the larger one took.
    const size_t count = size_t(m_rows) * size_t(m_columns);
    if (m_values.size() != count)
        m_values = std::vector<double>(count);

    // The part keeps its cells column by column and the copy row by row; the column blocks
    // are read where they are, shared with the part.
    const future::Matrix *part = matrix->matrix();
    std::vector<QVector<double>> blocks;
    std::vector<const double *> columns;
    blocks.reserve(size_t(m_columns));
    columns.reserve(size_t(m_columns));
    for (int column = 0; column < m_columns && m_rows > 0; ++column) {
        blocks.push_back(part->columnCells(column, 0, m_rows - 1));
        columns.push_back(blocks.back().constData());
    }
    // Copied a rectangle of cells at a time: a row of the copy spans every block, and reading
    // the blocks one cell each, row after row, would reach a new page of memory for nearly
    // every cell.
    constexpr int tileRows = 64;
    constexpr int tileColumns = 32;
    FiniteRange range;
    double *const values = m_values.data();
    const size_t rowStep = size_t(m_columns);
    for (int top = 0; top < m_rows; top += tileRows) {
        const int count = std::min(tileRows, m_rows - top);
        for (int left = 0; left < m_columns; left += tileColumns) {
            const int right = std::min(left + tileColumns, m_columns);
            for (int column = left; column < right; ++column) {
                const double *cells = columns[size_t(column)] + top;
                const size_t first = size_t(top) * rowStep + size_t(column);
                double *stored = values + first;
                for (int row = 0; row < count; ++row, stored += rowStep)
                    *stored = cells[row];
                range.add(cells, size_t(count), first, rowStep);
            }
        }
    }
    // Replacements read the matrix, not the copy: a cell takes the values its neighbours
    // hold, not what replaced them.
    for (const size_t i : range.nonFinite()) {
        values[i] = replacement(*matrix, int(i / size_t(m_columns)), int(i % size_t(m_columns)));
        range.include(values[i]);
    }

    // The ends belong to no cell: the image has one pixel per cell, not one more.
    setInterval(Qt::XAxis, QwtInterval(m_xStart, matrix->xEnd(), QwtInterval::ExcludeMaximum));
    setInterval(Qt::YAxis, QwtInterval(m_yStart, matrix->yEnd(), QwtInterval::ExcludeMaximum));
    // Without cells the range is invalid, and no image is drawn.
    setInterval(Qt::ZAxis, QwtInterval(range.minimum(), range.maximum()));
}

MatrixData *MatrixData::copy() const
{
    return new MatrixData(m_matrix);
}

double MatrixData::value(double x, double y) const
{
    if (m_values.empty() || m_dx == 0.0 || m_dy == 0.0)
        return 0.0;
    const double column = std::abs(std::floor((x - m_xStart) / m_dx));
    const double row = std::abs(std::floor((y - m_yStart) / m_dy - 1.0));
    // Written to be false for a coordinate that is not a number, too.
    if (!(row < m_rows && column < m_columns))
        return 0.0;
    return cell(int(row), int(column));
}

QRectF MatrixData::pixelHint(const QRectF &) const
{
    return QRectF(m_xStart, m_yStart, m_dx, m_dy);
}
