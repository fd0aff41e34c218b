#include "plot2d/PlotEnrichement.h"

#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include <cmath>

QRect PlotEnrichement::rect() const
{
    return QRect(m_x, m_y, m_width, m_height);
}

void PlotEnrichement::setRect(int x, int y, int width, int height)
{
    if (m_x == x && m_y == y && m_width == width && m_height == height)
        return;
    storeRect(QRect(x, y, width, height));
    updateBoundingRect();
}

void PlotEnrichement::setBoundingRect(double left, double top, double right, double bottom)
{
    if (xValue() == left && yValue() == top && m_right == right && m_bottom == bottom)
        return;
    setValue(left, top);
    m_right = right;
    m_bottom = bottom;

    storeRect(pixelRectFromScale());
}

void PlotEnrichement::updateBoundingRect()
{
    QwtPlot *plot = this->plot();
    if (!plot)
        return;
    setValue(plot->invTransform(xAxis(), m_x), plot->invTransform(yAxis(), m_y));
    m_right = plot->invTransform(xAxis(), m_x + m_width);
    m_bottom = plot->invTransform(yAxis(), m_y + m_height);
}

QRectF PlotEnrichement::boundingRect() const
{
    return QRectF(xValue(), yValue(), std::fabs(m_right - xValue()),
                  std::fabs(m_bottom - yValue()));
}

QRect PlotEnrichement::pixelRectFromScale() const
{
    QwtPlot *plot = this->plot();
    if (!plot)
        return QRect();
    // The canvas maps follow the layout, which a rescale may not have brought up to date.
    plot->updateLayout();
    return pixelRect(plot->canvasMap(xAxis()), plot->canvasMap(yAxis()));
}

QPoint PlotEnrichement::pixelOf(const QwtScaleMap &xMap, const QwtScaleMap &yMap, double x,
                                double y)
{
    // A position far off the canvas, where a deep zoom or a file can put it, is held where
    // an int and every paint engine still take it; a position of no number goes with it.
    const auto pixel = [](const QwtScaleMap &map, double value) {
        const double farthest = 1e6;
        return qRound(qBound(-farthest, map.transform(value), farthest));
    };
    return QPoint(pixel(xMap, x), pixel(yMap, y));
}

QRect PlotEnrichement::pixelRect(const QwtScaleMap &xMap, const QwtScaleMap &yMap) const
{
    const QPoint topLeft = pixelOf(xMap, yMap, xValue(), yValue());
    const QPoint bottomRight = pixelOf(xMap, yMap, m_right, m_bottom);
    return QRect(topLeft.x(), topLeft.y(), std::abs(bottomRight.x() - topLeft.x()),
                 std::abs(bottomRight.y() - topLeft.y()));
}

void PlotEnrichement::storeRect(const QRect &pixels)
{
    m_x = pixels.x();
    m_y = pixels.y();
    m_width = pixels.width();
    m_height = pixels.height();
}
