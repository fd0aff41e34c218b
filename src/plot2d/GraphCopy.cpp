// A layer made into a copy of another: for a cloned graph window and for a pasted layer.

#include "plot2d/Graph.h"

#include "plot2d/ArrowMarker.h"
#include "plot2d/BoxCurve.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Grid.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtBarCurve.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/QwtHistogram.h"
#include "plot2d/QwtPieCurve.h"
#include "plot2d/QwtSingleArrayData.h"
#include "plot2d/QwtTextScaleDraw.h"
#include "plot2d/ScaleDraw.h"
#include "plot2d/Spectrogram.h"
#include "plot2d/VectorCurve.h"

#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include <memory>

namespace {

// Four in QwtPlot: left, right, bottom and top. The enum values also serve as indices into the
// per-axis lists such as m_axesTypes and m_axisSteps.
constexpr int axisCount = QwtPlot::axisCnt;

// Reads through sample(), so it works whatever series data the curve holds. The result is a
// separate list: a curve filled from it shares no data object with the one it was read from.
QVector<QPointF> pointsOf(const QwtPlotCurve *curve)
{
    QVector<QPointF> points;
    points.reserve(int(curve->dataSize()));
    for (size_t i = 0; i < curve->dataSize(); ++i)
        points << curve->sample(i);
    return points;
}

QVector<double> yValues(const QVector<QPointF> &points)
{
    QVector<double> values;
    values.reserve(points.size());
    for (const QPointF &point : points)
        values << point.y();
    return values;
}

} // namespace

// The order of the steps matters. Axes come before the items drawn on them, label formats before
// the scale divisions, and the markers after removeLegend(), which would otherwise take away the
// legend just copied.
void Graph::copy(ApplicationWindow *parent, const Graph *source)
{
    copyLook(source);
    copyAxes(source);
    // A new layer may come with a legend; the source's own comes with its markers.
    removeLegend();
    copyItems(parent, source);
    copyLabelFormats(source);
    copyScales(source);
    // Backbones and ticks belong to the scale draws. copyLabelFormats() can install new ones, so
    // both are set only after it.
    drawAxesBackbones(source->axesBackbones());
    copyTicks(source);
    copyMarkers(source);
    deselectMarker();

    m_plot->replot();
    // copyItems() has already done this once for the pie's data, but labels, scales and ticks have
    // changed since, so the rectangle is worked out again on the finished layer.
    if (isPiePlot()) {
        if (auto *pie = dynamic_cast<QwtPieCurve *>(curve(0)))
            pie->updateBoundingRect();
    }
}

void Graph::copyLook(const Graph *source)
{
    const Plot *plot = source->plotWidget();
    setMargin(plot->margin());
    setAntialiasing(source->antialiasing());
    setAutoscaleFonts(source->autoscaleFonts());
    setBackgroundColor(plot->paletteBackgroundColor());
    setFrame(plot->lineWidth(), plot->frameColor());
    setCanvasBackground(plot->canvasBackground().color());
    emit modifiedGraph();
}

void Graph::copyAxes(const Graph *source)
{
    const Plot *plot = source->plotWidget();
    enableAxes(source->enabledAxes());
    setAxesColors(source->axesColors());
    setAxesNumColors(source->axesNumColors());
    setAxesBaseline(source->axesBaseline());
    m_plot->grid()->copy(plot->grid());
    // The title and each axis title as a whole: text, font, colour and alignment.
    m_plot->setTitle(plot->title());
    drawCanvasFrame(source->framed(), source->canvasFrameWidth(), source->canvasFrameColor());
    // Disabled axes are included, so that one switched on later already has the source's title and
    // font.
    for (int axis = 0; axis < axisCount; ++axis) {
        m_plot->setAxisTitle(axis, plot->axisTitle(axis));
        m_plot->setAxisFont(axis, plot->axisFont(axis));
    }
    m_plot->setAxesLinewidth(plot->axesLinewidth());
}

