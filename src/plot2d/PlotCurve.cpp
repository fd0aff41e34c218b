#include "plot2d/PlotCurve.h"

#include <QPainter>

#include <qwt_plot.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <cmath>

PlotCurve::PlotCurve(const QString &title)
    : QwtPlotCurve(title)
{
}

QRectF PlotCurve::boundingRect() const
{
    const QRectF rect = QwtPlotCurve::boundingRect();
    const QwtSymbol *curveSymbol = symbol();
    const QwtPlot *canvasPlot = plot();
    // A rectangle of negative size stands for a curve without points.
    if (!curveSymbol || curveSymbol->style() == QwtSymbol::NoSymbol || !canvasPlot
        || rect.width() < 0 || rect.height() < 0)
        return rect;

    const QwtScaleMap xMap = canvasPlot->canvasMap(xAxis());
    const QwtScaleMap yMap = canvasPlot->canvasMap(yAxis());
    // A canvas not laid out yet has no pixels to measure the symbol with.
    if (xMap.pDist() == 0 || yMap.pDist() == 0)
        return rect;

    const int margin = curveSymbol->size().width() + 1;
    const double left = xMap.invTransform(pixel(xMap, rect.left()) - margin);
    const double right = xMap.invTransform(pixel(xMap, rect.right()) + margin);
    const double top = yMap.invTransform(pixel(yMap, rect.top()) + margin);
    const double bottom = yMap.invTransform(pixel(yMap, rect.bottom()) - margin);
    return QRectF(left, top, std::abs(right - left), std::abs(bottom - top));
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
    // Values far beyond the canvas, or none on a logarithmic scale, are held within a range
    // that every paint engine takes and an int holds.
    constexpr double farthest = 1e6;
    return int(std::lround(qBound(-farthest, map.transform(value), farthest)));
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
