/*
 * Turns the points of a curve into filled rectangles whose thickness comes from how closely the
 * points lie on the canvas. drawSeries() prepares the painter and hands the range to the virtual
 * drawBars(), which measures the smallest step in pixels, takes the gap off and shifts the bars by
 * the offset. dataOffset() repeats that measurement on the plot's own maps, so that error bars can
 * find the bar centres in scale units.
 */
#include "plot2d/QwtBarCurve.h"

#include "plot2d/Graph.h"

#include <QPainter>

#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include <cstdlib>

QwtBarCurve::QwtBarCurve(Orientation orientation, Table *table, const QString &xColumnName,
                         const QString &name, int startRow, int endRow)
    : DataCurve(table, xColumnName, name, startRow, endRow), m_orientation(orientation)
{
    setType(orientation == Vertical ? Graph::VerticalBars : Graph::HorizontalBars);
    setStyle(QwtPlotCurve::UserCurve);
    setPen(QPen(Qt::black, 1, Qt::SolidLine));
    setBrush(QBrush(Qt::red, Qt::SolidPattern));
}

void QwtBarCurve::copy(const QwtBarCurve *other)
{
    m_gap = other->m_gap;
    m_offset = other->m_offset;
    m_orientation = other->m_orientation;
}

void QwtBarCurve::setGap(int gap)
{
    m_gap = gap;
}

void QwtBarCurve::setOffset(int offset)
{
    m_offset = offset;
}

double QwtBarCurve::position(int i) const
{
    const QPointF point = sample(size_t(i));
    return m_orientation == Vertical ? point.x() : point.y();
}

int QwtBarCurve::barStep(const QwtScaleMap &map, int from, int to) const
{
    // One point has no neighbour to measure, so the whole curve is measured instead. The recursion
    // goes one level deep, as 0 and last differ there.
    if (from == to) {
        const int last = int(dataSize()) - 1;
        if (last > 0)
            return barStep(map, 0, last);
        return std::abs(pixel(map, position(from) + 1) - pixel(map, position(from)));
    }
    // Points at pixels 10, 30, 45 and 75 lie 20, 15 and 30 apart and give 15. Neighbours go by
    // index, not by sorted position, and two at the same position bring the step, and with it the
    // bar width, down to 0.
    int step = std::abs(pixel(map, position(from + 1)) - pixel(map, position(from)));
    for (int i = from + 1; i < to; ++i)
        step = qMin(step, std::abs(pixel(map, position(i + 1)) - pixel(map, position(i))));
    return step;
}

double QwtBarCurve::barWidth(int step) const
{
    return step * (1 - m_gap * 0.01);
}

double QwtBarCurve::dataOffset() const
{
    const QwtPlot *canvasPlot = plot();
    if (!canvasPlot || dataSize() == 0)
        return 0.0;
    const QwtScaleMap map = canvasPlot->canvasMap(m_orientation == Vertical ? xAxis() : yAxis());
    // Without a canvas size there is no pixel to convert from.
    if (map.pDist() == 0)
        return 0.0;
    const double width = barWidth(barStep(map, 0, int(dataSize()) - 1));
    const QRectF rect = boundingRect();
    const double lower = m_orientation == Vertical ? rect.left() : rect.top();
    // The shift is made in pixels from the lower edge and converted back there: a step of 50 with
    // a gap of 20 leaves a width of 40, which an offset of 50 moves by 20 pixels. On a y axis
    // growing upwards a positive offset gives a negative result.
    return map.invTransform(pixel(map, lower) + int(m_offset * 0.01 * width)) - lower;
}

QRectF QwtBarCurve::boundingRect() const
{
    QRectF rect = placedPointsRect();
    const double points = double(dataSize());
    if (points == 0)
        return rect;
    // Five points from 1 to 5 span 4, so each side gains 4 / 5 = 0.8 and the rectangle runs from
    // 0.2 to 5.8. A single point spans nothing and gains nothing.
    if (m_orientation == Vertical) {
        const double d = rect.width() / points;
        rect.adjust(-d, 0, d, 0);
    } else {
        const double d = rect.height() / points;
        rect.adjust(0, -d, 0, d);
    }
    return rect;
}

void QwtBarCurve::drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                             const QRectF &, int from, int to) const
{
    if (!painter || !clampRange(from, to))
        return;

    painter->save();
    painter->setPen(pen());
    painter->setBrush(brush());
    drawBars(painter, xMap, yMap, from, to);
    painter->restore();
}

void QwtBarCurve::drawBars(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                           int from, int to) const
{
    const bool vertical = m_orientation == Vertical;
    const QwtScaleMap &positionMap = vertical ? xMap : yMap;
    // The pixel of zero, also on a logarithmic value axis.
    const int ref = pixel(vertical ? yMap : xMap, 1e-100);
    const double width = barWidth(barStep(positionMap, from, to));
    // The distance from the point back to the bar's left or top edge. A width of 40 gives 20
    // without an offset, which centres the bar, 10 for an offset of 25, and 0 for 50, where the
    // bar starts at its point.
    const int shift = int(width * (0.5 - m_offset * 0.01));
    const int bar = int(width);

    for (int i = from; i <= to; ++i) {
        const QPointF point = sample(size_t(i));
        const int px = pixel(xMap, point.x());
        const int py = pixel(yMap, point.y());
        if (vertical) {
            const int left = px - shift;
            if (point.y() >= 0)
                drawPixelRect(painter, left, py, left + bar, ref);
            else
                drawPixelRect(painter, left, ref, left + bar, py - 1);
        } else {
            const int top = py - shift;
            if (point.x() >= 0)
                drawPixelRect(painter, ref, top, px - 1, top + bar);
            else
                drawPixelRect(painter, px, top, ref - 1, top + bar);
        }
    }
}
