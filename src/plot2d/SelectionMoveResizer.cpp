/*
 * Lets the user drag, stretch or nudge a group of objects through one frame. The mouse and key
 * handlers only record an operation and a displacement; applyOperation() maps a rectangle from
 * these two and the bounding rectangle, and serves both paintEvent(), for the preview, and
 * commitOperation(), for the targets. Positions are in the parent's coordinates, which are also
 * the frame's, because the frame covers the parent from (0, 0). Removing the last target or
 * pressing Escape deletes the object, so no member may be touched after such a call.
 */
#include "plot2d/SelectionMoveResizer.h"

#include "plot2d/ArrowMarker.h"
#include "plot2d/Graph.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int handleSize = 10;
// A press or a move started by the keys has no place on the screen.
const QPoint keyboardStart(-1, -1);

QWidget *canvasOf(const QwtPlotItem *marker)
{
    return marker->plot() ? marker->plot()->canvas() : nullptr;
}

template <typename Marker>
bool listed(const QList<Marker *> &markers, const PlotEnrichement *marker)
{
    return std::any_of(markers.cbegin(), markers.cend(), [marker](const Marker *held) {
        return static_cast<const PlotEnrichement *>(held) == marker;
    });
}

Qt::CursorShape handleCursor(int code)
{
    switch (code) {
    case SelectionMoveResizer::Top:
    case SelectionMoveResizer::Bottom:
        return Qt::SizeVerCursor;
    case SelectionMoveResizer::Right:
    case SelectionMoveResizer::Left:
        return Qt::SizeHorCursor;
    case SelectionMoveResizer::TopRight:
    case SelectionMoveResizer::BottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeFDiagCursor;
    }
}

} // namespace

SelectionMoveResizer::SelectionMoveResizer(Legend *target) : QWidget(canvasOf(target))
{
    settleOnParent();
    add(target);
}

SelectionMoveResizer::SelectionMoveResizer(ArrowMarker *target) : QWidget(canvasOf(target))
{
    settleOnParent();
    add(target);
}

SelectionMoveResizer::SelectionMoveResizer(ImageMarker *target) : QWidget(canvasOf(target))
{
    settleOnParent();
    add(target);
}

// A new child widget is stacked above its existing siblings, so the frame lies over the target and
// gets the mouse first.
SelectionMoveResizer::SelectionMoveResizer(QWidget *target) : QWidget(target->parentWidget())
{
    settleOnParent();
    add(target);
}

SelectionMoveResizer::~SelectionMoveResizer()
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

// Needs a parent widget. Mouse tracking brings move events without a pressed button, for the
// cursor shapes; show() is needed because a child added to a visible parent stays hidden; the
// focus brings the arrow keys here.
void SelectionMoveResizer::settleOnParent()
{
    coverParent();
    setMouseTracking(true);
    parentWidget()->installEventFilter(this);
    show();
    setFocus();
}

void SelectionMoveResizer::coverParent()
{
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
}

bool SelectionMoveResizer::holds(const PlotEnrichement *marker) const
{
    return listed(m_textMarkers, marker) || listed(m_lineMarkers, marker)
           || listed(m_imageMarkers, marker);
}

bool SelectionMoveResizer::takeInMarker(const PlotEnrichement *marker)
{
    if (canvasOf(marker) != parentWidget())
        return false;
    takeIn(marker->rect());
    update();
    return true;
}

void SelectionMoveResizer::add(Legend *target)
{
    if (takeInMarker(target))
        m_textMarkers << target;
}

void SelectionMoveResizer::add(ArrowMarker *target)
{
    if (takeInMarker(target))
        m_lineMarkers << target;
}

void SelectionMoveResizer::add(ImageMarker *target)
{
    if (takeInMarker(target))
        m_imageMarkers << target;
}

void SelectionMoveResizer::add(QWidget *target)
{
    if (target->parentWidget() != parentWidget())
        return;
    m_widgets << target;
    target->installEventFilter(this);
    connect(target, &QObject::destroyed, this, &SelectionMoveResizer::removeWidget);
    takeIn(target->frameGeometry());
    update();
}

