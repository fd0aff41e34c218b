/*
 * Builds the plot widget of a layer on top of QwtPlot: it sets up axes, grid and canvas, keeps
 * curves and markers under integer keys, finds the curve nearest to a point, and draws itself on
 * screen and on paper. Items enter through the insert methods, which attach them to the plot, and
 * later calls reach them by key. Axis settings pass through scaleDraw(), which gives null for an
 * axis number out of range or a draw of another class, so its callers check first. Ticks that
 * point into the canvas are painted here, after the items, in both screen and print output.
 */
#include "plot2d/Plot.h"

#include "plot2d/Grid.h"
#include "plot2d/MeasuredTextEngine.h"
#include "plot2d/PlotCurve.h"
#include "plot2d/ScaleDraw.h"
#include "plot2d/Spectrogram.h"

#include <QPainter>

#include <qwt_painter.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>

#include <cmath>

namespace {

// Plot texts are measured once per font, before any of them exists.
const bool textsMeasuredOnce = (MeasuredTextEngine::install(), true);

// The curve type of error bars: they sit on the points of another curve, which is the one
// to pick.
constexpr int errorBarsType = 12;

bool validAxis(int axis)
{
    return axis >= 0 && axis < QwtPlot::axisCnt;
}

bool inward(int tickStyle)
{
    return tickStyle == ScaleDraw::InOut || tickStyle == ScaleDraw::In;
}

} // namespace

// The name argument is not used. Automatic replotting is off, so a change of data or scales shows
// only after an explicit replot().
Plot::Plot(QWidget *parent, const QString &) : QwtPlot(parent), m_grid(new Grid)
{
    setAutoReplot(false);
    setGeometry(0, 0, 500, 400);

    setAxisTitle(yLeft, tr("Y Axis Title"));
    setAxisTitle(xBottom, tr("X Axis Title"));

    m_grid->enableX(false);
    m_grid->enableY(false);
    m_grid->setMajorPen(QPen(Qt::blue, 0, Qt::SolidLine));
    m_grid->setMinorPen(QPen(Qt::gray, 0, Qt::DotLine));
    m_grid->attach(this);

    for (int axis = 0; axis < axisCnt; ++axis) {
        QwtScaleWidget *scale = axisWidget(axis);
        scale->setMargin(0);
        // title() and palette() return copies, so the changed ones have to be set again to take
        // effect.
        QwtText title = scale->title();
        title.setColor(Qt::black);
        scale->setTitle(title);
        QPalette palette = scale->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        scale->setPalette(palette);

        // The plot takes ownership of the draw. Medium ticks get the minor length, as they do in
        // drawInwardTicks().
        auto *draw = new ScaleDraw;
        draw->setTickLength(QwtScaleDiv::MinorTick, m_minorTickLength);
        draw->setTickLength(QwtScaleDiv::MediumTick, m_minorTickLength);
        draw->setTickLength(QwtScaleDiv::MajorTick, m_majorTickLength);
        setAxisScaleDraw(axis, draw);
    }

    // With no margin and the canvas aligned to the scales, the ends of the axes meet the canvas
    // edges, from which the inward ticks start.
    plotLayout()->setCanvasMargin(0);
    plotLayout()->setAlignCanvasToScales(true);

    auto *plotCanvas = qobject_cast<QwtPlotCanvas *>(canvas());
    plotCanvas->setFocusPolicy(Qt::StrongFocus);
    plotCanvas->setFocusIndicator(QwtPlotCanvas::ItemFocusIndicator);
    plotCanvas->setFocus();
    plotCanvas->setFrameShadow(QFrame::Plain);
    plotCanvas->setCursor(Qt::ArrowCursor);
    plotCanvas->setLineWidth(0);
    // Without a backing store the canvas paints its items afresh on every paint event instead of
    // copying a cached picture.
    plotCanvas->setPaintAttribute(QwtPlotCanvas::BackingStore, false);

    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // The white of the palette shows on screen only when the widget fills its own background;
    // printFrame() reads the same palette colour for paper.
    setAutoFillBackground(true);
    setCanvasBackground(Qt::white);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the plot goes on to the canvas.
    setFocusProxy(plotCanvas);
    setFrameShape(QFrame::Box);
    setLineWidth(0);
}

// The toolkit deletes the attached items, the grid among them.
Plot::~Plot() = default;

