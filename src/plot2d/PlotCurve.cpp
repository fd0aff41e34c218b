#include "plot2d/PlotCurve.h"

#include <QPainter>

#include <qwt_painter.h>
#include <qwt_plot.h>
#include <qwt_scale_map.h>
#include <qwt_transform.h>
#include <qwt_symbol.h>

#include <cmath>
#include <optional>

PlotCurve::PlotCurve(const QString &title) : QwtPlotCurve(title)
{ }

PlotCurve::LogAxes PlotCurve::logAxes(const QwtScaleMap &xMap, const QwtScaleMap &yMap)
{
    return {dynamic_cast<const QwtLogTransform *>(xMap.transformation()) != nullptr,
            dynamic_cast<const QwtLogTransform *>(yMap.transformation()) != nullptr};
}

PlotCurve::LogAxes PlotCurve::logAxes() const
{
    const QwtPlot *canvasPlot = plot();
    return canvasPlot ? logAxes(canvasPlot->canvasMap(xAxis()), canvasPlot->canvasMap(yAxis()))
                      : LogAxes();
}

QRectF PlotCurve::placedPointsRect() const
{
    const LogAxes log = logAxes();
    if (!log.any())
        return QwtPlotCurve::boundingRect();
    QPointF low;
    QPointF high;
    bool found = false;
    for (size_t i = 0; i < dataSize(); ++i) {
        const QPointF point = sample(i);
        if (!log.places(point) || !std::isfinite(point.x()) || !std::isfinite(point.y()))
            continue;
        low = found ? QPointF(qMin(low.x(), point.x()), qMin(low.y(), point.y())) : point;
        high = found ? QPointF(qMax(high.x(), point.x()), qMax(high.y(), point.y())) : point;
        found = true;
    }
    // A rectangle of negative size stands for no points, as the toolkit has it.
    return found ? QRectF(low, high) : QRectF(1.0, 1.0, -2.0, -2.0);
}

void PlotCurve::drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                           const QRectF &canvasRect, int from, int to) const
{
    const LogAxes log = logAxes(xMap, yMap);
    if (!log.any() || !clampRange(from, to)) {
        QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
        return;
    }
    int start = -1;
    for (int i = from; i <= to + 1; ++i) {
        const bool placed = i <= to && log.places(sample(size_t(i)));
        if (placed && start < 0) {
            start = i;
        } else if (!placed && start >= 0) {
            QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, start, i - 1);
            start = -1;
        }
    }
}

QRectF PlotCurve::boundingRect() const
{
    const QRectF rect = placedPointsRect();
    const QwtSymbol *curveSymbol = symbol();
    const QwtPlot *canvasPlot = plot();
    // A rectangle of negative size stands for a curve without points.
    if (!curveSymbol || curveSymbol->style() == QwtSymbol::NoSymbol || !canvasPlot
        || rect.width() < 0 || rect.height() < 0)
        return rect;

    QwtScaleMap xMap = canvasPlot->canvasMap(xAxis());
    QwtScaleMap yMap = canvasPlot->canvasMap(yAxis());
    // A canvas not laid out yet has no pixels to measure the symbol with.
    if (xMap.pDist() == 0 || yMap.pDist() == 0)
        return rect;
    // A logarithmic axis measures the symbols on a scale over the points, as it is once it
    // follows them: the scale it has may still reach down to 0, where pixels mean nothing.
    const LogAxes log = logAxes();
    if (log.x && rect.width() > 0)
        xMap.setScaleInterval(rect.left(), rect.right());
    if (log.y && rect.height() > 0)
        yMap.setScaleInterval(rect.top(), rect.bottom());

    const int margin = curveSymbol->size().width() + 1;
    const double left = xMap.invTransform(pixel(xMap, rect.left()) - margin);
    const double right = xMap.invTransform(pixel(xMap, rect.right()) + margin);
    const double top = yMap.invTransform(pixel(yMap, rect.top()) + margin);
    const double bottom = yMap.invTransform(pixel(yMap, rect.bottom()) - margin);
    return QRectF(left, top, std::abs(right - left), std::abs(bottom - top));
}

