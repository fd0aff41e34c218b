// The data sources of a 3D plot window: worksheet columns as a ribbon or as points in space,
// and matrices, read when given, read again when they change and re-sampled into new limits.

#include "plot3d/Graph3D.h"

#include "core/MemoryBudget.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot3d/RangedSurfacePlot.h"
#include "plot3d/SampledAxis.h"
#include "table/Table.h"
#include "widgets/WaitCursor.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace {

//! The text naming the matrix \a m as a source.
QString matrixText(const Matrix &m)
{
    return QLatin1String("matrix<") + m.name() + QLatin1Char('>');
}

//! What one point costs once the plot holds it: the point itself, its cells of the grid or
//! mesh handed to the 3D library, and the vertices, normals and cells the library makes of
//! them (a ribbon's two rows of vertices with their normals weigh most).
constexpr qint64 pointBytes = 320;

//! The points of the rows of \a table where every one of \a columns holds a valid cell, in
//! row order, with the columns' numbers as x, y and z (z stays 0 for two columns). A column
//! the table does not have, or no table, gives no points, as a table without rows does.
//! Rows below the end of a column hold no cell of it, so they cost nothing however many the
//! table has; a source whose rows would take more than the memory budget throws
//! std::bad_alloc before any point is made.
Qwt3D::TripleField validPoints(const Table *table, const QVector<int> &columns)
{
    if (!table)
        return {};
    QVector<const Column *> used;
    int rows = table->numRows();
    for (int index : columns) {
        const Column *column = table->column(index);
        if (!column)
            return {};
        used << column;
        rows = std::min(rows, column->rowCount());
    }
    if (!MemoryBudget::allows(rows, 1, pointBytes, 0, 0))
        throw std::bad_alloc();
    Qwt3D::TripleField points;
    for (int row = 0; row < rows; ++row) {
        const auto invalid = [row](const Column *column) {
            return column->isInvalidAt(row);
        };
        if (std::any_of(used.cbegin(), used.cend(), invalid))
            continue;
        double values[3] = {0, 0, 0};
        for (int i = 0; i < columns.size(); ++i)
            values[i] = table->cell(row, columns.at(i));
        points.emplace_back(values[0], values[1], values[2]);
    }
    return points;
}

//! Drops the points for which \a outside holds.
template <typename Outside>
void dropPoints(Qwt3D::TripleField &points, Outside outside)
{
    points.erase(std::remove_if(points.begin(), points.end(), outside), points.end());
}

//! \a value within [low, high]: above \a high it is \a high, below \a low it is \a low.
double clamped(double value, double low, double high)
{
    if (value > high)
        return high;
    if (value < low)
        return low;
    return value;
}

//! The smallest and the largest coordinate \a coordinate of \a points; 0 and 0 for none.
std::pair<double, double> range(const Qwt3D::TripleField &points, double Qwt3D::Triple::*coordinate)
{
    if (points.empty())
        return {0, 0};
    const auto less = [coordinate](const Qwt3D::Triple &a, const Qwt3D::Triple &b) {
        return a.*coordinate < b.*coordinate;
    };
    const auto [low, high] = std::minmax_element(points.cbegin(), points.cend(), less);
    return {(*low).*coordinate, (*high).*coordinate};
}

/**
 * Heights over an evenly spaced grid, the first index along x and the second along y, in the
 * form the 3D library loads. Entries that nothing fills are 0.
 */
class HeightGrid
{
public:
    HeightGrid(int columns, int rows)
        : m_columns(std::max(columns, 1)),
          m_rows(std::max(rows, 1)),
          m_heights(std::size_t(loaded(m_columns)) * loaded(m_rows)),
          m_lines(loaded(m_columns))
    {
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            m_lines[i] = &m_heights[i * loaded(m_rows)];
    }

    double &operator()(int column, int row) { return m_lines[column][row]; }

