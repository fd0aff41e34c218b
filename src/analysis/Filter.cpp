/*
 * Carries an operation from a curve or worksheet to a published result. The setDataFromCurve()
 * forms find the curve, settle the x range and copy its points into xData, yData and sourceRows,
 * after which isDataAcceptable() judges them. run() then calls output(), which has
 * calculateOutputData() fill two arrays and publishes them as a hidden table and a curve.
 * Subclasses step in by overriding these virtual methods or by calling the column helpers
 * directly. The shared flag initError links the stages: a failure while taking data sets it, run()
 * refuses to start while it is set, and releaseData() clears it for the next attempt.
 */
#include "analysis/Filter.h"

#include "analysis/AnalysisHost.h"
#include "analysis/FitSettings.h"
#include "analysis/ResultColumns.h"
#include "analysis/ResultPoints.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"

#include <QPen>
#include <QVector>
#include <QWidget>

#include <qwt_plot_curve.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <utility>

Filter::Filter(AnalysisHost *parent, Graph *graph, const QString &name) : Filter(parent, name)
{
    this->graph = graph;
}

Filter::Filter(AnalysisHost *parent, Graph *graph, const Setup &setup)
    : Filter(parent, graph, setup.name)
{
    // No points are taken during construction, so both settings are in force for the first curve.
    minPoints = setup.minPoints;
    sortData = setup.sortData;
}

Filter::Filter(AnalysisHost *parent, Table *table, const QString &name) : Filter(parent, name)
{
    this->table = table;
}

// The host's window becomes the QObject parent, so it deletes an operation that is still there
// when the window goes.
Filter::Filter(AnalysisHost *parent, const QString &name)
    : QObject(parent->hostWindow()), m_host(parent)
{
    setObjectName(name);
    init();
}

void Filter::init()
{
    // A copy of the name at this moment: renaming the object later leaves the explanation
    // unchanged, so a subclass that does so sets it too.
    explanation = objectName();
    outputPrecision = m_host->fitSettings().outputPrecision;
}

QString Filter::errorTitle()
{
    return tr("Kelvaro") + QLatin1String(" - ") + tr("Error");
}

// Only shows the message; a caller that wants the run refused sets initError itself.
void Filter::showError(const QString &title, const QString &text) const
{
    MessageBoxHook::show(QMessageBox::Critical, m_host->hostWindow(), title, text);
}

void Filter::showWarning(const QString &text) const
{
    MessageBoxHook::show(QMessageBox::Warning, m_host->hostWindow(), errorTitle(), text);
}

// An empty title is reported to the user, a missing layer just sets initError. The layer's own
// answer is returned as it is, and setDataFromCurve() turns a negative one into initError.
int Filter::curveIndex(const QString &curveTitle, Graph *graph)
{
    if (curveTitle.isEmpty()) {
        showError(tr("Filter Error"), tr("Please enter a valid curve name!"));
        initError = true;
        return -1;
    }
    // The new layer stays in place even if the title is then not found in it.
    if (graph)
        this->graph = graph;
    if (!this->graph) {
        initError = true;
        return -1;
    }
    return this->graph->curveIndex(curveTitle);
}

bool Filter::setDataFromCurve(const CurveRange &range, Graph *graph)
{
    const int index = curveIndex(range.title, graph);
    if (index < 0) {
        initError = true;
        return false;
    }
    if (range.whole)
        wholeRange(index);
    // The ends go by value, so the overload may overwrite fromX and toX with the range of the
    // points it really took.
    setDataFromCurve(index, range.whole ? fromX : range.start, range.whole ? toX : range.end);
    return !initError;
}

