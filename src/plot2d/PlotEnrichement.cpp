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
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    updateBoundingRect();
}

void PlotEnrichement::setBoundingRect(double left, double top, double right, double bottom)
{
    if (xValue() == left && yValue() == top && m_right == right && m_bottom == bottom)
        return;
    setValue(left, top);
    m_right = right;
    m_bottom = bottom;

    const QRect pixels = pixelRectFromScale();
    m_x = pixels.x();
    m_y = pixels.y();
    m_width = pixels.width();
    m_height = pixels.height();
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
    const QwtScaleMap xMap = plot->canvasMap(xAxis());
    const QwtScaleMap yMap = plot->canvasMap(yAxis());
    const int left = qRound(xMap.transform(xValue()));
    const int top = qRound(yMap.transform(yValue()));
    const int right = qRound(xMap.transform(m_right));
    const int bottom = qRound(yMap.transform(m_bottom));
    return QRect(left, top, std::abs(right - left), std::abs(bottom - top));
}
