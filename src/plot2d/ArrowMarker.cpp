/*
 * Draws a line with optional arrow heads on a Qwt plot and lets the user move it with the mouse.
 * The line is kept in scale coordinates as a start and an extent to the end, beside the pixel
 * positions last set for both ends; the setters convert from one form to the other while a plot is
 * attached. Making the marker editable installs it as an event filter on the canvas: a press picks
 * a part through dragAt(), moves go to dragTo(), and the release finishes in endDrag(). Each of
 * these steps relies on the drag state left by the one before.
 */
#include "plot2d/ArrowMarker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QtMath>

#include <qwt_painter.h>
#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>

namespace {

// The side of the square handles drawn at both ends of an editable line.
constexpr int handleSize = 10;

// Used for both drawing and hit testing, so the square seen is the square that can be grabbed.
// Around x = 50 it covers the pixels 46 to 55.
QRect handleAround(const QPoint &point)
{
    QRect handle(0, 0, handleSize, handleSize);
    handle.moveCenter(point);
    return handle;
}

bool between(int value, int first, int second)
{
    return std::min(first, second) <= value && value <= std::max(first, second);
}

// How far the painter turns, in degrees, to lay a head drawn along the x axis onto the line
// from (xs, ys) to (xe, ye), pixel y pointing down.
double headRotation(int xs, int ys, int xe, int ye)
{
    // Also taken when both ends share one pixel, which gives -270. That is the same turn as 90,
    // pointing down the screen.
    if (xs == xe)
        return ye < ys ? -90.0 : -270.0;
    // From (0, 0) to (10, 10) atan2 gives 45 degrees, theta becomes -45 and then 315, and the
    // result -315 turns the painter like 45: down to the right.
    double theta = -qRadiansToDegrees(std::atan2(double(ye - ys), double(xe - xs)));
    if (theta < 0.0)
        theta += 360.0;
    return -theta;
}

} // namespace

ArrowMarker::ArrowMarker() = default;

QColor ArrowMarker::color() const
{
    return linePen().color();
}

void ArrowMarker::setColor(const QColor &color)
{
    // Works on a copy of the current pen, so that its width and style are kept.
    QPen pen = linePen();
    pen.setColor(color);
    changeLinePen(pen);
}

int ArrowMarker::width() const
{
    return linePen().width();
}

void ArrowMarker::setWidth(int width)
{
    QPen pen = linePen();
    pen.setWidth(width);
    changeLinePen(pen);
}

Qt::PenStyle ArrowMarker::style() const
{
    return linePen().style();
}

void ArrowMarker::setStyle(Qt::PenStyle style)
{
    QPen pen = linePen();
    pen.setStyle(style);
    changeLinePen(pen);
}

// Passes the pen on only when it differs, so setting a value again does not reach setLinePen().
void ArrowMarker::changeLinePen(const QPen &pen)
{
    if (pen != linePen())
        setLinePen(pen);
}

int ArrowMarker::headHalfWidth() const
{
    // A head of a right angle, or nearly, would be wider than any int: it is held at a width
    // far beyond the canvas.
    constexpr double widest = 1e6;
    // The angle lies between the line and one edge of the head: 30 degrees at a length of 10 gives
    // 5.77, rounded to 6. The bound must come before the conversion, as a double outside the range
    // of int has no defined result there.
    const double width = std::tan(qDegreesToRadians(double(m_headAngle))) * m_headLength;
    return int(std::floor(qBound(-widest, width, widest) + 0.5));
}

// Reaches past the line itself to the corners of a head: a width of 2 and a half width of 6 allow
// 8 pixels.
int ArrowMarker::grabTolerance() const
{
    return width() + headHalfWidth();
}

// Needs an attached plot, as does toScale(); their callers check for one first.
QPoint ArrowMarker::toPixels(const QPointF &value) const
{
    return pixelOf(plot()->canvasMap(xAxis()), plot()->canvasMap(yAxis()), value.x(), value.y());
}

QPointF ArrowMarker::toScale(const QPoint &pixels) const
{
    return QPointF(plot()->invTransform(xAxis(), pixels.x()),
                   plot()->invTransform(yAxis(), pixels.y()));
}

// Worked out afresh from the scale coordinates and not from m_startPixels, so it follows a change
// of the axes.
QPoint ArrowMarker::startPoint() const
{
    return plot() ? toPixels(startPointCoord()) : QPoint();
}

QPoint ArrowMarker::endPoint() const
{
    return plot() ? toPixels(endPointCoord()) : QPoint();
}