void Filter::wholeRange(int curveIndex)
{
    // The layer gives the first and last x, which leave points out of a curve whose x are not
    // in order; only the range selector's own range is kept.
    graph->range(curveIndex, &fromX, &toX);
    const QwtPlotCurve *source = graph->curve(curveIndex);
    if (graph->selectedCurveIndex() == curveIndex || !source || source->dataSize() == 0)
        return;
    // The ends are the x values themselves: a bounding rectangle gives its right edge as left
    // plus width, which can round below the largest x and drop the last point.
    fromX = std::numeric_limits<double>::infinity();
    // An inverted range, which the first number replaces at both ends: x = 3, 1, 2 ends as 1 and
    // 3. The running value must stay the first argument of min and max, since they return it when
    // x is NaN and such points then leave the range alone.
    toX = -fromX;
    for (size_t i = 0; i < source->dataSize(); ++i) {
        const double x = source->sample(i).x();
        fromX = std::min(fromX, x);
        toX = std::max(toX, x);
    }
}

void Filter::setDataFromCurve(int curveIndex, double start, double end)
{
    if (start > end)
        std::swap(start, end);
    // Comes before the check below, because it also clears initError: an operation whose last data
    // were refused can be given new ones.
    releaseData();
    curve = graph ? graph->curve(curveIndex) : nullptr;
    // A curve that was not found is null here and gives 0 points, which the check then refuses if
    // minPoints is above 0.
    pointCount = sortData ? sortedCurveData(curve, start, end) : curveData(curve, start, end);

    if (!isDataAcceptable()) {
        initError = true;
        return;
    }
    // A subclass may accept an empty set, which has no smallest or largest x to read.
    if (pointCount > 0) {
        const auto range = std::minmax_element(xData.cbegin(), xData.cend());
        // A range of 0 to 10 over points from 2 to 7 becomes 2 to 7. The requested limit wins
        // where stored order has brought in points outside it.
        fromX = std::max(start, *range.first);
        toX = std::min(end, *range.second);
    }
}

void Filter::setInterval(double from, double to)
{
    if (!curve) {
        showError(errorTitle(), tr("Please assign a curve first!"));
        return;
    }
    // The curve is looked up again by its title in the current layer, so the whole path of checks
    // runs as for a first taking.
    setDataFromCurve(CurveRange(curve->title().text(), from, to));
}

namespace {

//! \a item as a curve; null for anything else.
const QwtPlotCurve *asCurve(const QwtPlotItem *item)
{
    if (!item || item->rtti() != QwtPlotItem::Rtti_PlotCurve)
        return nullptr;
    // The rtti value checked above is what makes this cast valid without a dynamic_cast.
    return static_cast<const QwtPlotCurve *>(item);
}

} // namespace

// Loads every point first and then cuts the range, by binary search when the x already ascend and
// through a sorted list of positions otherwise.
int Filter::sortedCurveData(const QwtPlotItem *item, double start, double end)
{
    const QwtPlotCurve *source = asCurve(item);
    if (!source)
        return 0;
    std::vector<int> order(source->dataSize());
    std::iota(order.begin(), order.end(), 0);
    // With all points taken in stored order, a stored position is also the index into xData and
    // yData; the code below relies on this until the arrays are cut.
    takePoints(source, order);
    // NaN has to be looked for separately: each comparison with it is false, so 5, NaN, 1 would
    // pass is_sorted.
    const auto isNan = [this](int i) {
        return std::isnan(xData[size_t(i)]);
    };

    // Most curves are stored in ascending x already: their range is cut out in place.
    if (std::none_of(order.cbegin(), order.cend(), isNan)
        && std::is_sorted(xData.cbegin(), xData.cend())) {
        // Both ends are inclusive: in x = 1, 2, 2, 3 the range 2 to 2 gives first = 1 and last =
        // 3, both middle points. The minimum with last yields an empty range if start lies above
        // end.
        const auto last = std::upper_bound(xData.cbegin(), xData.cend(), end) - xData.cbegin();
        const auto first =
            std::min(std::lower_bound(xData.cbegin(), xData.cend(), start) - xData.cbegin(), last);
        // The tail goes before the front, since erasing the front first would shift the positions
        // that last refers to.
        for (std::vector<double> *values : {&xData, &yData}) {
            values->erase(values->begin() + last, values->end());
            values->erase(values->begin(), values->begin() + first);
        }
        // The order is still 0, 1, 2, ... in this branch, so its entries are the stored positions.
        sourceRows.assign(order.cbegin() + first, order.cbegin() + last);
        return int(xData.size());
    }

    // A point without a number for x lies in no range and has no place in the order.
    order.erase(std::remove_if(order.begin(), order.end(), isNan), order.end());
    // Needs the NaN entries gone, as they would break the ordering that the sort requires. Being
    // stable, it leaves points of equal x in stored order.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return xData[size_t(a)] < xData[size_t(b)]; });
    const auto first = std::find_if(order.cbegin(), order.cend(),
                                    [&](int i) { return xData[size_t(i)] >= start; });
    // Searches backwards but not beyond first; base() is the place after the point found, or first
    // itself when there is none, which gives an empty range.
    const auto last = std::find_if(order.crbegin(), std::make_reverse_iterator(first), [&](int i) {
                          return xData[size_t(i)] <= end;
                      }).base();
    // Collected in new arrays, because the positions point anywhere into the old ones and writing
    // in place would overwrite values still to be read.
    std::vector<double> x;
    std::vector<double> y;
    x.reserve(size_t(last - first));
    y.reserve(x.capacity());
    for (auto point = first; point != last; ++point) {
        x.push_back(xData[size_t(*point)]);
        y.push_back(yData[size_t(*point)]);
    }
    xData.swap(x);
    yData.swap(y);
    sourceRows.assign(first, last);
    return int(xData.size());
}