    //! The library spaces the points of an axis by its range over one less than their
    //! number, so a single column or row goes to it twice: at the start and at the end.
    //! The plot spans \a heights when given, else the heights of the grid.
    void load(RangedSurfacePlot &plot, double minX, double maxX, double minY, double maxY,
              std::optional<std::pair<double, double>> heights = std::nullopt)
    {
        if (m_columns == 1)
            std::copy_n(m_lines[0], m_rows, m_lines[1]);
        if (m_rows == 1) {
            for (double *line : m_lines)
                line[1] = line[0];
        }
        if (heights) {
            plot.loadGrid(m_lines.data(), loaded(m_columns), loaded(m_rows), minX, maxX, minY, maxY,
                          heights->first, heights->second);
            return;
        }
        plot.clearHeightRange();
        plot.loadFromData(m_lines.data(), loaded(m_columns), loaded(m_rows), minX, maxX, minY,
                          maxY);
    }

private:
    static int loaded(int count) { return std::max(count, 2); }

    int m_columns;
    int m_rows;
    std::vector<double> m_heights;
    std::vector<double *> m_lines;
};

//! A ribbon two rows deep whose heights along x are the y values of \a points, in order.
void loadRibbon(RangedSurfacePlot &plot, const Qwt3D::TripleField &points, double minX, double maxX,
                double minY, double maxY)
{
    HeightGrid grid(int(points.size()), 2);
    for (std::size_t k = 0; k < points.size(); ++k)
        grid(int(k), 0) = grid(int(k), 1) = points[k].y;
    grid.load(plot, minX, maxX, minY, maxY);
}

//! \a points as the nodes of a mesh in which a cell of two nodes joins each point to the
//! next: the mesh traces the points in order and a marker is drawn once at each point. No
//! points give one point at the origin.
void loadPoints(RangedSurfacePlot &plot, Qwt3D::TripleField points)
{
    plot.clearHeightRange();
    if (points.empty())
        points.emplace_back();
    const unsigned last = unsigned(points.size() - 1);
    Qwt3D::CellField cells(points.size());
    for (unsigned k = 0; k <= last; ++k)
        cells[k] = {k, std::min(k + 1, last)};
    plot.loadFromData(points, cells);
}

//! The text naming a ribbon of the column \a xCol and the Y column named \a yName.
QString ribbonText(const Table &table, int xCol, const QString &yName)
{
    return table.colName(xCol) + QLatin1String("(X),") + yName + QLatin1String("(Y)");
}

//! The text naming points of the columns \a xCol and \a yCol with heights named \a zName.
QString pointsText(const Table &table, int xCol, int yCol, const QString &zName)
{
    return table.colName(xCol) + QLatin1String("(X),") + table.colName(yCol) + QLatin1String("(Y),")
           + zName + QLatin1String("(Z)");
}

//! The X, Y and Z columns of points with the heights of \a zName.
QVector<int> pointColumns(const Table &table, const QString &zName)
{
    const int z = table.colIndex(zName);
    return {table.colX(z), table.colY(z), z};
}

} // namespace

QVector<int> Graph3D::sourceColumns(const Table *table, const QString &text, int count)
{
    QVector<int> columns;
    int start = text.indexOf(QLatin1Char('_'));
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            start = start < 0 ? -1 : text.indexOf(QLatin1Char(','), start);
        const int end = start < 0 ? -1 : text.indexOf(QLatin1Char('('), start);
        const QString name = end < 0 ? QString() : text.mid(start + 1, end - start - 1);
        columns << (table && !name.isEmpty() ? table->colIndex(name) : -1);
        start = end;
    }
    return columns;
}

void Graph3D::insertNewData(Table *table, const QString &zName)
{
    const QVector<int> columns = pointColumns(*table, zName);
    addData(table, columns[0], columns[1], columns[2], 1);
    update();
}

