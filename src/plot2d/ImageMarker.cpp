/*
 * Keeps the picture's place both as scale values and as a pixel rectangle, and converts between
 * the two through the plot's maps. On a plot the scale values decide where the picture is drawn;
 * without one, the stored pixels are what remains to work on.
 */
#include "plot2d/ImageMarker.h"

#include <QImageReader>
#include <QPainter>

#include <qwt_plot.h>
#include <qwt_scale_map.h>

ImageMarker::ImageMarker(const QString &fileName)
{
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats) {
        // The point and format may stand anywhere in the name, so the first supported format found
        // decides, not the last suffix.
        if (fileName.indexOf(QLatin1Char('.') + QString::fromLatin1(format)) < 0)
            continue;
        m_picture.load(fileName, format.constData());
        m_fileName = fileName;
        storeRect(QRect(QPoint(), m_picture.size()));
        return;
    }
}

void ImageMarker::setOrigin(const QPoint &origin)
{
    QwtPlot *plot = this->plot();
    if (!plot) {
        storeRect(QRect(origin, size()));
        return;
    }
    setValue(plot->invTransform(xAxis(), origin.x()), plot->invTransform(yAxis(), origin.y()));
    // rect() is read after setValue(), so it gives the size left between the new corner and the
    // far one.
    storeRect(QRect(origin, rect().size()));
    updateBoundingRect();
}

void ImageMarker::setSize(const QSize &size)
{
    storeRect(QRect(origin(), size));
    updateBoundingRect();
}

QRect ImageMarker::rect() const
{
    QwtPlot *plot = this->plot();
    if (!plot)
        return PlotEnrichement::rect();
    return pixelRect(plot->canvasMap(xAxis()), plot->canvasMap(yAxis()));
}

void ImageMarker::setBoundingRect(double left, double top, double right, double bottom)
{
    const QRect pixels = PlotEnrichement::rect();
    PlotEnrichement::setBoundingRect(left, top, right, bottom);
    if (!plot())
        storeRect(pixels);
}

void ImageMarker::draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                       const QRectF &) const
{
    // The maps given, not the plot's, so that a print at another size draws in place.
    painter->drawPixmap(QRectF(pixelRect(xMap, yMap)), m_picture, QRectF());
}
