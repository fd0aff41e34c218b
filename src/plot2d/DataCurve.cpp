/*
 * Turns worksheet columns into the points of a curve. The row range is cut into runs without
 * invalid cells, the runs are listed in m_rowIndex, and each column is read over those same rows,
 * so that one index means the same row in every vector. Changes of the range lead to loadData(),
 * which replaces the points and then reloads the attached error bars. When a column is missing or
 * no row is left, the curve asks its layer to remove it. Renames only change the stored names and
 * wait for a later load.
 */
#include "plot2d/DataCurve.h"

#include "core/column/Column.h"
#include "core/filters/DateTime2StringFilter.h"
#include "plot2d/CurvePointData.h"
#include "plot2d/Graph.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "table/Table.h"

#include <QDateTime>
#include <QLocale>

#include <qwt_plot.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Read and written as it stands, so that an origin written here reads back the same.
const QString originPattern = QStringLiteral("YYYY-MM-DDTHH:MM:SS");

// The runs of rows from \a first to \a last that no column marks invalid, in ascending order.
QVector<Interval<int>> validRuns(const QList<const Column *> &columns, int first, int last)
{
    // For rows 0 to 9 with invalid intervals 2-3 and 3-5, the sweep adds 0-1, skips to row 4, then
    // to row 6, and ends by adding 6-9.
    QVector<Interval<int>> runs;
    if (last < first)
        return runs;
    QList<Interval<int>> invalid;
    for (const Column *column : columns)
        invalid << column->invalidIntervals();
    // The intervals of several columns are joined one list after another; the sweep and its early
    // break need them in ascending order of start.
    std::sort(invalid.begin(), invalid.end(),
              [](const Interval<int> &a, const Interval<int> &b) { return a.start() < b.start(); });
    int next = first;
    for (const Interval<int> &interval : qAsConst(invalid)) {
        if (interval.start() > last)
            break;
        if (interval.start() > next)
            runs << Interval<int>(next, interval.start() - 1);
        // An interval may lie within an earlier one: after 2-8, an interval 3-4 must not take the
        // next row back from 9 to 5.
        next = qMax(next, interval.end() + 1);
    }
    if (next <= last)
        runs << Interval<int>(next, last);
    return runs;
}

int rowsIn(const QVector<Interval<int>> &runs)
{
    int rows = 0;
    for (const Interval<int> &run : runs)
        rows += run.size();
    return rows;
}

// The rows of \a runs, in their order.
QVector<int> rowsOf(const QVector<Interval<int>> &runs)
{
    // Filled through a plain pointer: appending row by row costs several times as much.
    QVector<int> rows(rowsIn(runs));
    int *next = rows.data();
    for (const Interval<int> &run : runs) {
        // A run from 4 to 6 writes 4, 5, 6; the pointer then stands where the next run begins.
        std::iota(next, next + run.size(), run.start());
        next += run.size();
    }
    return rows;
}

} // namespace

// A negative end row is resolved here, once: with a table of 100 rows it becomes 99, and rows
// added later stay outside until the range is set again. Without a table it stays as given.
DataCurve::DataCurve(Table *table, const QString &xColumnName, const QString &name, int startRow,
                     int endRow)
    : PlotCurve(name),
      m_table(table),
      m_xColumnName(xColumnName),
      m_startRow(startRow),
      m_endRow(table && endRow < 0 ? table->numRows() - 1 : endRow)
{ }

DataCurve::~DataCurve()
{
    // The error bars may outlive this curve, and their pointer to it would dangle.
    for (QwtErrorPlotCurve *errorBars : qAsConst(m_errorBars))
        errorBars->m_master = nullptr;
}

double DataCurve::julianDay(const QDateTime &dateTime)
{
    constexpr double msecsPerDay = 86400000.0;
    // The time counts from noon, so 18:00 adds 0.25 and 06:00 takes 0.25 away.
    return double(dateTime.date().toJulianDay())
           + QTime(12, 0).msecsTo(dateTime.time()) / msecsPerDay;
}

Graph *DataCurve::layer() const
{
    return plot() ? qobject_cast<Graph *>(plot()->parent()) : nullptr;
}

