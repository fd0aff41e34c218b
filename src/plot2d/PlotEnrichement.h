#ifndef PLOTENRICHEMENT_H
#define PLOTENRICHEMENT_H

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <qwt_plot_marker.h>

class QwtScaleMap;

/**
 * \brief The base of the decorations a user places on a 2D layer: texts and legends, lines
 * and arrows, pictures.
 *
 * Besides the marker's value, which is its left/top corner, it keeps one rectangle twice: in
 * values of its x and y axes and in canvas pixels. Each setter derives the other view once,
 * through the canvas maps of the attached plot; the two do not follow rescaled axes by
 * themselves, the layer asks each decoration to derive one view again.
 */
class PlotEnrichement : public QwtPlotMarker
{
public:
    PlotEnrichement() = default;

    //! The rectangle in canvas pixels; -1 x -1 until it is placed.
    virtual QRect rect() const;
    //! Stores a pixel rectangle and derives the scale rectangle from it; the stored rectangle
    //! again converts nothing.
    virtual void setRect(int x, int y, int width, int height);
    //! Stores a scale rectangle, whose left/top corner becomes the marker's value, and takes
    //! the pixels it covers; the stored rectangle again converts nothing. Without a plot the
    //! pixel rectangle becomes (0, 0, 0, 0).
    virtual void setBoundingRect(double left, double top, double right, double bottom);
    //! Derives the scale rectangle from the stored pixel one; nothing without a plot. The far
    //! edges are the pixels just past the rectangle.
    virtual void updateBoundingRect();

    //! The scale rectangle: its origin is the stored left/top corner (on an upward axis the
    //! larger y), its extents are positive whichever way it was given.
    QRectF boundingRect() const override;
    //! The corner opposite the marker's value, in scale values as it was given or derived.
    QPointF farCornerCoord() const { return QPointF(m_right, m_bottom); }

    //! The pixels the scale rectangle covers under the plot's current maps, laid out anew
    //! first; a null rectangle without a plot.
    QRect pixelRectFromScale() const;

protected:
    //! The nearest pixel of the scale position (\a x, \a y) under the maps.
    static QPoint pixelOf(const QwtScaleMap &xMap, const QwtScaleMap &yMap, double x, double y);
    //! The pixels the scale rectangle covers under the maps, with positive extents.
    QRect pixelRect(const QwtScaleMap &xMap, const QwtScaleMap &yMap) const;
    //! Stores a pixel rectangle without deriving the scale rectangle.
    void storeRect(const QRect &pixels);

private:
    double m_right = 0.0;
    double m_bottom = 0.0;
    int m_x = 0;
    int m_y = 0;
    int m_width = -1;
    int m_height = -1;
};

#endif // PLOTENRICHEMENT_H