void ArrowMarker::setStartPoint(const QPoint &point)
{
    if (point == m_startPixels)
        return;
    // Stored even without a plot; updateBoundingRect() can turn the pixels into coordinates once
    // there is one.
    m_startPixels = point;
    if (!plot())
        return;
    // The extent is measured from the start, so the end has to be read before the start moves.
    // Moving the start from (0, 0) to (2, 1) with an extent of (5, 5) leaves (3, 4), and the end
    // stays at (5, 5).
    const QPointF end = endPointCoord();
    m_start = toScale(point);
    m_extent = end - m_start;
}

void ArrowMarker::setEndPoint(const QPoint &point)
{
    if (point == m_endPixels)
        return;
    m_endPixels = point;
    if (plot())
        m_extent = toScale(point) - m_start;
}

void ArrowMarker::setStartPointCoord(double x, double y)
{
    if (m_start == QPointF(x, y))
        return;
    const QPointF end = endPointCoord();
    m_start = QPointF(x, y);
    m_extent = end - m_start;
    if (!plot())
        return;
    // The pixel maps depend on the size of the canvas, so the layout is brought up to date before
    // converting.
    plot()->updateLayout();
    m_startPixels = toPixels(m_start);
}

void ArrowMarker::setEndPointCoord(double x, double y)
{
    if (endPointCoord() == QPointF(x, y))
        return;
    m_extent = QPointF(x, y) - m_start;
    if (!plot())
        return;
    plot()->updateLayout();
    m_endPixels = toPixels(endPointCoord());
}

QRect ArrowMarker::rect() const
{
    return QRect(startPoint(), endPoint()).normalized();
}

// Left and top belong to the end that is further left or higher on the screen, while width and
// height are plain sizes in scale units. From (1, 2) to (4, 8) with y growing upwards, that is
// left 1, top 8, width 3 and height 6.
QRectF ArrowMarker::boundingRect() const
{
    const QPoint start = startPoint();
    const QPoint end = endPoint();
    const double left = start.x() < end.x() ? startPointCoord().x() : endPointCoord().x();
    const double top = start.y() < end.y() ? startPointCoord().y() : endPointCoord().y();
    return QRectF(left, top, std::fabs(m_extent.x()), std::fabs(m_extent.y()));
}

// Left and top give the start, right and bottom the end. They are not sorted, so right may be less
// than left, which keeps the direction of the arrow.
void ArrowMarker::setBoundingRect(double left, double top, double right, double bottom)
{
    if (m_start == QPointF(left, top) && endPointCoord() == QPointF(right, bottom))
        return;
    m_start = QPointF(left, top);
    m_extent = QPointF(right - left, bottom - top);
    if (!plot())
        return;
    plot()->updateLayout();
    m_startPixels = toPixels(m_start);
    m_endPixels = toPixels(endPointCoord());
}

// The reverse of the coordinate setters: the stored pixels hold, and the scale coordinates are
// made to match them.
void ArrowMarker::updateBoundingRect()
{
    if (!plot())
        return;
    // The start comes first, since the extent on the next line is measured from it.
    m_start = toScale(m_startPixels);
    m_extent = toScale(m_endPixels) - m_start;
}

// Distance in pixels from the point to the line, or -1 without a plot. For a line from (0, 0) to
// (10, 0), the point (5, 3) is 3 away; (13, 4) is beyond both ranges and is measured to the nearer
// end, giving 5.
double ArrowMarker::dist(int x, int y) const
{
    if (!plot())
        return -1.0;
    const QPoint start = startPoint();
    const QPoint end = endPoint();
    const int xs = start.x(), ys = start.y(), xe = end.x(), ye = end.y();
    const bool withinX = xs != xe && between(x, xs, xe);
    const bool withinY = ys != ye && between(y, ys, ye);
    if (!withinX && !withinY)
        return std::min(std::hypot(x - xs, y - ys), std::hypot(x - xe, y - ye));
    // A vertical line has no slope to divide by, so the horizontal distance is taken directly.
    if (xs == xe)
        return std::abs(x - xs);
    const double slope = double(ye - ys) / (xe - xs);
    return std::fabs((slope * x - y + ys - slope * xs) / std::sqrt(slope * slope + 1.0));
}

// A change needs an attached plot, because the filter is put on its canvas.
void ArrowMarker::setEditable(bool on)
{
    if (m_editable == on)
        return;
    m_editable = on;
    if (on) {
        plot()->canvas()->installEventFilter(this);
    } else {
        plot()->canvas()->removeEventFilter(this);
        // The release that ends a drag no longer arrives here.
        endDrag();
    }
    plot()->replot();
}