int SelectionMoveResizer::removeAll(Legend *target)
{
    // The count is kept in a local because afterRemoval() may delete the frame; no member is read
    // after it. The same holds for the other overloads.
    const int removed = m_textMarkers.removeAll(target);
    afterRemoval();
    return removed;
}

int SelectionMoveResizer::removeAll(ArrowMarker *target)
{
    const int removed = m_lineMarkers.removeAll(target);
    afterRemoval();
    return removed;
}

int SelectionMoveResizer::removeAll(ImageMarker *target)
{
    const int removed = m_imageMarkers.removeAll(target);
    afterRemoval();
    return removed;
}

int SelectionMoveResizer::removeAll(QWidget *target)
{
    const int removed = m_widgets.removeAll(target);
    afterRemoval();
    return removed;
}

void SelectionMoveResizer::afterRemoval()
{
    if (m_textMarkers.isEmpty() && m_lineMarkers.isEmpty() && m_imageMarkers.isEmpty()
        && m_widgets.isEmpty())
        delete this;
    else
        recalcBoundingRect();
}

void SelectionMoveResizer::removeWidget(QObject *target)
{
    // The widget is half destroyed already: only its address is compared.
    for (QWidget *widget : qAsConst(m_widgets)) {
        if (static_cast<QObject *>(widget) == target) {
            // This changes the list being walked and may delete the frame, so the loop has to end
            // here. The pointer must leave the list before the bounds are recomputed, because that
            // asks each listed widget for its geometry.
            removeAll(widget);
            return;
        }
    }
}

void SelectionMoveResizer::takeIn(const QRect &rect)
{
    m_boundingRect = m_boundingRect.isValid() ? m_boundingRect.united(rect) : rect;
}

void SelectionMoveResizer::recalcBoundingRect()
{
    // Starting from an invalid rectangle lets the frame shrink; takeIn() alone can only enlarge
    // it.
    m_boundingRect = QRect();
    for (const Legend *marker : qAsConst(m_textMarkers))
        takeIn(marker->rect());
    for (const ArrowMarker *marker : qAsConst(m_lineMarkers))
        takeIn(marker->rect());
    for (const ImageMarker *marker : qAsConst(m_imageMarkers))
        takeIn(marker->rect());
    for (const QWidget *target : qAsConst(m_widgets))
        takeIn(target->frameGeometry());
    update();
}

// QRect's right() and bottom() are the last pixels inside, hence handleSize - 1. For a rectangle
// of 100 x 60 at (0, 0), right() is 99 and the centre is (49, 29): the top handle starts at (44,
// 1), the right one at (90, 25) and the bottom right one at (90, 50), ending on (99, 59).
QRect SelectionMoveResizer::handleRect(const QRect &rect, int code)
{
    const int cx = (rect.left() + rect.right()) / 2;
    const int cy = (rect.top() + rect.bottom()) / 2;
    const int right = rect.right() - (handleSize - 1);
    const int bottom = rect.bottom() - (handleSize - 1);
    QPoint corner;
    switch (code) {
    case Top:
        corner = QPoint(cx - 5, rect.top() + 1);
        break;
    case TopRight:
        corner = QPoint(right, rect.top() + 1);
        break;
    case Right:
        corner = QPoint(right, cy - 4);
        break;
    case BottomRight:
        corner = QPoint(right, bottom);
        break;
    case Bottom:
        corner = QPoint(cx - 5, bottom);
        break;
    case BottomLeft:
        corner = QPoint(rect.left(), bottom);
        break;
    case Left:
        corner = QPoint(rect.left(), cy - 4);
        break;
    case TopLeft:
        corner = QPoint(rect.left(), rect.top() + 1);
        break;
    default:
        return QRect(rect.topLeft(), QSize(0, 0));
    }
    return QRect(corner, QSize(handleSize, handleSize));
}