// The setting is a dynamic property of the parent. Without a parent, or with the property unset,
// the answer is false. The insert methods read it once, when an item is added.
bool Plot::layerAntialiasing() const
{
    return parent() && parent()->property("antialiasing").toBool();
}

// Takes any plot item, not just curves, hence the type check before the cast. The key counter only
// goes up here, so removing a curve does not free its key for the next one.
int Plot::insertCurve(QwtPlotItem *item)
{
    const int key = ++m_lastCurveKey;
    m_curves.insert(key, item);
    if (item->rtti() == QwtPlotItem::Rtti_PlotCurve)
        static_cast<QwtPlotCurve *>(item)->setPaintAttribute(QwtPlotCurve::FilterPoints);
    item->setRenderHint(QwtPlotItem::RenderAntialiased, layerAntialiasing());
    item->attach(this);
    return key;
}

// An unknown key, or one without an item, changes nothing. Any iterator over the curves that
// stands on this key is invalid afterwards.
void Plot::removeCurve(int key)
{
    const auto found = m_curves.find(key);
    if (found == m_curves.end() || !*found)
        return;
    QwtPlotItem *item = *found;
    // The type number is tested first and the class second, as a plain toolkit spectrogram shares
    // the number but lacks colorScaleAxis().
    const auto *spectrogram = item->rtti() == QwtPlotItem::Rtti_PlotSpectrogram
                                  ? dynamic_cast<const Spectrogram *>(item)
                                  : nullptr;
    // The colour bar belongs to the axis widget, not to the item, so it would stay beside the axis
    // after the spectrogram is detached.
    if (spectrogram)
        axisWidget(spectrogram->colorScaleAxis())->setColorBarEnabled(false);
    item->detach();
    m_curves.erase(found);
}

// Null for an unknown key and also for an item that is not a curve, such as a spectrogram, so
// callers looping over all keys have to check.
QwtPlotCurve *Plot::curve(int key) const
{
    QwtPlotItem *item = m_curves.value(key);
    if (!item || item->rtti() != QwtPlotItem::Rtti_PlotCurve)
        return nullptr;
    return static_cast<QwtPlotCurve *>(item);
}

int Plot::insertMarker(QwtPlotMarker *marker)
{
    const int key = ++m_lastMarkerKey;
    m_markers.insert(key, marker);
    marker->setRenderHint(QwtPlotItem::RenderAntialiased, layerAntialiasing());
    marker->attach(this);
    return key;
}

void Plot::removeMarker(int key)
{
    QwtPlotMarker *marker = m_markers.value(key);
    if (!marker)
        return;
    marker->detach();
    m_markers.remove(key);
}

// Measures in canvas pixels from every sample of every curve except error bars, so the cost grows
// with the total number of points. On a tie the sample met first wins. Without any hit the key is
// -1, the distance 100000, and point is left unwritten, so callers test the key before using it.
int Plot::closestCurve(int x, int y, int &dist, int &point) const
{
    QwtScaleMap maps[axisCnt];
    for (int axis = 0; axis < axisCnt; ++axis)
        maps[axis] = canvasMap(axis);

    // A squared distance, equal to 100000 pixels, which is also the distance reported when nothing
    // is found.
    double best = 1e10;
    int key = -1;
    for (auto it = m_curves.cbegin(); it != m_curves.cend(); ++it) {
        const QwtPlotCurve *c = curve(it.key());
        if (!c)
            continue;
        const auto *typed = dynamic_cast<const PlotCurve *>(c);
        if (typed && typed->type() == errorBarsType)
            continue;
        const QwtScaleMap &xMap = maps[c->xAxis()];
        const QwtScaleMap &yMap = maps[c->yAxis()];
        const QwtSeriesData<QPointF> &data = *c->data();
        const size_t size = data.size();
        for (size_t i = 0; i < size; ++i) {
            const QPointF sample = data.sample(i);
            const double dx = xMap.transform(sample.x()) - x;
            const double dy = yMap.transform(sample.y()) - y;
            // Squares are enough for comparing, and the root is taken once at the end. A sample
            // drawn at (103, 204) seen from (100, 200) gives 9 + 16 = 25, reported as 5. A
            // coordinate that is not a number fails the comparison, so its sample is passed over.
            const double distance = dx * dx + dy * dy;
            if (distance < best) {
                best = distance;
                key = it.key();
                point = int(i);
            }
        }
    }
    dist = key < 0 ? 100000 : int(std::sqrt(best));
    return key;
}

