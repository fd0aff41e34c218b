/*
 * Builds the special plots of a layer, such as pies, histograms, box diagrams, vectors, error bars
 * and function curves, and turns a curve's points back into worksheet columns. A plotting method
 * makes a curve, loads its data and hands it to appendItem with a type code; styling, legend
 * entries and redraws are added around that as the plot needs them. Later calls find a curve by
 * its index and cast it to the class they need, doing nothing when the cast fails. Several editing
 * methods compare old and new settings first, so an unchanged request emits no modifiedGraph.
 */
#include "plot2d/Graph.h"

#include "core/Kelvaro.h"
#include "core/column/Column.h"
#include "plot2d/BoxCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtBarCurve.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/QwtHistogram.h"
#include "plot2d/QwtPieCurve.h"
#include "plot2d/QwtSingleArrayData.h"
#include "plot2d/VectorCurve.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"
#include "widgets/SymbolBox.h"

#include <QMetaMethod>
#include <QPen>

#include <qwt_symbol.h>

#include <cmath>
#include <memory>

namespace {

// Rows past the end of the worksheet mean its last row.
int lastRow(const Table *table, int endRow)
{
    return endRow < 0 ? table->numRows() - 1 : endRow;
}

} // namespace

// Pies

void Graph::plotPie(Table *table, const QString &name, int startRow, int endRow)
{
    if (!table)
        return;
    endRow = lastRow(table, endRow);
    // Axes and title go before the row range is checked, so an empty range still leaves a bare
    // framed canvas.
    enableAxes(QVector<bool>(QwtPlot::axisCnt, false));
    setTitle(QString());
    drawCanvasFrame(true, 1);
    if (endRow < startRow)
        return;

    // The pie reads its column as the chart needs it: numbers, and the texts that read as
    // numbers.
    auto pie = std::make_unique<QwtPieCurve>(table, name, startRow, endRow);
    pie->loadData();
    // The curve has not joined the plot yet, so returning here lets the unique_ptr destroy it and
    // leaves no item or labels behind.
    if (pie->dataSize() == 0)
        return;
    // Ownership leaves the unique_ptr before the curve joins the layer; otherwise the curve would
    // be deleted at the end of this method while the plot still used it.
    QwtPieCurve *added = pie.release();
    appendItem(added, Pie);
    labelPieSlices(added);
    if (Legend *marker = legend())
        marker->setText(pieLegendText());
    m_plot->replot();
    updateScale();
}

// Adds one text marker per sample, showing its share of the column's sum. The first pass finds the
// sum, and the second walks the slices while start holds the angle at which the next one begins.
void Graph::labelPieSlices(const QwtPlotCurve *pie)
{
    double sum = 0.0;
    for (size_t i = 0; i < pie->dataSize(); ++i)
        sum += pie->sample(i).y();

    const QRect canvas = m_plot->canvas()->rect();
    const double radius = 0.45f * qMin(canvas.width(), canvas.height());
    const QPoint centre((canvas.left() + canvas.right()) / 2, (canvas.top() + canvas.bottom()) / 2);
    constexpr double radiansPerDegree = 3.141592653589793 / 180.0;
    // Slices start at 12 o'clock and go clockwise; each label stands out from the middle of
    // its slice.
    double start = 90.0;
    for (size_t i = 0; i < pie->dataSize(); ++i) {
        const double value = pie->sample(i).y();
        // With samples 25 and 75 the first slice spans 90 degrees and its middle lies at 90 - 45 =
        // 45, up and to the right. Then start drops to 0, and the middle of the second slice is at
        // 0 - 135 = -135, down and to the left.
        const double angle = value / sum * 360.0;
        const double middle = (start - angle / 2) * radiansPerDegree;
        Legend *label = appendTextMarker();
        label->setFrameStyle(0);
        label->setText(QString::number(value / sum * 100, 'g', 2) + QLatin1Char('%'));
        // The box is read after the text is set, because half its size is subtracted below to
        // centre the label on its point.
        const QRect box = label->rect();
        // The sine is negated because canvas y grows downwards. On a 400 by 300 canvas the radius
        // is 135 and the centre (199, 149), so at 45 degrees a 40 by 20 box gets its origin at (75
        // + 199, -105 + 149) = (274, 44).
        label->setOrigin(QPoint(int(std::cos(middle) * radius - box.width() / 2) + centre.x(),
                                int(-std::sin(middle) * radius - box.height() / 2) + centre.y()));
        start -= angle;
    }
}