namespace {

// Values far beyond the canvas, or none on a logarithmic scale, are held within a range of
// pixels that every paint engine takes and an int holds.
constexpr double farthestPixel = 1e6;

// The sides of \a box that \a point lies beyond, a bit each; none for a point within.
int sidesBeyond(const QRectF &box, const QPointF &point)
{
    return int(point.x() < box.left()) | int(point.x() > box.right()) << 1
           | int(point.y() < box.top()) << 2 | int(point.y() > box.bottom()) << 3;
}

// The points of a line on whole pixels, where each run of points in one pixel column keeps
// only the points that decide which pixels the run covers. With a box, points whose segments
// all lie beyond one side of it go as well, as do those of a zoomed line beyond the canvas: a
// point goes when the last point kept, the point itself and the next one all lie beyond the
// same side, so that the segment joining the other two lies there too and the line covers
// the same pixels within the box.
class ColumnLine
{
public:
    ColumnLine(int points, const std::optional<QRectF> &box) : m_box(box)
    {
        m_line.reserve(points);
    }

    void add(const QPointF &point)
    {
        if (m_points > 0 && point.x() == m_first.x()) {
            if (point.y() < m_low) {
                m_low = point.y();
                m_lowFirst = false;
            }
            if (point.y() > m_high) {
                m_high = point.y();
                m_lowFirst = true;
            }
            m_last = point;
            return;
        }
        closeColumn();
        keep(point);
        m_first = m_last = point;
        m_low = m_high = point.y();
        m_lowFirst = true;
    }

    QPolygonF finished()
    {
        closeColumn();
        if (m_pending)
            m_line << *m_pending;
        m_pending.reset();
        return m_line;
    }

    //! The points the pixel columns keep, those beyond the box included.
    int points() const { return m_points; }

private:
    void closeColumn()
    {
        if (m_points == 0)
            return;
        const QPointF low(m_first.x(), m_low);
        const QPointF high(m_first.x(), m_high);
        for (const QPointF &point : {m_lowFirst ? low : high, m_lowFirst ? high : low, m_last}) {
            if (point != m_kept)
                keep(point);
        }
    }

    void keep(const QPointF &point)
    {
        ++m_points;
        m_kept = point;
        if (!m_box) {
            m_line << point;
            return;
        }
        const int sides = sidesBeyond(*m_box, point);
        if (m_line.isEmpty()) {
            m_line << point;
            m_lineSides = sides;
            return;
        }
        // The point before decides once the one after it is known.
        if (m_pending && (m_lineSides & m_pendingSides & sides) == 0) {
            m_line << *m_pending;
            m_lineSides = m_pendingSides;
        }
        m_pending = point;
        m_pendingSides = sides;
    }

    std::optional<QRectF> m_box;
    QPolygonF m_line;
    int m_points = 0;
    // The last point the pixel columns kept, and the one of them not decided on yet.
    QPointF m_kept;
    std::optional<QPointF> m_pending;
    int m_lineSides = 0;
    int m_pendingSides = 0;
    QPointF m_first;
    QPointF m_last;
    double m_low = 0;
    double m_high = 0;
    // Whether the lowest point comes before the highest.
    bool m_lowFirst = true;
};

// The part of the segment from \a from to \a to within \a box, by the parameters of its ends
// along the segment; false when no part lies within or an end has no pixel.
bool clipSegment(const QRectF &box, const QPointF &from, const QPointF &to, double &start,
                 double &end)
{
    if (!std::isfinite(from.x() + from.y() + to.x() + to.y()))
        return false;
    start = 0;
    end = 1;
    const QPointF delta = to - from;
    const double steps[4] = {-delta.x(), delta.x(), -delta.y(), delta.y()};
    const double room[4] = {from.x() - box.left(), box.right() - from.x(), from.y() - box.top(),
                            box.bottom() - from.y()};
    for (int side = 0; side < 4; ++side) {
        if (steps[side] == 0) {
            if (room[side] < 0)
                return false;
            continue;
        }
        const double crossing = room[side] / steps[side];
        if (steps[side] < 0)
            start = qMax(start, crossing);
        else
            end = qMin(end, crossing);
    }
    return start <= end;
}

// The runs of \a line that lie within the pixels every paint engine takes: segments that
// reach beyond are cut where they leave that range, along their own direction, and the paint
// engine clips the rest to the canvas exactly.
QVector<QPolygonF> withinReach(const QPolygonF &line)
{
    const QRectF reach(-farthestPixel, -farthestPixel, 2 * farthestPixel, 2 * farthestPixel);
    QVector<QPolygonF> runs;
    QPolygonF run;
    if (!line.isEmpty() && reach.contains(line.first()))
        run << line.first();
    for (int i = 1; i < line.size(); ++i) {
        const QPointF &from = line.at(i - 1);
        const QPointF &to = line.at(i);
        double start = 0;
        double end = 1;
        if (reach.contains(from) && reach.contains(to)) {
            // After a gap the run starts again.
            if (run.isEmpty())
                run << from;
            run << to;
            continue;
        }
        // A segment wholly beyond reach, or with an end without a pixel (zero on a
        // logarithmic scale), leaves a gap.
        if (!clipSegment(reach, from, to, start, end)) {
            if (!run.isEmpty())
                runs << run;
            run.clear();
            continue;
        }
        if (start > 0) {
            if (!run.isEmpty())
                runs << run;
            run.clear();
            run << from + start * (to - from);
        }
        run << from + end * (to - from);
        if (end < 1) {
            runs << run;
            run.clear();
        }
    }
    if (!run.isEmpty())
        runs << run;
    return runs;
}

} // namespace