// Stores the lengths that drawInwardTicks() uses. The scale draws keep the lengths they were given
// when they were made.
void Plot::setTickLength(int minorLength, int majorLength)
{
    m_minorTickLength = minorLength;
    m_majorTickLength = majorLength;
}

// The cast away from const lets const readers and the setters share this one lookup.
ScaleDraw *Plot::scaleDraw(int axis) const
{
    if (!validAxis(axis))
        return nullptr;
    return dynamic_cast<ScaleDraw *>(const_cast<QwtScaleDraw *>(axisScaleDraw(axis)));
}

void Plot::setMajorTicksType(int axis, int type)
{
    if (ScaleDraw *draw = scaleDraw(axis))
        draw->setMajorTicksStyle(type);
}

void Plot::setMinorTicksType(int axis, int type)
{
    if (ScaleDraw *draw = scaleDraw(axis))
        draw->setMinorTicksStyle(type);
}

// The list has one entry per axis, at the axis's own index. An axis that is off, or has no draw of
// this class, counts as having outward ticks, which keeps the positions fixed.
QList<int> Plot::ticksTypes(int (ScaleDraw::*style)() const) const
{
    QList<int> types;
    for (int axis = 0; axis < axisCnt; ++axis) {
        const ScaleDraw *draw = scaleDraw(axis);
        types << (axisEnabled(axis) && draw ? (draw->*style)() : int(ScaleDraw::Out));
    }
    return types;
}

QList<int> Plot::getMajorTicksType() const
{
    return ticksTypes(&ScaleDraw::majorTicksStyle);
}

QList<int> Plot::getMinorTicksType() const
{
    return ticksTypes(&ScaleDraw::minorTicksStyle);
}

// Negative widths become 0. All axes get the same width, which is why axesLinewidth() can read the
// left one alone.
void Plot::setAxesLinewidth(int width)
{
    for (int axis = 0; axis < axisCnt; ++axis) {
        QwtScaleWidget *scale = axisWidget(axis);
        scale->scaleDraw()->setPenWidth(qMax(0, width));
        scale->update();
    }
}

int Plot::axesLinewidth() const
{
    return axisWidget(yLeft)->scaleDraw()->penWidth();
}

// Turns the format letter into a code: 0 for g, 1 for f, 2 for e and 3 for any other letter. An
// axis without a suitable draw reads as g, thus 0.
int Plot::axisLabelFormat(int axis) const
{
    char format;
    int precision;
    axisLabelFormat(axis, format, precision);
    switch (format) {
    case 'g':
        return 0;
    case 'f':
        return 1;
    case 'e':
        return 2;
    default:
        return 3;
    }
}

void Plot::axisLabelFormat(int axis, char &format, int &precision) const
{
    // Set beforehand, so that both results are defined even when the axis has no draw to ask.
    format = 'g';
    precision = 4;
    if (const ScaleDraw *draw = scaleDraw(axis))
        draw->labelFormat(format, precision);
}

int Plot::axisLabelPrecision(int axis) const
{
    char format;
    int precision;
    axisLabelFormat(axis, format, precision);
    return precision;
}

void Plot::setAxisLabelFormat(int axis, char format, int precision)
{
    if (ScaleDraw *draw = scaleDraw(axis))
        draw->setLabelFormat(format, precision);
}

QColor Plot::frameColor() const
{
    // The active colour group is named explicitly, so the frame does not change colour when the
    // window loses focus.
    return palette().color(QPalette::Active, QPalette::WindowText);
}

QColor Plot::paletteBackgroundColor() const
{
    return palette().color(QPalette::Window);
}

// setMargin() gives the four sides one value, so the left side stands for all.
int Plot::margin() const
{
    return contentsMargins().left();
}

void Plot::setMargin(int margin)
{
    // The widget lays itself out again only when a margin really changes.
    margin = qMax(0, margin);
    setContentsMargins(margin, margin, margin, margin);
}