// Adds a pie with a given look and leaves axes, title and labels alone. Unlike the other overload
// it appends the curve even when no data was loaded, and it does not call replot itself.
void Graph::plotPie(Table *table, const QString &name, const QPen &pen, int brush, int size,
                    int firstColor, int startRow, int endRow, bool visible)
{
    if (!table)
        return;
    auto *pie = new QwtPieCurve(table, name, startRow, lastRow(table, endRow));
    pie->loadData();
    appendItem(pie, Pie);
    pie->setPen(pen);
    pie->setRadius(size);
    pie->updateBoundingRect();
    pie->setFirstColor(firstColor);
    pie->setBrushStyle(getBrushStyle(brush));
    pie->setVisible(visible);
}

void Graph::removePie()
{
    if (!isPiePlot())
        return;
    if (Legend *marker = legend())
        marker->setText(QString());
    // The pointer is fetched while the lists still hold the pie, as it is needed after the plot
    // has dropped the curve by its key.
    QwtPlotItem *pie = plotItem(0);
    m_plot->removeCurve(m_curveKeyList.first());
    keepUntilIdle(pie);
    m_plot->replot();
    // Keys, items and types are cleared together because they share their indexes, and before the
    // signals so that receivers already see an empty layer.
    m_curveKeyList.clear();
    m_items.clear();
    m_curveTypeList.clear();
    emit curveNamesChanged();
    emit modifiedGraph();
}

// Histograms and boxes

bool Graph::plotHistogram(Table *table, const QStringList &names, int startRow, int endRow)
{
    if (!table)
        return false;
    // A negative end row or one beyond the sheet becomes the last row: with 30 rows, both -1 and
    // 99 turn into 29.
    if (endRow < 0 || endRow >= table->numRows())
        endRow = table->numRows() - 1;
    // Stays false when no name leads to a numeric column, which tells the caller that nothing was
    // added.
    bool made = false;
    for (const QString &name : names) {
        const int column = table->colIndex(name);
        if (column < 0 || table->columnType(column) != Kelvaro::Numeric)
            continue;
        auto *histogram = new QwtHistogram(table, name, startRow, endRow);
        histogram->loadData();
        // UserCurve is the toolkit's style value reserved for derived curve classes, so none of
        // its built-in line styles is drawn.
        histogram->setStyle(QwtPlotCurve::UserCurve);
        appendItem(histogram, Histogram);
        // The layout is worked out for the full list of names, skipped ones included. It is
        // applied to curves() - 1, the histogram just appended, so appendItem has to come first.
        const CurveLayout layout = initCurveLayout(Histogram, names.size());
        updateCurveLayout(curves() - 1, &layout);
        addLegendItem(name);
        made = true;
    }
    return made;
}

void Graph::plotBoxDiagram(Table *table, const QStringList &names, int startRow, int endRow)
{
    if (!table)
        return;
    endRow = lastRow(table, endRow);
    for (int i = 0; i < names.size(); ++i) {
        auto *box = new BoxCurve(table, names.at(i), startRow, endRow);
        // Puts the box at x = 1 for the first column, 2 for the second and so on. This must stay
        // above loadData, since setting the empty array afterwards would replace the loaded
        // values.
        box->setData(new QwtSingleArrayData(i + 1, QVector<double>()));
        box->loadData();
        appendItem(box, Box);
        const QPen pen(ColorBox::color(i), 1, Qt::SolidLine);
        box->setPen(pen);
        box->setSymbol(new QwtSymbol(QwtSymbol::NoSymbol, QBrush(), pen, QSize(7, 7)));
    }
    if (Legend *marker = legend())
        marker->setText(legendText());

    // The labels come from the table, not from names, so names has to follow the same columns for
    // boxes and labels to agree.
    const QMap<int, QString> labels = table->selectedYLabels();
    for (const int axis : {int(QwtPlot::xBottom), int(QwtPlot::xTop)}) {
        setColHeaderLabels(axis, table->name(), labels);
        // Allows one major step more than there are boxes, so three boxes allow up to four steps,
        // and no minor ticks between the whole positions.
        m_plot->setAxisMaxMajor(axis, names.size() + 1);
        m_plot->setAxisMaxMinor(axis, 0);
    }
}