void PlotCurve::drawLines(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                          const QRectF &canvasRect, int from, int to) const
{
    const bool filled = brush().style() != Qt::NoBrush;
    if (from > to || filled || testCurveAttribute(Fitted)
        || !QwtPainter::roundingAlignment(painter)) {
        QwtPlotCurve::drawLines(painter, xMap, yMap, canvasRect, from, to);
        return;
    }

    // Beyond the canvas a thin solid line leaves no trace, so its points there may go, as
    // long as no stroke reaching in from them is lost: the margin holds a pixel's cap and join
    // and the smoothing around them. Dashes keep every point, so that they fall as they did;
    // wide pens too, whose strokes the paint engine lays out over the whole line.
    std::optional<QRectF> box;
    const QPen &linePen = painter->pen();
    if (linePen.style() == Qt::SolidLine && linePen.widthF() <= 1.0) {
        constexpr double margin = 4.0;
        box = canvasRect.adjusted(-margin, -margin, margin, margin);
    }
    ColumnLine line(qMin(to - from + 1, 4 * (int(canvasRect.width()) + 2)), box);
    const QwtSeriesData<QPointF> *points = data();
    for (int i = from; i <= to; ++i) {
        const QPointF point = points->sample(size_t(i));
        line.add(
            QPointF(std::round(xMap.transform(point.x())), std::round(yMap.transform(point.y()))));
    }
    const QPolygonF reduced = line.finished();
    // Drawn smoothly, the few segments left of a dense line would cover its columns only in
    // part where hundreds of overlapping segments filled them: such a line is drawn on whole
    // pixels, as solid as it looks without the reduction.
    const bool dense = line.points() < (to - from + 1) / 2;
    const bool smooth = painter->testRenderHint(QPainter::Antialiasing);
    if (dense && smooth)
        painter->setRenderHint(QPainter::Antialiasing, false);
    for (const QPolygonF &run : withinReach(reduced))
        QwtPainter::drawPolyline(painter, run);
    if (dense && smooth)
        painter->setRenderHint(QPainter::Antialiasing, true);
}

bool PlotCurve::clampRange(int &from, int &to) const
{
    const int last = int(dataSize()) - 1;
    if (last < 0)
        return false;
    if (to < 0 || to > last)
        to = last;
    from = qBound(0, from, to);
    return true;
}

int PlotCurve::pixel(const QwtScaleMap &map, double value)
{
    return int(std::lround(qBound(-farthestPixel, map.transform(value), farthestPixel)));
}

QPoint PlotCurve::pixel(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QPointF &point)
{
    return QPoint(pixel(xMap, point.x()), pixel(yMap, point.y()));
}

void PlotCurve::drawPixelRect(QPainter *painter, int left, int top, int right, int bottom)
{
    // A stroked rectangle covers one pixel more than its size in each direction.
    painter->drawRect(QRectF(left, top, right - left, bottom - top).normalized());
}
