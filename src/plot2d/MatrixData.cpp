#include "plot2d/MatrixData.h"

#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"

#include <QVector>

#include <algorithm>
#include <cfloat>
#include <cmath>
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

} // namespace

MatrixData::MatrixData(const Matrix *matrix)
    : m_matrix(matrix),
      m_rows(matrix ? matrix->numRows() : 0),
      m_columns(matrix ? matrix->numCols() : 0),
      m_dx(0.0),
      m_dy(0.0),
      m_xStart(matrix ? matrix->xStart() : 0.0),
      m_yStart(matrix ? matrix->yStart() : 0.0)
{
    if (!matrix)
        return;
    if (m_columns > 0)
        m_dx = (matrix->xEnd() - m_xStart) / m_columns;
    if (m_rows > 0)
        m_dy = (matrix->yEnd() - m_yStart) / m_rows;

    // The part keeps its cells column by column: the copy is written row by row, in order,
    // from the column blocks, which stay shared with the part.
    m_values.resize(size_t(m_rows) * size_t(m_columns));
    const future::Matrix *part = matrix->matrix();
    std::vector<QVector<double>> blocks;
    std::vector<const double *> columns;
    blocks.reserve(size_t(m_columns));
    columns.reserve(size_t(m_columns));
    for (int column = 0; column < m_columns && m_rows > 0; ++column) {
        blocks.push_back(part->columnCells(column, 0, m_rows - 1));
        columns.push_back(blocks.back().constData());
    }
    double *stored = m_values.data();
    for (int row = 0; row < m_rows; ++row) {
        for (const double *cells : columns)
            *stored++ = cells[row];
    }

    double minimum = DBL_MAX;
    double maximum = -DBL_MAX;
    std::vector<size_t> nonFinite;
    const double *values = m_values.data();
    const size_t count = m_values.size();
    for (size_t i = 0; i < count; ++i) {
        const double value = values[i];
        if (std::isfinite(value)) {
            minimum = std::min(minimum, value);
            maximum = std::max(maximum, value);
        } else {
            nonFinite.push_back(i);
        }
    }
    // Replacements read the matrix, not the copy: a cell takes the values its neighbours
    // hold, not what replaced them.
    for (const size_t i : nonFinite) {
        const double value =
            replacement(*matrix, int(i / size_t(m_columns)), int(i % size_t(m_columns)));
        m_values[i] = value;
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
    }

    // The ends belong to no cell: the image has one pixel per cell, not one more.
    setInterval(Qt::XAxis, QwtInterval(m_xStart, matrix->xEnd(), QwtInterval::ExcludeMaximum));
    setInterval(Qt::YAxis, QwtInterval(m_yStart, matrix->yEnd(), QwtInterval::ExcludeMaximum));
    // Without cells the range is invalid, and no image is drawn.
    setInterval(Qt::ZAxis, QwtInterval(minimum, maximum));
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