// Rebuilds one box from text fields: its position in field 1, its column in field 2, the rows near
// the end of the list and the look from field 16 on. Three fields are the least for which the at()
// calls stay in range.
void Graph::openBoxDiagram(Table *table, const QStringList &fields)
{
    if (!table || fields.size() < 3)
        return;
    // The rows are counted from the end of the list: with 30 fields, the start row is field 27 and
    // the end row field 28.
    auto *box = new BoxCurve(table, fields.at(2), fields.at(fields.size() - 3).toInt(),
                             fields.at(fields.size() - 2).toInt());
    box->setData(new QwtSingleArrayData(fields.at(1).toDouble(), QVector<double>()));
    box->loadData();
    appendItem(box, Box);

    // The look is read with value() rather than at(), so a shorter list does not run past its end
    // and a missing setting reads as 0.
    auto symbolStyle = [&fields](int field) {
        return SymbolBox::style(fields.value(field).toInt());
    };
    box->setMaxStyle(symbolStyle(16));
    box->setP99Style(symbolStyle(17));
    box->setMeanStyle(symbolStyle(18));
    box->setP1Style(symbolStyle(19));
    box->setMinStyle(symbolStyle(20));
    box->setBoxStyle(fields.value(21).toInt());
    box->setBoxWidth(fields.value(22).toInt());
    box->setBoxRange(fields.value(23).toInt(), fields.value(24).toDouble());
    box->setWhiskersRange(fields.value(25).toInt(), fields.value(26).toDouble());
}

// Vectors and bars

void Graph::plotVectorCurve(Table *table, const QStringList &columns, int style, int startRow,
                            int endRow)
{
    if (!table || columns.size() != 4)
        return;
    // Any style other than VectXYAM is built as XYXY; the four columns are passed on in the same
    // order either way.
    auto *vectors = new VectorCurve(style == VectXYAM ? VectorCurve::XYAM : VectorCurve::XYXY,
                                    table, columns.at(0), columns.at(1), columns.at(2),
                                    columns.at(3), startRow, lastRow(table, endRow));
    vectors->loadData();
    // The toolkit would otherwise join the points with a line.
    vectors->setStyle(QwtPlotCurve::NoCurve);
    appendItem(vectors, style);
    addLegendItem(columns.at(1));
    updatePlot();
}

void Graph::updateVectorsLayout(int index, const QColor &color, int width, int arrowLength,
                                int arrowAngle, bool filled, int position,
                                const QString &xEndColName, const QString &yEndColName)
{
    auto *vectors = dynamic_cast<VectorCurve *>(curve(index));
    if (!vectors)
        return;
    vectors->setColor(color);
    vectors->setWidth(width);
    vectors->setHeadLength(arrowLength);
    vectors->setHeadAngle(arrowAngle);
    vectors->fillArrowHead(filled);
    vectors->setPosition(position);
    // The end columns change only when both names are given, so leaving either one empty restyles
    // the arrows and keeps their data.
    if (!xEndColName.isEmpty() && !yEndColName.isEmpty())
        vectors->setVectorEnd(xEndColName, yEndColName);
    m_plot->replot();
    emit modifiedGraph();
}

void Graph::setBarsGap(int index, int gapPercent, int offset)
{
    auto *bars = dynamic_cast<QwtBarCurve *>(curve(index));
    // The cast also yields null for a null curve, so one test covers a bad lookup and a curve of
    // another kind.
    if (!bars || (bars->gap() == gapPercent && bars->offset() == offset))
        return;
    bars->setGap(gapPercent);
    bars->setOffset(offset);
}

// Error bars