// Only the two ends are searched for: x = 5, 1, 9, 3 with the range 2 to 6 takes all four points,
// 1 and 9 included.
int Filter::curveData(const QwtPlotItem *item, double start, double end)
{
    const QwtPlotCurve *source = asCurve(item);
    if (!source)
        return 0;
    const int points = int(source->dataSize());
    int first = 0;
    // The negated comparison also skips a NaN at the ends, which x < start would accept.
    while (first < points && !(source->sample(size_t(first)).x() >= start))
        ++first;
    int last = points - 1;
    while (last >= 0 && !(source->sample(size_t(last)).x() <= end))
        --last;
    // When no point matches, first can end up beyond last, for four points 4 and -1; the size is
    // then held at 0 rather than negative.
    std::vector<int> taken(size_t(std::max(last - first + 1, 0)));
    std::iota(taken.begin(), taken.end(), first);
    return takePoints(source, taken);
}

int Filter::takePoints(const QwtPlotCurve *source, const std::vector<int> &points)
{
    // All three arrays get the same length, so one index serves a point's x, its y and its stored
    // position.
    xData.resize(points.size());
    yData.resize(points.size());
    sourceRows = points;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF point = source->sample(size_t(points[i]));
        xData[i] = point.x();
        yData[i] = point.y();
    }
    return int(points.size());
}

bool Filter::isDataAcceptable()
{
    if (pointCount >= minPoints)
        return true;
    showTooFewPoints(minPoints);
    return false;
}

void Filter::showTooFewPoints(int points) const
{
    showError(errorTitle(),
              tr("You need at least %1 points in order to perform this operation!").arg(points));
}

bool Filter::hasDistinctNeighbourX() const
{
    // Compares neighbours only: 1, 2, 2, 3 is refused but 1, 2, 1 passes, so equal x are all found
    // only in sorted data.
    if (std::adjacent_find(xData.cbegin(), xData.cend()) == xData.cend())
        return true;
    showError(errorTitle(), tr("Several data points have the same x value causing divisions by "
                               "zero, operation aborted!"));
    return false;
}

bool Filter::run()
{
    // Silent, as the step that set the flag is the one to tell the user.
    if (initError)
        return false;
    if (pointCount < 0) {
        showError(errorTitle(), tr("You didn't specify a valid data set for this operation!"));
        return false;
    }
    const WaitCursor waiting;
    output();
    // Asked for after output(), so the report can use the results, and before the flag is tested,
    // since logInfo() may set it. The result is already published by then; a failure here only
    // keeps the log unchanged and makes the run return false.
    const QString report = logInfo();
    if (initError)
        return false;
    m_host->updateLog(report);
    return true;
}