bool DataCurve::loadData()
{
    Column *xColumn = m_table ? m_table->column(m_xColumnName) : nullptr;
    Column *yColumn = m_table ? m_table->column(title().text()) : nullptr;
    if (!xColumn || !yColumn) {
        remove();
        return false;
    }

    // Horizontal bars lay the Y values out along the x axis.
    QList<Column *> columns{xColumn, yColumn};
    // Only the columns are swapped, not the axes passed with them, so each column's labels go to
    // the axis its values are drawn along.
    if (type() == Graph::HorizontalBars)
        columns.swapItemsAt(0, 1);
    const QList<QVector<double>> data = loadColumnData(columns, {xAxis(), yAxis()});
    if (data.isEmpty() || data.first().isEmpty()) {
        remove();
        return false;
    }

    // The curve takes ownership of the new data and deletes the old. The error bars come after it,
    // since they belong to these points.
    setData(new CurvePointData(data.at(0), data.at(1)));
    reloadErrorBars();
    return true;
}

QList<QVector<double>> DataCurve::loadColumnData(const QList<Column *> &columns,
                                                 const QList<int> &axes)
{
    Graph *graph = layer();
    int end = m_endRow;
    // The shortest column limits the rows: with an end row of 99 and a column of 80 rows, reading
    // stops at row 79. The stored range is not changed.
    for (const Column *column : columns)
        end = qMin(end, column->rowCount() - 1);
    const QVector<Interval<int>> runs = validRuns(
        QList<const Column *>(columns.cbegin(), columns.cend()), qMax(0, m_startRow), end);
    // tableRow() answers from this list, so it is replaced together with the points. An empty list
    // gives empty vectors, on which loadData() removes the curve.
    m_rowIndex = rowsOf(runs);

    // Rows without a gap are a stretch of each numeric column's own block, which the curve
    // shares instead of copying: a million-point curve would copy and fault in 8 MB a column.
    const bool oneRun =
        !m_rowIndex.isEmpty() && m_rowIndex.last() - m_rowIndex.first() + 1 == m_rowIndex.size();
    QList<QVector<double>> data;
    for (int i = 0; i < columns.size(); ++i) {
        const Column *column = columns.at(i);
        // The rows end within every column, so the stretch is whole.
        if (oneRun && column->holdsNumbers()) {
            // Rows 3 to 7 span 7 - 3 + 1 = 5 and are 5 in number, so they are read as mid(3, 5).
            // With row 5 invalid the span is still 5 but only 4 rows are listed, and the copying
            // below is used.
            data << column->numbers().mid(m_rowIndex.first(), m_rowIndex.size());
            continue;
        }
        QVector<double> values(m_rowIndex.size());
        double *value = values.data();
        switch (column->columnMode()) {
        case Kelvaro::Text:
            if (graph)
                graph->setLabelsTextFormat(axes.value(i), column, m_startRow, end);
            // The text itself goes into the axis labels; the value is only the position, 1 for row
            // 0. An invalid row leaves its position empty instead of moving the later ones.
            for (const int row : qAsConst(m_rowIndex))
                *value++ = row + 1;
            break;
        case Kelvaro::DateTime:
            if (graph)
                setDateTimeLabels(graph, axes.value(i), column, m_rowIndex);
            for (const int row : qAsConst(m_rowIndex))
                *value++ = julianDay(column->dateTimeAt(row));
            break;
        default: {
            // The other modes hold numbers; a run is a stretch of the block, copied as one.
            const QVector<double> numbers = column->numbers();
            // std::copy_n returns the place after the last number written, where the next run
            // continues.
            for (const Interval<int> &run : runs)
                value = std::copy_n(numbers.constData() + run.start(), run.size(), value);
            break;
        }
        }
        data << values;
    }
    return data;
}

QVector<double> DataCurve::columnValues() const
{
    const Column *column = m_table ? m_table->column(title().text()) : nullptr;
    if (!column)
        return {};
    // Only this one column limits the rows here, and m_rowIndex is left as the last load made it.
    const QVector<Interval<int>> runs =
        validRuns({column}, qMax(0, m_startRow), qMin(m_endRow, column->rowCount() - 1));
    // Sized for every valid row, the most that can be kept; the unused end is cut off below.
    QVector<double> values(rowsIn(runs));
    double *value = values.data();
    auto keep = [&value](double number) {
        if (std::isfinite(number))
            *value++ = number;
    };
    if (column->columnMode() == Kelvaro::Text) {
        const QLocale locale;
        for (const Interval<int> &run : runs) {
            for (int row = run.start(); row <= run.end(); ++row) {
                bool number = false;
                const double converted = locale.toDouble(column->textAt(row), &number);
                if (number)
                    keep(converted);
            }
        }
    } else {
        for (const Interval<int> &run : runs) {
            for (int row = run.start(); row <= run.end(); ++row)
                keep(column->valueAt(row));
        }
    }
    // With 10 valid rows of which 2 are not numbers, the pointer has moved 8 places and 8 values
    // remain.
    values.resize(int(value - values.constData()));
    return values;
}