QRect SelectionMoveResizer::applyOperation(const QRect &rect) const
{
    if (m_operation == None)
        return rect;

    QRect out = m_boundingRect;
    const int dx = m_displacement.x();
    const int dy = m_displacement.y();
    if (m_operation == Move)
        out.translate(dx, dy);
    if (m_operation == Top || m_operation == TopRight || m_operation == TopLeft)
        out.setTop(out.top() + dy);
    if (m_operation == Bottom || m_operation == BottomRight || m_operation == BottomLeft)
        out.setBottom(out.bottom() + dy);
    if (m_operation == Right || m_operation == TopRight || m_operation == BottomRight)
        out.setRight(out.right() + dx);
    if (m_operation == Left || m_operation == TopLeft || m_operation == BottomLeft)
        out.setLeft(out.left() + dx);
    // An edge dragged past the opposite one flips the box, never what lies within it.
    out = out.normalized();
    if (rect == m_boundingRect)
        return out;

    // Scales about the origin, then shifts so that the old left and top edges land on the new
    // ones. If a box at x = 10, 100 wide, has its right edge dragged by 100, it becomes 200 wide,
    // sx is 2 and ox is 10 - 20 = -10; a target at x = 30, 20 wide, goes to 60 - 10 = 50 and
    // becomes 40 wide. A move leaves both scales at 1.
    const double sx = double(out.width()) / m_boundingRect.width();
    const double sy = double(out.height()) / m_boundingRect.height();
    const int ox = qRound(out.left() - m_boundingRect.left() * sx);
    const int oy = qRound(out.top() - m_boundingRect.top() * sy);
    return QRect(qRound(rect.left() * sx) + ox, qRound(rect.top() * sy) + oy,
                 qRound(rect.width() * sx), qRound(rect.height() * sy));
}

void SelectionMoveResizer::commitOperation()
{
    for (Legend *marker : qAsConst(m_textMarkers)) {
        const QRect old = marker->rect();
        const QRect moved = applyOperation(old);
        marker->setOrigin(moved.topLeft());
        if (!marker->text().isEmpty()) {
            // A text grows with the area of its box.
            QFont font = marker->font();
            // Multiplying first keeps the integer division from losing the ratio: 10 points in a
            // box going from 100 x 20 to 150 x 20 give 30000 / 2000 = 15. A remaining fraction is
            // cut off.
            font.setPointSize(font.pointSize() * moved.width() * moved.height()
                              / (old.width() * old.height()));
            marker->setFont(font);
        }
    }
    for (ArrowMarker *marker : qAsConst(m_lineMarkers)) {
        // Both ends are read before either is set, since each is placed by comparing the two old
        // positions. A line from (80, 10) to (20, 50) starts at the top right corner of the new
        // box and ends at the bottom left.
        const QPoint start = marker->startPoint();
        const QPoint end = marker->endPoint();
        const QRect moved = applyOperation(marker->rect());
        // Each end keeps its corner of the box, so the line keeps its direction.
        marker->setStartPoint(QPoint(start.x() < end.x() ? moved.left() : moved.right(),
                                     start.y() < end.y() ? moved.top() : moved.bottom()));
        marker->setEndPoint(QPoint(end.x() < start.x() ? moved.left() : moved.right(),
                                   end.y() < start.y() ? moved.top() : moved.bottom()));
    }
    for (ImageMarker *marker : qAsConst(m_imageMarkers)) {
        const QRect moved = applyOperation(marker->rect());
        marker->setOrigin(moved.topLeft());
        marker->setSize(moved.size());
    }
    for (QWidget *target : qAsConst(m_widgets)) {
        target->setGeometry(applyOperation(target->geometry()));
        if (auto *layer = qobject_cast<Graph *>(target))
            layer->plotWidget()->resize(target->size());
    }

    // The targets now hold the result, so the box is read back from them and the displacement
    // cleared; keeping it would make applyOperation() add the same change again.
    recalcBoundingRect();
    m_operationStart = QPoint();
    m_displacement = QPoint();
    update();
    emit targetsChanged();
}

