#ifndef IMAGEMARKER_H
#define IMAGEMARKER_H

#include "plot2d/PlotEnrichement.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

/**
 * \brief A picture from an image file on a 2D layer.
 *
 * The picture is stretched into a rectangle whose corners are held in values of the marker's
 * axes, so it moves and scales with them; the pixel rectangle, the origin and the size, is the
 * copy the selection frame and the dialogs work on. The picture is read once, when the marker
 * is made.
 */
class ImageMarker : public PlotEnrichement
{
public:
    //! Reads the picture in the first readable format whose name, after a point, the file
    //! name contains (case counts). A name without such a format leaves the marker without
    //! picture, size (-1, -1) and file name; a file unreadable in the format found gives a
    //! null picture of empty size.
    explicit ImageMarker(const QString &fileName);

    QString fileName() const { return m_fileName; }
    QPixmap pixmap() const { return m_picture; }
    //! The top-left corner in canvas pixels.
    QPoint origin() const { return PlotEnrichement::rect().topLeft(); }
    QSize size() const { return PlotEnrichement::rect().size(); }

    //! Moves the top-left corner to a canvas pixel; the far corner stays in place.
    void setOrigin(const QPoint &origin);
    void setSize(const QSize &size);

    //! The pixels the scale rectangle covers under the plot's current maps.
    QRect rect() const override;
    //! Without a plot the pixel rectangle stays as it was.
    void setBoundingRect(double left, double top, double right, double bottom) override;

    void draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
              const QRectF &canvasRect) const override;

private:
    QPixmap m_picture;
    QString m_fileName;
};

#endif // IMAGEMARKER_H