void Filter::output()
{
    // The arrays start as zeros, so values that calculateOutputData() does not write are 0; a
    // negative outputPoints gives empty arrays.
    QVector<double> x(std::max(outputPoints, 0));
    QVector<double> y(x.size());
    calculateOutputData(x.data(), y.data());
    addResultCurve(x, y);
}

void Filter::calculateOutputData(double *, double *)
{ }

DataCurve *Filter::addResultCurve(const double *x, const double *y)
{
    const int points = std::max(outputPoints, 0);
    return addResultCurve(QVector<double>(x, x + points), QVector<double>(y, y + points));
}

DataCurve *Filter::addResultCurve(const QVector<double> &x, const QVector<double> &y)
{
    auto *xColumn = new Column(tr("1", "filter table x column name"), x);
    auto *yColumn = new Column(tr("2", "filter table y column name"), y);
    xColumn->setPlotDesignation(Kelvaro::X);
    yColumn->setPlotDesignation(Kelvaro::Y);

    QString label = explanation;
    if (curve)
        label += QLatin1Char(' ') + tr("of") + QLatin1Char(' ') + curve->title().text();
    Table *result = m_host->newHiddenTable(m_host->makeUniqueWindowName(objectName()), label,
                                           {xColumn, yColumn});
    // An operation without a layer still leaves its hidden table behind, just no curve.
    if (!graph)
        return nullptr;
    // Curves refer to columns by full name: column "2" of a table FFTFiltered1 is FFTFiltered1_2.
    // The table's actual name is used, as it carries the number that makes it unique.
    const QString prefix = result->name() + QLatin1Char('_');
    return insertResultCurve(graph, result, prefix + xColumn->name(), prefix + yColumn->name(),
                             new ResultPoints(x, y));
}