void SelectionMoveResizer::finishOperation()
{
    commitOperation();
    m_operation = None;
}

int SelectionMoveResizer::operationAt(const QPoint &position) const
{
    if (!m_boundingRect.contains(position))
        return None;
    // Handles are tried before the move because they lie inside the frame; where a small frame
    // makes them overlap, the lowest code wins.
    for (int code = Top; code <= TopLeft; ++code) {
        if (handleRect(m_boundingRect, code).contains(position))
            return code;
    }
    return Move;
}

void SelectionMoveResizer::paintEvent(QPaintEvent *event)
{
    const QRect box = applyOperation(m_boundingRect);
    QPainter painter(this);

    // White beneath black keeps the frame visible on any background.
    QPen pen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(box);
    pen.setWidth(2);
    painter.setPen(pen);
    for (int code = Top; code <= TopLeft; ++code)
        painter.drawRect(handleRect(box, code));

    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawRect(box);
    for (int code = Top; code <= TopLeft; ++code)
        painter.fillRect(handleRect(box, code), Qt::black);
    event->accept();
}

void SelectionMoveResizer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    const int operation = event->button() == Qt::LeftButton ? operationAt(event->pos()) : None;
    // An ignored event goes on to the parent, which the frame covers completely; presses outside
    // the targets would otherwise never reach it.
    if (operation == None) {
        event->ignore();
        return;
    }
    m_operationStart = event->pos();
    m_operation = operation;
    event->accept();
}

void SelectionMoveResizer::mouseMoveEvent(QMouseEvent *event)
{
    if (m_operation != None && m_operationStart != keyboardStart) {
        m_displacement = event->pos() - m_operationStart;
        repaint();
        event->accept();
        return;
    }

    if (!m_boundingRect.contains(event->pos())) {
        unsetCursor();
    } else {
        Qt::CursorShape shape = Qt::SizeAllCursor;
        for (const int code :
             {Top, Bottom, Right, Left, TopRight, BottomLeft, TopLeft, BottomRight}) {
            if (handleRect(m_boundingRect, code).contains(event->pos())) {
                shape = handleCursor(code);
                break;
            }
        }
        setCursor(shape);
    }
    QWidget::mouseMoveEvent(event);
}

void SelectionMoveResizer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_operation == None
        || m_operationStart == keyboardStart) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Taken from the release point, which may differ from the last move event. A click without a
    // drag comes through here too, with a displacement of (0, 0), and still emits
    // targetsChanged().
    m_displacement = event->pos() - m_operationStart;
    finishOperation();
    event->accept();
}

// QWidget's own handler treats a double click as a press, which would start an operation; ignoring
// it passes it to the parent.
void SelectionMoveResizer::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->ignore();
}

void SelectionMoveResizer::keyPressEvent(QKeyEvent *event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        // The pending displacement is dropped without reaching the targets.
        delete this;
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_operation == None) {
            event->ignore();
            return;
        }
        finishOperation();
        event->accept();
        return;
    case Qt::Key_Left:
        step = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        step = QPoint(1, 0);
        break;
    case Qt::Key_Up:
        step = QPoint(0, -1);
        break;
    case Qt::Key_Down:
        step = QPoint(0, 1);
        break;
    default:
        event->ignore();
        return;
    }

    // The first arrow key opens a move and later ones add to it, so three presses of Right give
    // (3, 0). The special start value keeps mouse moves and releases from changing or ending it.
    if (m_operation == None) {
        m_operation = Move;
        m_operationStart = keyboardStart;
    }
    m_displacement += step;
    repaint();
    event->accept();
}

// Watches without consuming: returning false lets the event go on to its receiver. The list check
// matters because removeAll() leaves the filter installed on a widget it drops.
bool SelectionMoveResizer::eventFilter(QObject *object, QEvent *event)
{
    const bool geometryChanged = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    if (object == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            coverParent();
            recalcBoundingRect();
        }
    } else if (geometryChanged && m_widgets.contains(qobject_cast<QWidget *>(object))) {
        recalcBoundingRect();
    }
    return false;
}