void Graph3D::addMatrixData(Matrix *m)
{
    if (m == m_sourceMatrix)
        return;
    const bool firstMatrix = !m_sourceMatrix;
    m_sourceMatrix = m;
    m_plotAssociation = matrixText(*m);

    loadMatrixData(*m);
    if (firstMatrix || m_autoScaling)
        findBestLayout();
    update();
}

void Graph3D::addMatrixData(Matrix *m, double xl, double xr, double yl, double yr, double zl,
                            double zr)
{
    m_sourceMatrix = m;
    m_plotAssociation = matrixText(*m);
    updateScalesFromMatrix(xl, xr, yl, yr, zl, zr);
}

void Graph3D::updateMatrixData(Matrix *m)
{
    // Each step of the change would draw the whole surface at once: the window draws it once,
    // when it next paints. The load builds the display data, which update() would build again.
    const bool drawing = m_surfacePlot->updatesEnabled();
    m_surfacePlot->setUpdatesEnabled(false);
    loadMatrixData(*m);
    if (m_autoScaling)
        findBestLayout();
    resetAxesLabels();
    m_surfacePlot->setUpdatesEnabled(drawing);
    m_surfacePlot->update();
}

void Graph3D::addData(Table *table, const QString &yName)
{
    const int yCol = table->colIndex(yName);
    const int xCol = table->colX(yCol);
    m_plotAssociation = ribbonText(*table, xCol, yName);
    addData(table, xCol, yCol);
}

void Graph3D::addData(Table *table, int xCol, int yCol)
{
    m_worksheet = table;
    const Qwt3D::TripleField points = validPoints(table, {xCol, yCol});
    const auto [minX, maxX] = range(points, &Qwt3D::Triple::x);
    const auto [minY, maxY] = range(points, &Qwt3D::Triple::y);

    m_surfacePlot->makeCurrent();
    setLegendLimits(minY, maxY);
    // The ribbon is deep enough to read as a surface beside heights of its own scale.
    loadRibbon(*m_surfacePlot, points, minX, maxX, 0, 0.6 * maxY);
    if (m_autoScaling)
        findBestLayout();
}

void Graph3D::addData(Table *table, const QString &xName, const QString &yName)
{
    const int xCol = table->colIndex(xName);
    m_plotAssociation = ribbonText(*table, xCol, yName);
    addData(table, xCol, table->colIndex(yName));
}

void Graph3D::addData(Table *table, const QString &xName, const QString &yName, double xl,
                      double xr, double yl, double yr, double zl, double zr)
{
    m_worksheet = table;
    const int xCol = table->colIndex(xName);
    m_plotAssociation = ribbonText(*table, xCol, yName);
    updateScales(xl, xr, yl, yr, zl, zr, xCol, table->colIndex(yName));
    setLegendLimits(zl, zr);
}

void Graph3D::addData(Table *table, int xCol, int yCol, int zCol, int type)
{
    m_worksheet = table;
    m_plotAssociation = pointsText(*table, xCol, yCol, table->colName(zCol));

    m_surfacePlot->makeCurrent();
    loadPoints(*m_surfacePlot, validPoints(table, {xCol, yCol, zCol}));
    setLegendLimits(zStart(), zStop());

    switch (type) {
    case 0:
        chooseMarker(Dots);
        break;
    case 1:
        hideColorLegend();
        break;
    default:
        chooseMarker(VerticalBars);
        break;
    }
    if (m_autoScaling)
        findBestLayout();
}

void Graph3D::addData(Table *table, int xCol, int yCol, int zCol, double xl, double xr, double yl,
                      double yr, double zl, double zr)
{
    m_worksheet = table;
    m_plotAssociation = pointsText(*table, xCol, yCol, table->colName(zCol));
    updateScales(xl, xr, yl, yr, zl, zr, xCol, yCol, zCol);
    setLegendLimits(zl, zr);
}