// Walks the source's items in index order and appends a counterpart of each. An item without a
// counterpart is skipped, so the items after it get a lower index here than in the source: if item
// 1 of 0, 1, 2 is skipped, item 2 becomes item 1.
void Graph::copyItems(ApplicationWindow *parent, const Graph *source)
{
    for (int index = 0; index < source->curves(); ++index) {
        const QwtPlotItem *item = source->plotItem(index);
        const int type = source->curveType(index);
        if (const auto *spectrogram = dynamic_cast<const Spectrogram *>(item)) {
            copySpectrogram(spectrogram, type);
            continue;
        }
        const auto *original = dynamic_cast<const QwtPlotCurve *>(item);
        QwtPlotCurve *c = original ? newCurveLike(parent, original) : nullptr;
        // Null for an item that is neither a spectrogram nor a curve, and for error bars whose
        // master is not on this layer.
        if (!c)
            continue;
        appendItem(c, type);

        // The points are taken as the source holds them now, not read again from the worksheet, so
        // the copy matches even if the columns have changed since. Only error bars make no use of
        // them.
        const QVector<QPointF> points = pointsOf(original);
        if (auto *box = dynamic_cast<BoxCurve *>(c)) {
            // A box has one position and a list of values: points (3,1), (3,4), (3,9) become x = 3
            // with the values 1, 4, 9. value(0) gives a default point when there are none, so an
            // empty box lands at x = 0 instead of reading out of range.
            box->setData(new QwtSingleArrayData(points.value(0).x(), yValues(points)));
        } else if (auto *errorBars = dynamic_cast<QwtErrorPlotCurve *>(c)) {
            // The bars read their errors from their column, on the rows of their new master.
            errorBars->setMasterCurve(
                masterCurve(static_cast<const QwtErrorPlotCurve *>(original)));
        } else {
            c->setSamples(points);
        }
        if (auto *pie = dynamic_cast<QwtPieCurve *>(c))
            pie->updateBoundingRect();

        c->setPen(original->pen());
        c->setBrush(original->brush());
        c->setStyle(original->style());
        // A curve owns and deletes its symbol, so the copy needs one of its own; sharing the
        // pointer would delete it twice.
        if (const QwtSymbol *symbol = original->symbol())
            c->setSymbol(
                new QwtSymbol(symbol->style(), symbol->brush(), symbol->pen(), symbol->size()));
        // Fitted acts on curves drawn as lines and Inverted on those drawn as steps, so one of the
        // two is enough for any style.
        if (original->testCurveAttribute(QwtPlotCurve::Fitted))
            c->setCurveAttribute(QwtPlotCurve::Fitted);
        else if (original->testCurveAttribute(QwtPlotCurve::Inverted))
            c->setCurveAttribute(QwtPlotCurve::Inverted);
        c->setAxes(original->xAxis(), original->yAxis());
        c->setVisible(original->isVisible());
        // The const_cast is only for the lookup, as the list holds non-const pointers. The copy is
        // what joins this layer's list, never the source's curve.
        if (source->m_fitCurveList.contains(const_cast<QwtPlotCurve *>(original)))
            addFitCurve(c);
    }
}

// Only builds the object, with its columns, row range and the settings of its class. copyItems()
// then puts it on the layer and gives it points, pen, brush, style, symbol and axes. A null result
// means the curve is not to be copied.
QwtPlotCurve *Graph::newCurveLike(ApplicationWindow *parent, const QwtPlotCurve *source) const
{
    const auto *data = dynamic_cast<const DataCurve *>(source);
    // A curve that is not a DataCurve has no columns: it goes on with a null table, an empty x
    // column and rows 0 to -1.
    Table *table = data ? data->table() : nullptr;
    const QString xColumn = data ? data->xColumnName() : QString();
    const QString title = source->title().text();
    const int startRow = data ? data->startRow() : 0;
    const int endRow = data ? data->endRow() : -1;

    // Subclasses before the classes they derive from.
    if (const auto *original = dynamic_cast<const QwtPieCurve *>(source)) {
        auto *pie = new QwtPieCurve(table, title, startRow, endRow);
        pie->setRadius(original->radius());
        pie->setFirstColor(original->firstColor());
        return pie;
    }
    if (const auto *original = dynamic_cast<const FunctionCurve *>(source)) {
        auto *function = new FunctionCurve(parent, title);
        function->copy(original);
        return function;
    }
    if (const auto *original = dynamic_cast<const QwtHistogram *>(source)) {
        auto *histogram = new QwtHistogram(table, title, startRow, endRow);
        histogram->copy(original);
        return histogram;
    }
    if (const auto *original = dynamic_cast<const QwtBarCurve *>(source)) {
        auto *bars =
            new QwtBarCurve(original->orientation(), table, xColumn, title, startRow, endRow);
        bars->copy(original);
        return bars;
    }
    if (const auto *original = dynamic_cast<const QwtErrorPlotCurve *>(source)) {
        // The master is looked up on this layer, not on the source, so it must have been copied
        // before its error bars. Checking before the construction leaves nothing to delete.
        if (!masterCurve(original))
            return nullptr;
        auto *errorBars = new QwtErrorPlotCurve(original->direction(), table, title);
        errorBars->copy(original);
        return errorBars;
    }
    if (const auto *original = dynamic_cast<const VectorCurve *>(source)) {
        auto *vectors = new VectorCurve(
            original->type() == VectXYAM ? VectorCurve::XYAM : VectorCurve::XYXY, table, xColumn,
            title, original->endXColumnName(), original->endYColumnName(), startRow, endRow);
        vectors->copy(original);
        return vectors;
    }
    if (const auto *original = dynamic_cast<const BoxCurve *>(source)) {
        auto *box = new BoxCurve(table, title, startRow, endRow);
        box->copy(original);
        return box;
    }
    // Plain curves without a worksheet end here too, with a null table; they live on the points
    // copyItems() hands them.
    return new DataCurve(table, xColumn, title, startRow, endRow);
}

