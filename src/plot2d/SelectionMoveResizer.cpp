#include "plot2d/SelectionMoveResizer.h"

#include <QEvent>

SelectionMoveResizer::SelectionMoveResizer(QWidget *target)
    : QWidget(target->parentWidget())
{
    coverParent();
    setMouseTracking(true);
    parentWidget()->installEventFilter(this);
    show();
    setFocus();
    add(target);
}

SelectionMoveResizer::~SelectionMoveResizer()
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

void SelectionMoveResizer::coverParent()
{
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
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

int SelectionMoveResizer::removeAll(QWidget *target)
{
    const int removed = m_widgets.removeAll(target);
    if (m_widgets.isEmpty())
        delete this;
    else
        recalcBoundingRect();
    return removed;
}

void SelectionMoveResizer::removeWidget(QObject *target)
{
    // The widget is half destroyed already: only its address is compared.
    for (QWidget *widget : qAsConst(m_widgets)) {
        if (static_cast<QObject *>(widget) == target) {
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
    m_boundingRect = QRect();
    for (const QWidget *target : qAsConst(m_widgets))
        takeIn(target->frameGeometry());
    update();
}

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