void ArrowMarker::draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                       const QRectF &) const
{
    // The maps given, not the plot's, so that a print at another size draws in place.
    const QPoint start = pixelOf(xMap, yMap, m_start.x(), m_start.y());
    const QPointF endValue = endPointCoord();
    const QPoint end = pixelOf(xMap, yMap, endValue.x(), endValue.y());

    painter->save();
    painter->setPen(linePen());
    QwtPainter::drawLine(painter, start, end);
    painter->restore();

    const double rotation = headRotation(start.x(), start.y(), end.x(), end.y());
    if (m_endArrow)
        drawHead(painter, end, rotation, m_headLength);
    if (m_startArrow)
        drawHead(painter, start, rotation, -m_headLength);
    if (m_editable)
        drawHandles(painter);
}

// A negative length turns the head round, so that it points away from the end point.
void ArrowMarker::drawHead(QPainter *painter, const QPoint &tip, double rotation, int length) const
{
    const int halfWidth = headHalfWidth();
    painter->save();
    // The outline of the head is solid whatever the style of the line, so that a dashed line still
    // gets a closed head.
    painter->setPen(QPen(color(), linePen().widthF(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(m_filledHead ? QBrush(color(), Qt::SolidPattern) : QBrush(Qt::NoBrush));
    // The origin is moved to the tip before turning, so that the head turns about its tip.
    painter->translate(tip);
    painter->rotate(rotation);
    QwtPainter::drawPolygon(
        painter, QPolygon({QPoint(0, 0), QPoint(-length, halfWidth), QPoint(-length, -halfWidth)}));
    painter->restore();
}

void ArrowMarker::drawHandles(QPainter *painter) const
{
    painter->save();
    painter->fillRect(handleAround(startPoint()), Qt::black);
    painter->fillRect(handleAround(endPoint()), Qt::black);
    painter->restore();
}

// The handles are tested before the line, since they lie within its tolerance too; otherwise
// grabbing an end would move the whole line. Where the two handles overlap, the start wins.
ArrowMarker::Drag ArrowMarker::dragAt(const QPoint &position) const
{
    if (handleAround(startPoint()).contains(position))
        return StartDrag;
    if (handleAround(endPoint()).contains(position))
        return EndDrag;
    if (dist(position.x(), position.y()) <= grabTolerance())
        return LineDrag;
    return NoDrag;
}

void ArrowMarker::dragTo(const QPoint &position)
{
    switch (m_drag) {
    case StartDrag:
        setStartPoint(position);
        break;
    case EndDrag:
        setEndPoint(position);
        break;
    case LineDrag: {
        // Both ends are read before either is set, so that they shift by the same amount. With the
        // start at (10, 10), the end at (30, 20) and a grab offset of (5, 2), a move to (18, 16)
        // puts them at (13, 14) and (33, 24).
        const QPoint start = startPoint();
        const QPoint end = endPoint();
        setEndPoint(end + (position - m_grabOffset - start));
        setStartPoint(position - m_grabOffset);
        break;
    }
    case NoDrag:
        break;
    }
}

void ArrowMarker::endDrag()
{
    // Override cursors form a stack in Qt: restoring one without a drag would take off a cursor
    // set elsewhere.
    if (m_drag == NoDrag)
        return;
    m_drag = NoDrag;
    QApplication::restoreOverrideCursor();
}

// Returning true keeps the event from the canvas; false lets it through, as for presses away from
// the line.
bool ArrowMarker::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const Drag drag = dragAt(mouse->pos());
        if (drag == NoDrag)
            return false;
        // A second press during a drag must not push another cursor, because endDrag() takes off
        // only one.
        if (m_drag == NoDrag)
            QApplication::setOverrideCursor(QCursor(Qt::SizeAllCursor));
        m_drag = drag;
        // Remembers where the line was grabbed, so that its start does not jump to the pointer on
        // the first move.
        if (drag == LineDrag)
            m_grabOffset = mouse->pos() - startPoint();
        return true;
    }
    case QEvent::MouseMove:
        if (m_drag == NoDrag)
            return false;
        dragTo(static_cast<QMouseEvent *>(event)->pos());
        plot()->replot();
        return true;
    case QEvent::MouseButtonRelease:
        if (m_drag == NoDrag)
            return false;
        // The last move has placed the whole line already.
        if (m_drag != LineDrag)
            dragTo(static_cast<QMouseEvent *>(event)->pos());
        plot()->replot();
        endDrag();
        return true;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        emit optionsDialogRequested(this);
        return true;
    default:
        return false;
    }
}