void Graph3D::updateData(Table *table)
{
    // A formula or a matrix is not read from a table, whatever the text still says.
    if (m_formulaSurface || m_sourceMatrix)
        return;
    if (m_plotAssociation.contains(QLatin1String("(Z)"))) {
        const QVector<int> columns = sourceColumns(table, m_plotAssociation, 3);
        updateDataXYZ(table, columns[0], columns[1], columns[2]);
    } else {
        const QVector<int> columns = sourceColumns(table, m_plotAssociation, 2);
        updateDataXY(table, columns[0], columns[1]);
    }
    if (m_autoScaling)
        findBestLayout();
    update();
}

void Graph3D::updateDataXY(Table *table, int xCol, int yCol)
{
    const Qwt3D::TripleField points = validPoints(table, {xCol, yCol});
    if (!refreshFinds(points.size()))
        return;
    const auto [minX, maxX] = range(points, &Qwt3D::Triple::x);
    // The depth stays as the y axis shows it.
    loadRibbon(*m_surfacePlot, points, minX, maxX, yStart(), yStop());
    const auto [minY, maxY] = range(points, &Qwt3D::Triple::y);
    setLegendLimits(minY, maxY);
}

void Graph3D::updateDataXYZ(Table *table, int xCol, int yCol, int zCol)
{
    const Qwt3D::TripleField points = validPoints(table, {xCol, yCol, zCol});
    if (!refreshFinds(points.size()))
        return;
    loadPoints(*m_surfacePlot, points);
    const auto [minZ, maxZ] = range(points, &Qwt3D::Triple::z);
    setLegendLimits(minZ, maxZ);
}

void Graph3D::changeMatrix(Matrix *m)
{
    addMatrixData(m);
}

void Graph3D::changeDataColumn(Table *table, const QString &zName)
{
    const QVector<int> columns = pointColumns(*table, zName);
    m_plotAssociation = pointsText(*table, columns[0], columns[1], zName);
    updateDataXYZ(table, columns[0], columns[1], columns[2]);
    if (m_autoScaling)
        findBestLayout();
}

void Graph3D::updateScales(double xl, double xr, double yl, double yr, double zl, double zr)
{
    WaitCursor wait;
    if (m_sourceMatrix) {
        updateScalesFromMatrix(xl, xr, yl, yr, zl, zr);
    } else if (m_formulaSurface) {
        return;
    } else if (m_plotAssociation.endsWith(QLatin1String("(Z)"))) {
        const QVector<int> columns = sourceColumns(m_worksheet, m_plotAssociation, 3);
        updateScales(xl, xr, yl, yr, zl, zr, columns[0], columns[1], columns[2]);
    } else if (m_plotAssociation.endsWith(QLatin1String("(Y)"))) {
        const QVector<int> columns = sourceColumns(m_worksheet, m_plotAssociation, 2);
        updateScales(xl, xr, yl, yr, zl, zr, columns[0], columns[1]);
    }
}

void Graph3D::updateScales(double xl, double xr, double yl, double yr, double zl, double zr,
                           int xCol, int yCol)
{
    Qwt3D::TripleField points = validPoints(m_worksheet, {xCol, yCol});
    dropPoints(points, [xl, xr](const Qwt3D::Triple &p) { return p.x < xl || p.x > xr; });
    for (Qwt3D::Triple &point : points)
        point.y = clamped(point.y, zl, zr);

    // The X values only select rows: the heights are spread evenly over the x range.
    m_surfacePlot->makeCurrent();
    loadRibbon(*m_surfacePlot, points, xl, xr, yl, yr);
    rebuildCoordinateSystem(Qwt3D::Triple(xl, yl, zl), Qwt3D::Triple(xr, yr, zr));
}