DataCurve *Filter::insertResultCurve(Graph *layer, Table *source, const QString &xName,
                                     const QString &yName, ResultPoints *points) const
{
    auto *resultCurve = new DataCurve(source, xName, yName, 0, -1);
    // The points belong to the curve from here on, so a caller must not delete them.
    resultCurve->setData(points);
    resultCurve->setPen(
        QPen(ColorBox::color(curveColorIndex), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    layer->insertPlotItem(resultCurve, Graph::Line);
    layer->updatePlot();
    return resultCurve;
}

MultiLayer *Filter::plotInNewGraph(const QString &caption, Table *table, const QString &columnName)
{
    MultiLayer *plot = m_host->newGraph(caption);
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    // Returns null when no window was made, but a window without an active layer is returned
    // without a curve.
    if (!layer)
        return plot;
    layer->insertCurve(table, columnName, Graph::Line);
    // The scales have just followed the curve: the legend goes back to its corner.
    if (Legend *legend = layer->legend())
        legend->updateOrigin();
    return plot;
}

void Filter::addResultColumns(const QString &xWord, const QVector<double> &x,
                              const QVector<double> &y)
{
    addResultColumns(xWord, new ResultPoints(x, y));
}

void Filter::addResultColumns(const QString &xWord, ResultPoints *points)
{
    // Holds the points until a curve takes them: release() is reached only when a window was made,
    // otherwise they are deleted on return. The columns are added to the worksheet in both cases.
    std::unique_ptr<ResultPoints> taken(points);
    // Measured while the values that the operation has just written are still in the cache:
    // after the columns and the window, a million points come from memory again.
    points->boundingRect();
    const ResultColumns columns(table, xWord, objectName(), points->xData(), points->yData());
    if (MultiLayer *plot = m_host->newGraph(objectName() + tr("Plot")))
        insertResultCurve(plot->activeGraph(), table, columns.xName(), columns.yName(),
                          taken.release());
}

int Filter::columnIndex(const QString &name, const QString &missingText)
{
    // An operation without a worksheet is treated like one whose column is missing, with the same
    // warning.
    const int index = table ? table->colIndex(name) : -1;
    if (index < 0) {
        showWarning(missingText.arg(name));
        initError = true;
    }
    return index;
}

void Filter::releaseData()
{
    pointCount = 0;
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity.
    std::vector<double>().swap(xData);
    std::vector<double>().swap(yData);
    std::vector<int>().swap(sourceRows);
    initError = false;
}

bool Filter::allocateData(int xSize, int ySize)
{
    try {
        xData.assign(size_t(xSize), 0.0);
        yData.assign(size_t(ySize), 0.0);
        return true;
    } catch (const std::bad_alloc &) {
        // Frees whichever array was made before the other failed. It also clears initError, so
        // refuseMemory() has to come after it to leave the flag set.
        releaseData();
        refuseMemory();
        return false;
    }
}

void Filter::refuseMemory()
{
    showError(errorTitle(), tr("Could not allocate memory, operation aborted!"));
    initError = true;
}

void Filter::readColumn(int column, int rows, double *values) const
{
    const Column *source = table->column(column);
    // Texts are read as the worksheet reads them, cell by cell.
    if (!source || source->columnMode() == Kelvaro::Text) {
        for (int row = 0; row < rows; ++row)
            values[row] = table->cell(row, column);
        return;
    }
    // Numbers as a block, with the invalid rows cleared afterwards; rows beyond the end read 0.
    if (rows <= 0)
        return;
    const QVector<double> numbers = source->numbers();
    // A column of 3 numbers read for 5 rows gives those 3 and two zeros; one of 8 gives its first
    // 5.
    const int stored = std::min(numbers.size(), rows);
    std::copy_n(numbers.constData(), stored, values);
    std::fill(values + stored, values + rows, 0.0);
    clearInvalidRows(*source, rows, values);
}

QVector<double> Filter::readColumn(int column, int rows) const
{
    const Column *source = table->column(column);
    // Texts and missing columns take the cell-by-cell path of the other form, and a negative row
    // count becomes an empty result.
    if (!source || source->columnMode() == Kelvaro::Text || rows <= 0) {
        QVector<double> values(std::max(rows, 0));
        readColumn(column, rows, values.data());
        return values;
    }
    // Resizing the shared block copies it: a fresh block would be filled with zeros first.
    QVector<double> values = source->numbers();
    values.resize(rows);
    // Drops spare room above an eighth of the rows: 1000 rows in a block for 2000 are squeezed, in
    // one for 1100 they are not.
    if (values.capacity() - rows > rows / 8)
        values.squeeze();
    // The non-const data() detaches a block that is still shared, so the zeros are written to this
    // copy and not into the column.
    clearInvalidRows(*source, rows, values.data());
    return values;
}

void Filter::clearInvalidRows(const Column &source, int rows, double *values)
{
    for (const Interval<int> &invalid : source.invalidIntervals()) {
        // Intervals include both ends and may reach past the rows read: with 5 rows, 3 to 9 clears
        // rows 3 and 4, while 7 to 9 becomes 7 to 4 and is skipped.
        const int first = std::max(invalid.start(), 0);
        const int last = std::min(invalid.end(), rows - 1);
        if (first <= last)
            std::fill(values + first, values + last + 1, 0.0);
    }
}

void Filter::showLegend()
{
    Legend *added = graph->newLegend(legendInfo());
    // Placed 20 pixels under the main legend, left edges aligned; without a main legend the new
    // one stays where the layer put it.
    if (const Legend *main = graph->legend()) {
        const QRect below = main->rect();
        added->setOrigin(QPoint(below.left(), below.bottom() + 20));
    }
    graph->replot();
}

void Filter::setColor(const QString &colorName)
{
    QColor color(colorName);
    // The named-colour list gives "green" a darker shade and has no "darkYellow"; both stand
    // for the toolkit's predefined colours here.
    if (colorName == QLatin1String("green"))
        color = QColor(Qt::green);
    else if (colorName == QLatin1String("darkYellow"))
        color = QColor(Qt::darkYellow);

    if (ColorBox::isValidColor(color)) {
        curveColorIndex = ColorBox::colorIndex(color);
        return;
    }
    // Does not set initError: a wrong colour name costs only the colour, and the operation can
    // still run.
    showError(tr("Color Name Error"),
              tr("The color name '%1' is not valid, a default color (red) will be used instead!")
                  .arg(colorName));
    curveColorIndex = 1;
}