void DataCurve::setDateTimeLabels(Graph *graph, int axis, const Column *column,
                                  const QVector<int> &rows) const
{
    QDateTime origin;
    QString format;
    if (graph->axesType().value(axis) == Graph::DateTime) {
        const QStringList parts = graph->axisFormatInfo(axis).split(QLatin1Char(';'));
        origin = QDateTime::fromString(parts.value(0), originPattern);
        format = parts.value(1);
    }
    for (int i = 0; !origin.isValid() && i < rows.size(); ++i)
        origin = column->dateTimeAt(rows.at(i));
    // A format already set on a date-time axis wins; otherwise the one the column is displayed
    // with is used, and it stays empty if the column has no such filter.
    if (format.isEmpty()) {
        if (const auto *display =
                qobject_cast<const DateTime2StringFilter *>(column->outputFilter()))
            format = display->format();
    }
    graph->setLabelsDateTimeFormat(axis, Graph::DateTime,
                                   origin.toString(originPattern) + QLatin1Char(';') + format);
}

bool DataCurve::updateData(Table *table, const QString &columnName)
{
    if (table != m_table || (columnName != title().text() && columnName != m_xColumnName))
        return false;
    loadData();
    return true;
}

QString DataCurve::plotAssociation() const
{
    if (m_xColumnName.isEmpty())
        return title().text();
    return m_xColumnName + QStringLiteral("(X),") + title().text() + QStringLiteral("(Y)");
}

QString DataCurve::followedName(const QString &name, const QString &oldName, const QString &newName,
                                bool tableName)
{
    if (!tableName)
        return name == oldName ? newName : name;
    // Column names may hold "_" themselves: all after the first one is the column's.
    const QString prefix = oldName + QLatin1Char('_');
    // Renaming "Data" to "Run" turns "Data_a_b" into "Run_a_b", while "Data2_x" stays, as it does
    // not start with "Data_".
    return name.startsWith(prefix) ? newName + name.mid(oldName.size()) : name;
}

bool DataCurve::associatesColumn(const QString &name) const
{
    return name == m_xColumnName || name == title().text();
}

void DataCurve::updateColumnNames(const QString &oldName, const QString &newName, bool tableName)
{
    setTitle(followedName(title().text(), oldName, newName, tableName));
    m_xColumnName = followedName(m_xColumnName, oldName, newName, tableName);
}

void DataCurve::setVisible(bool on)
{
    PlotCurve::setVisible(on);
    for (DataCurve *errorBars : qAsConst(m_errorBars))
        errorBars->setVisible(on);
}

bool DataCurve::isFullRange() const
{
    // Compared with the present size of the table, so a range that was full no longer is once rows
    // are added.
    return m_startRow == 0 && m_table && m_endRow == m_table->numRows() - 1;
}

void DataCurve::setFullRange()
{
    loadRows(0, m_table ? m_table->numRows() - 1 : -1);
}

void DataCurve::setRowRange(int startRow, int endRow)
{
    if (startRow != m_startRow || endRow != m_endRow)
        loadRows(startRow, endRow);
}

void DataCurve::loadRows(int startRow, int endRow)
{
    m_startRow = startRow;
    m_endRow = endRow;
    // The error bars need the new rows before loadData(), which reloads them at its end.
    for (QwtErrorPlotCurve *errorBars : qAsConst(m_errorBars)) {
        errorBars->m_startRow = startRow;
        errorBars->m_endRow = endRow;
    }
    loadData();
}

void DataCurve::reloadErrorBars()
{
    // A reload that fails takes error bars out of the list.
    const QList<QwtErrorPlotCurve *> attached = m_errorBars;
    for (QwtErrorPlotCurve *errorBars : attached) {
        // An earlier reload in this loop may have taken this one out of the list, so the copied
        // pointer is used only if it is still listed.
        if (m_errorBars.contains(errorBars))
            errorBars->loadData();
    }
}

void DataCurve::remove()
{
    if (Graph *graph = layer())
        graph->removeCurve(graph->plotItemIndex(this));
}

void DataCurve::removeErrorBars(QwtErrorPlotCurve *errorBars)
{
    // The master is reset only for error bars found in the list; those of another curve keep
    // theirs.
    if (m_errorBars.removeOne(errorBars))
        errorBars->m_master = nullptr;
}

void DataCurve::clearErrorBars()
{
    // Each removal drops the curve from the list.
    const QList<QwtErrorPlotCurve *> attached = m_errorBars;
    for (QwtErrorPlotCurve *errorBars : attached)
        errorBars->remove();
}
