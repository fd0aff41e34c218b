#ifndef ARROWMARKER_H
#define ARROWMARKER_H

#include "plot2d/PlotEnrichement.h"

#include <QColor>
#include <QPen>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QEvent;

/**
 * \brief A straight line on a 2D layer, with an optional arrow head at either end.
 *
 * Its end points are held in values of its axes, so the line stays with the data when the
 * axes are rescaled; pixel copies of both points, written by the setters, let the layer put
 * it back at its place on screen. While editable it filters the canvas's mouse events: its
 * end points and the whole line can be dragged, and a double click asks for its options
 * dialog.
 */
class ArrowMarker : public QObject, public PlotEnrichement
{
    Q_OBJECT

public:
    ArrowMarker();

    // The line pen's properties; setting the current value changes nothing.
    QColor color() const;
    void setColor(const QColor &color);
    int width() const;
    void setWidth(int width);
    Qt::PenStyle style() const;
    void setStyle(Qt::PenStyle style);

    //! Along the line, in pixels.
    int headLength() const { return m_headLength; }
    void setHeadLength(int length) { m_headLength = length; }
    //! Between the line and each side of a head, in degrees.
    int headAngle() const { return m_headAngle; }
    void setHeadAngle(int angle) { m_headAngle = angle; }
    //! Filled heads take the line colour.
    bool filledArrowHead() const { return m_filledHead; }
    void fillArrowHead(bool on) { m_filledHead = on; }
    bool hasStartArrow() const { return m_startArrow; }
    void drawStartArrow(bool on) { m_startArrow = on; }
    bool hasEndArrow() const { return m_endArrow; }
    void drawEndArrow(bool on) { m_endArrow = on; }

    //! How far from the line, in pixels, a position still grabs it: the pen width and the
    //! half width of a head.
    int grabTolerance() const;

    //! The end points in canvas pixels under the plot's current maps; (0, 0) without a plot.
    QPoint startPoint() const;
    QPoint endPoint() const;
    //! Moves the start to a canvas pixel; the end stays where it is.
    void setStartPoint(const QPoint &point);
    void setEndPoint(const QPoint &point);

    QPointF startPointCoord() const { return m_start; }
    QPointF endPointCoord() const { return m_start + m_extent; }
    //! Moves the start in scale values; the end stays where it is.
    void setStartPointCoord(double x, double y);
    void setEndPointCoord(double x, double y);

    //! The pixels spanned by the end points, corners included.
    QRect rect() const override;
    //! The scale rectangle spanned by the end points, from the corner highest and leftmost on
    //! screen.
    QRectF boundingRect() const override;
    //! The start becomes (\a left, \a top), the end (\a right, \a bottom).
    void setBoundingRect(double left, double top, double right, double bottom) override;
    //! Derives both end points from their pixel copies.
    void updateBoundingRect() override;

    //! The distance in pixels of a canvas position from the line: from the infinite line
    //! while the position lies within the line's x or y span, else from the nearer end; -1
    //! without a plot.
    double dist(int x, int y) const;

    //! While editable, the marker shows handles at its ends and takes the canvas's mouse
    //! events.
    void setEditable(bool on);

    void draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
              const QRectF &canvasRect) const override;

    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    //! The user double-clicked the line while editing it.
    void optionsDialogRequested(ArrowMarker *line);

private:
    enum Drag { NoDrag, StartDrag, EndDrag, LineDrag };

    //! A pen equal to the line pen changes nothing.
    void changeLinePen(const QPen &pen);

    //! The half width of a head, in pixels.
    int headHalfWidth() const;
    void drawHead(QPainter *painter, const QPoint &tip, double rotation, int length) const;
    void drawHandles(QPainter *painter) const;
    QPoint toPixels(const QPointF &value) const;
    QPointF toScale(const QPoint &pixels) const;
    //! The drag a left press at \a position starts, if any.
    Drag dragAt(const QPoint &position) const;
    void dragTo(const QPoint &position);
    void endDrag();

    bool m_startArrow = false;
    bool m_endArrow = true;
    bool m_filledHead = true;
    int m_headAngle = 45;
    int m_headLength = 4;
    QPoint m_startPixels;
    QPoint m_endPixels;
    QPointF m_start;
    QPointF m_extent{1.0, 1.0};
    bool m_editable = false;
    Drag m_drag = NoDrag;
    QPoint m_grabOffset;
};

#endif // ARROWMARKER_H