bool Graph::addErrorBars(const QString &xColName, const QString &yColName, Table *errTable,
                         const QString &errColName, int type, int width, int cap,
                         const QColor &color, bool through, bool minus, bool plus)
{
    // The bars belong to an existing data curve found by both column names; without one, nothing
    // is created and the result is false.
    DataCurve *master = masterCurve(xColName, yColName);
    if (!master)
        return false;
    // Bars of an empty error column join the layer all the same, to fill once it has values.
    auto *errorBars = new QwtErrorPlotCurve(type, errTable, errColName);
    errorBars->setMasterCurve(master);
    errorBars->setCapLength(cap);
    errorBars->setColor(color);
    errorBars->setWidth(width);
    errorBars->drawPlusSide(plus);
    errorBars->drawMinusSide(minus);
    errorBars->drawThroughSymbol(through);
    appendItem(errorBars, ErrorBars);
    updatePlot();
    return true;
}

// Finds the master curve by its title alone and takes the x column name from it for the overload
// above. Error bars with that title are passed over, as they cannot be the master.
bool Graph::addErrorBars(const QString &yColName, Table *errTable, const QString &errColName,
                         int type, int width, int cap, const QColor &color, bool through,
                         bool minus, bool plus)
{
    for (int index = 0; index < curves(); ++index) {
        const QwtPlotCurve *c = curve(index);
        if (!c || c->title().text() != yColName || m_curveTypeList.at(index) == ErrorBars)
            continue;
        const auto *master = dynamic_cast<const DataCurve *>(c);
        // The first matching title settles the result: if that curve is not a DataCurve, the
        // answer is false and no later curve is tried.
        return master
               && addErrorBars(master->xColumnName(), yColName, errTable, errColName, type, width,
                               cap, color, through, minus, plus);
    }
    return false;
}

void Graph::updateErrorBars(QwtErrorPlotCurve *errorBars, bool xErr, int width, int cap,
                            const QColor &color, bool plus, bool minus, bool through)
{
    if (!errorBars)
        return;
    const QPen pen = errorBars->pen();
    // Every setting is compared first, so a call that changes nothing neither redraws nor emits
    // modifiedGraph.
    if (pen.width() == width && errorBars->capLength() == cap && pen.color() == color
        && errorBars->plusSide() == plus && errorBars->minusSide() == minus
        && errorBars->throughSymbol() == through && errorBars->xErrors() == xErr)
        return;
    errorBars->setWidth(width);
    errorBars->setCapLength(cap);
    errorBars->setColor(color);
    errorBars->setXErrors(xErr);
    errorBars->drawThroughSymbol(through);
    errorBars->drawPlusSide(plus);
    errorBars->drawMinusSide(minus);
    m_plot->replot();
    emit modifiedGraph();
}

// Function curves

QString Graph::generateFunctionName(const QString &name) const
{
    QStringList taken;
    for (int index = 0; index < curves(); ++index) {
        const auto *c = dynamic_cast<const PlotCurve *>(plotItem(index));
        if (c && c->type() == Function)
            taken << c->title().text();
    }
    // The lowest free number wins and gaps are refilled: for the name F with F1 and F3 taken, the
    // result is F2. Only titles of function curves count as taken.
    for (int number = 1;; ++number) {
        const QString candidate = name + QString::number(number);
        if (!taken.contains(candidate))
            return candidate;
    }
}

bool Graph::addFunctionCurve(ApplicationWindow *parent, int type, const QStringList &formulas,
                             const QString &var, const QList<double> &ranges, int points,
                             const QString &title)
{
    auto function =
        std::make_unique<FunctionCurve>(parent, FunctionCurve::FunctionType(type),
                                        title.isEmpty() ? generateFunctionName() : title);
    function->setPen(QPen(Qt::black, defaultCurveLineWidth, Qt::SolidLine));
    function->setRange(ranges.value(0), ranges.value(1));
    function->setFormulas(formulas);
    function->setVariable(var);
    // On failure the unique_ptr frees the curve, and the layer has not been touched.
    if (!function->loadData(points))
        return false;
    FunctionCurve *added = function.release();
    appendItem(added, Line);
    addLegendItem(added->legend());
    updatePlot();
    emit modifiedGraph();
    return true;
}