void Graph3D::updateScales(double xl, double xr, double yl, double yr, double zl, double zr,
                           int xCol, int yCol, int zCol)
{
    Qwt3D::TripleField points = validPoints(m_worksheet, {xCol, yCol, zCol});
    dropPoints(points, [=](const Qwt3D::Triple &p) {
        return p.x < xl || p.x > xr || p.y < yl || p.y > yr;
    });
    for (Qwt3D::Triple &point : points)
        point.z = clamped(point.z, zl, zr);

    m_surfacePlot->makeCurrent();
    loadPoints(*m_surfacePlot, points);
    rebuildCoordinateSystem(Qwt3D::Triple(xl, yl, zl), Qwt3D::Triple(xr, yr, zr));
}

void Graph3D::updateScalesFromMatrix(double xl, double xr, double yl, double yr, double zl,
                                     double zr)
{
    // Limits without a finite range cannot be sampled; they leave the surface as it is.
    const double spans[] = {xr - xl, yr - yl, zr - zl};
    const auto finite = [](double span) {
        return std::isfinite(span);
    };
    if (!m_sourceMatrix || !std::all_of(std::begin(spans), std::end(spans), finite))
        return;
    const Matrix &m = *m_sourceMatrix;
    const SampledAxis x(m.xStart(), m.xEnd(), m.numCols(), xl, xr);
    const SampledAxis y(m.yStart(), m.yEnd(), m.numRows(), yl, yr);

    const int nx = x.points();
    const int ny = y.points();
    HeightGrid grid(nx, ny);
    for (int i = 0; i < nx; ++i) {
        const int column = x.cellAt(i);
        for (int j = 0; j < ny; ++j) {
            const int row = y.cellAt(j);
            if (column >= 0 && row >= 0)
                grid(i, j) = clamped(m.cell(row, column), zl, zr);
        }
    }

    m_surfacePlot->makeCurrent();
    // Loaded where the points were sampled, on the cells of the matrix, within the limits.
    grid.load(*m_surfacePlot, x.at(0), x.last(), y.at(0), y.last());
    rebuildCoordinateSystem(Qwt3D::Triple(xl, yl, zl), Qwt3D::Triple(xr, yr, zr));
    setLegendLimits(zl, zr);
    update();
}

void Graph3D::showWorksheet()
{
    if (m_worksheet)
        m_worksheet->setMaximized();
    else if (m_sourceMatrix)
        m_sourceMatrix->setMaximized();
}

void Graph3D::setPlotAssociation(const QString &text)
{
    m_plotAssociation = text;
}

void Graph3D::setLegendLimits(double start, double stop)
{
    m_legendLimits = {start, stop};
    m_surfacePlot->legend()->setLimits(start, stop);
    m_surfacePlot->legend()->setMajors(m_legendMajorTicks);
}

bool Graph3D::refreshFinds(std::size_t rows)
{
    if (rows < 2) {
        m_surfacePlot->setPlotStyle(Qwt3D::NOPLOT);
        update();
        return false;
    }
    m_surfacePlot->makeCurrent();
    resetNonEmptyStyle();
    return true;
}

void Graph3D::loadMatrixData(const Matrix &m)
{
    // Columns along x and rows along y, as the matrix's own coordinates run. The heights
    // span all cells, also those that thinning out leaves out.
    m_surfacePlot->makeCurrent();
    const std::vector<double> columns = SampledAxis::thinned(m.numCols());
    const std::vector<double> rows = SampledAxis::thinned(m.numRows());
    HeightGrid grid(int(columns.size()), int(rows.size()));
    // Each column of the grid comes from one column block of the part, shared, not copied.
    const future::Matrix *part = m.matrix();
    for (std::size_t i = 0; i < columns.size() && !rows.empty(); ++i) {
        const QVector<double> block = part->columnCells(int(columns[i]), 0, m.numRows() - 1);
        for (std::size_t j = 0; j < rows.size(); ++j)
            grid(int(i), int(j)) = block[int(rows[j])];
    }
    std::pair<double, double> heights;
    m.range(&heights.first, &heights.second);
    grid.load(*m_surfacePlot, m.xStart(), m.xEnd(), m.yStart(), m.yEnd(), heights);
    setLegendLimits(zStart(), zStop());
}