// The frame must come first: it fills the whole rectangle and would cover the plot if it were
// drawn afterwards. The title is copied before rendering and set again at the end, so the plot
// leaves with the title it came with.
void Plot::print(QPainter *painter, const QRect &rect)
{
    const QwtText title = this->title();
    printFrame(painter, rect);
    QwtPlotRenderer renderer;
    // The frame has filled the background already.
    renderer.setDiscardFlag(QwtPlotRenderer::DiscardBackground);
    renderer.render(this, painter, rect);
    setTitle(title);
}

void Plot::printFrame(QPainter *painter, const QRect &rect) const
{
    painter->save();
    const int width = lineWidth();
    if (width > 0)
        painter->setPen(QPen(frameColor(), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        painter->setPen(Qt::NoPen);
    painter->setBrush(paletteBackgroundColor());
    // The pen straddles the rectangle's outline; an odd width leaves its extra pixel inside.
    const int inset = width / 2;
    const int farInset = inset + width % 2;
    painter->drawRect(rect.adjusted(inset, inset, -farInset, -farInset));
    painter->restore();
}

// The items are drawn first, so the inward ticks lie over curves and spectrograms. The rectangle
// and maps are the caller's, which lets the same code serve the screen and the print renderer; the
// ticks must use these maps and not canvasMap(), which knows only the screen.
void Plot::drawItems(QPainter *painter, const QRectF &canvasRect,
                     const QwtScaleMap maps[axisCnt]) const
{
    QwtPlot::drawItems(painter, canvasRect, maps);

    const QRect canvas = canvasRect.toRect();
    for (int axis = 0; axis < axisCnt; ++axis) {
        const ScaleDraw *draw = scaleDraw(axis);
        if (!axisEnabled(axis) || !draw)
            continue;
        const bool minorInward = inward(draw->minorTicksStyle());
        const bool majorInward = inward(draw->majorTicksStyle());
        if (minorInward || majorInward)
            drawInwardTicks(painter, canvas, maps[axis], axis, minorInward, majorInward);
    }
}

void Plot::drawInwardTicks(QPainter *painter, const QRect &canvas, const QwtScaleMap &map, int axis,
                           bool minorInward, bool majorInward) const
{
    painter->save();
    // The colour is the axis's own, the width that of the left axis.
    painter->setPen(QPen(axisWidget(axis)->palette().color(QPalette::Active, QPalette::WindowText),
                         axesLinewidth()));

    // The ticks stop short of the inward ticks of the axes across them.
    const bool vertical = axis == yLeft || axis == yRight;
    // The range along the axis in which ticks are allowed. What counts is whether a crossing axis
    // is enabled, not which way its ticks point: with a canvas top of 0, the top axis on and a
    // major length of 9, ticks of the vertical axes above 9 are left out.
    int low, high;
    if (vertical) {
        low = canvas.top() + (axisEnabled(xTop) ? m_majorTickLength : 0);
        high = canvas.bottom() - (axisEnabled(xBottom) ? m_majorTickLength : 0);
    } else {
        low = canvas.left() + (axisEnabled(yLeft) ? m_majorTickLength : 0);
        high = canvas.right() - (axisEnabled(yRight) ? m_majorTickLength : 0);
    }

    const auto drawTicks = [&](const QList<double> &values, int length) {
        for (const double value : values) {
            const int p = qRound(map.transform(value));
            if (p < low || p > high)
                continue;
            switch (axis) {
            case yLeft:
                QwtPainter::drawLine(painter, canvas.left(), p, canvas.left() + length, p);
                break;
            case yRight:
                // QRect::right() and bottom() name the last pixel inside, so one more reaches the
                // true edge, where the axis line is. Left and top need no such step.
                QwtPainter::drawLine(painter, canvas.right() + 1, p, canvas.right() - length, p);
                break;
            case xBottom:
                QwtPainter::drawLine(painter, p, canvas.bottom() + 1, p, canvas.bottom() - length);
                break;
            case xTop:
                QwtPainter::drawLine(painter, p, canvas.top(), p, canvas.top() + length);
                break;
            }
        }
    };

    const QwtScaleDiv &division = axisScaleDiv(axis);
    if (minorInward) {
        drawTicks(division.ticks(QwtScaleDiv::MinorTick), m_minorTickLength);
        // Medium ticks follow the minor ones in style and length.
        drawTicks(division.ticks(QwtScaleDiv::MediumTick), m_minorTickLength);
    }
    if (majorInward)
        drawTicks(division.ticks(QwtScaleDiv::MajorTick), m_majorTickLength);
    painter->restore();
}