bool Graph::insertFunctionCurve(ApplicationWindow *parent, const QStringList &funcSpec, int points)
{
    // The first entry holds type, title, variable, start and end. Empty parts are kept so that a
    // missing title does not shift the later settings; addFunctionCurve then generates one.
    const QStringList settings = funcSpec.value(0).split(QLatin1Char(','), Qt::KeepEmptyParts);
    const int type = settings.value(0).toInt();
    // A curve is made only of a kind it knows.
    if (type < FunctionCurve::Normal || type > FunctionCurve::Polar)
        return false;
    // A normal function has one formula, in the second entry; the other kinds also take the third.
    QStringList formulas{funcSpec.value(1)};
    if (type != FunctionCurve::Normal)
        formulas << funcSpec.value(2);
    return addFunctionCurve(parent, type, formulas, settings.value(2),
                            {settings.value(3).toDouble(), settings.value(4).toDouble()}, points,
                            settings.value(1));
}

bool Graph::modifyFunctionCurve(ApplicationWindow *parent, int index, int type,
                                const QStringList &formulas, const QString &var,
                                const QList<double> &ranges, int points)
{
    auto *function = dynamic_cast<FunctionCurve *>(curve(index));
    if (!function)
        return false;
    const double start = ranges.value(0);
    const double end = ranges.value(1);
    // Identical settings count as success, without a reload or a signal.
    if (function->functionType() == type && function->variable() == var
        && function->formulas() == formulas && function->rangeStart() == start
        && function->rangeEnd() == end && int(function->dataSize()) == points)
        return true;

    // loadData works on the curve's own settings, so the new ones must be put in before they can
    // be tried. This copy lets a failure put the old ones back.
    FunctionCurve kept(parent);
    kept.copy(function);
    // Read before the settings change, because the legend marker is searched for this text
    // afterwards.
    const QString oldLegend = function->legend();
    function->setFunctionType(type);
    function->setRange(start, end);
    function->setFormulas(formulas);
    function->setVariable(var);
    if (!function->loadData(points)) {
        function->copy(&kept);
        function->loadData(points);
        return false;
    }
    if (Legend *marker = legend())
        marker->setText(marker->text().replace(oldLegend, function->legend()));
    updatePlot();
    emit modifiedGraph();
    return true;
}

// Fit curves

void Graph::addFitCurve(QwtPlotCurve *curve)
{
    if (curve)
        m_fitCurveList.append(curve);
}

void Graph::deleteFitCurves()
{
    // Each removal takes its curve off the list.
    const QList<QwtPlotCurve *> fits = m_fitCurveList;
    // The index is looked up afresh for each curve, since a removal can shift the ones behind it.
    for (QwtPlotCurve *fit : fits)
        removeCurve(curveIndex(fit));
    m_plot->replot();
}

// Curve data as a worksheet

void Graph::createTable(const QwtPlotCurve *curve)
{
    // Whoever makes the worksheet takes the columns.
    if (!curve
        || !isSignalConnected(QMetaMethod::fromSignal(
            QOverload<const QString &, const QString &, const QList<Column *> &>::of(
                &Graph::createTable))))
        return;
    const int points = int(curve->dataSize());
    QVector<double> x(points);
    QVector<double> y(points);
    for (int i = 0; i < points; ++i) {
        const QPointF point = curve->sample(size_t(i));
        x[i] = point.x();
        y[i] = point.y();
    }
    auto *xColumn = new Column(tr("1", "curve data table x column name"), x);
    xColumn->setPlotDesignation(Kelvaro::X);
    auto *yColumn = new Column(tr("2", "curve data table y column name"), y);
    yColumn->setPlotDesignation(Kelvaro::Y);
    // This is the signal, not one of the methods of the same name. It carries raw column pointers,
    // which would leak without a receiver; hence the connection test at the top.
    emit createTable(tr("Curve data %1").arg(1),
                     tr("Data set generated from curve") + QStringLiteral(": ")
                         + curve->title().text(),
                     {xColumn, yColumn});
}

void Graph::createTable(const QString &curveName)
{
    // A null result of the lookup is dropped by the other overload.
    if (!curveName.isEmpty())
        createTable(curve(curveName));
}