void Graph::copySpectrogram(const Spectrogram *source, int type)
{
    Spectrogram *spectrogram = source->copy();
    appendItem(spectrogram, type);
    // Done once the item is on the plot, as in putBack(), because the colour scale is shown on one
    // of the plot's axes. The axis is passed on even when the scale is hidden.
    spectrogram->showColorScale(source->colorScaleAxis(), source->hasColorScale());
    spectrogram->setColorBarWidth(source->colorBarWidth());
    spectrogram->setVisible(source->isVisible());
}

void Graph::copyLabelFormats(const Graph *source)
{
    // Copied as whole lists first, because the loop below reads this layer's lists to choose and
    // fill in each format. An axis with hidden labels thus still keeps its type and format.
    m_axesFormulas = source->m_axesFormulas;
    m_axesTypes = source->m_axesTypes;
    m_axesFormatInfo = source->m_axesFormatInfo;
    const Plot *plot = source->plotWidget();
    for (int axis = 0; axis < axisCount; ++axis) {
        const ScaleDraw *original = plot->scaleDraw(axis);
        if (!original->hasComponent(QwtAbstractScaleDraw::Labels)) {
            m_plot->scaleDraw(axis)->enableComponent(QwtAbstractScaleDraw::Labels, false);
            continue;
        }
        const QString &info = m_axesFormatInfo.at(axis);
        switch (m_axesTypes.at(axis)) {
        case Day:
            // The format is stored as text: "2" gives 2, and anything that is not a number gives
            // 0.
            setLabelsDayFormat(axis, info.toInt());
            break;
        case Month:
            setLabelsMonthFormat(axis, info.toInt());
            break;
        case Time:
        case Date:
        case DateTime:
            setLabelsDateTimeFormat(axis, m_axesTypes.at(axis), info);
            break;
        case Numeric:
            setLabelsNumericFormat(axis, plot->axisLabelFormat(axis),
                                   plot->axisLabelPrecision(axis), m_axesFormulas.at(axis));
            break;
        // If the source's axis has no text scale draw, this axis keeps the one it has.
        default:
            // Texts of a column or column names: the source's texts, whatever became of
            // their worksheet since.
            if (const auto *texts = dynamic_cast<const QwtTextScaleDraw *>(original))
                installScaleDraw(axis,
                                 new QwtTextScaleDraw(*m_plot->scaleDraw(axis), texts->labels()));
            break;
        }
    }
}

void Graph::copyScales(const Graph *source)
{
    // The division as the source shows it, zoomed or autoscaled: bounds, steps and ticks.
    const Plot *plot = source->plotWidget();
    for (int axis = 0; axis < axisCount; ++axis) {
        const QwtScaleEngine *original = plot->axisScaleEngine(axis);
        // The plot takes ownership of its engines, so each axis gets a new one of the source's
        // kind; anything not logarithmic becomes linear.
        QwtScaleEngine *engine = dynamic_cast<const QwtLogScaleEngine *>(original)
                                     ? static_cast<QwtScaleEngine *>(new QwtLogScaleEngine)
                                     : new QwtLinearScaleEngine;
        // The copied division already runs in the source's direction; the attribute keeps that
        // direction when the scale is next calculated.
        engine->setAttribute(QwtScaleEngine::Inverted,
                             original->testAttribute(QwtScaleEngine::Inverted));
        m_plot->setAxisMaxMajor(axis, plot->axisMaxMajor(axis));
        m_plot->setAxisMaxMinor(axis, plot->axisMaxMinor(axis));
        m_plot->setAxisScaleEngine(axis, engine);
        // Must follow the tick limits and the engine: setting those marks the axis's division as
        // outdated, and the next replot would calculate another. Setting the division also turns
        // off QwtPlot's own autoscaling of the axis.
        m_plot->setAxisScaleDiv(axis, plot->axisScaleDiv(axis));
        m_axisSteps[axis] = source->axisStep(axis);
    }
    // After the loop, so that every axis already has its final division.
    setZoomBases();
}

void Graph::copyTicks(const Graph *source)
{
    const Plot *plot = source->plotWidget();
    setMajorTicksType(plot->getMajorTicksType());
    setMinorTicksType(plot->getMinorTicksType());
    // The minor length goes first, then the major one.
    setTicksLength(source->minorTickLength(), source->majorTickLength());
    // Only the two horizontal axes have their label rotation copied.
    for (const int axis : {int(QwtPlot::xBottom), int(QwtPlot::xTop)})
        setAxisLabelRotation(axis, source->labelsRotation(axis));
}

void Graph::copyMarkers(const Graph *source)
{
    for (const int key : source->m_imageMarkerKeys) {
        if (const ImageMarker *image = source->imageMarker(key))
            addImage(image);
    }
    for (const int key : source->m_textMarkerKeys) {
        const Legend *text = source->textMarker(key);
        if (!text)
            continue;
        const int copied = insertTextMarker(text);
        // The copy has a key of its own, and the source's key means nothing on this layer, so the
        // legend is recorded under the new one.
        if (key == source->m_legendKey)
            m_legendKey = copied;
    }
    for (const int key : source->m_lineMarkerKeys) {
        if (const ArrowMarker *line = source->arrow(key))
            addArrow(line);
    }
}
