/*
 * Ties a sub-window and its part together in both directions. Closing the window removes the part
 * from closeEvent(), while a removal begun elsewhere arrives as a signal and closes the window.
 * The flag m_closing tells the two apart. State changes go through report(), which stores the new
 * state and emits it.
 */
#include "core/PartMdiView.h"

#include "core/AbstractPart.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

#include <memory>

PartMdiView::PartMdiView(AbstractPart *part, QWidget *embeddedView) : m_part(part)
{
    setWindowIcon(part->icon());
    setWindowTitle(part->caption());
    connect(part, &AbstractAspect::aspectDescriptionChanged, this,
            &PartMdiView::handleAspectDescriptionChanged);
    connect(part, qOverload<const AbstractAspect *>(&AbstractAspect::aspectAboutToBeRemoved), this,
            &PartMdiView::handleAspectAboutToBeRemoved);
    setWidget(embeddedView);
}

AbstractPart *PartMdiView::part() const
{
    return m_part;
}

PartMdiView::SubWindowStatus PartMdiView::status() const
{
    return m_status;
}

void PartMdiView::handleAspectDescriptionChanged(const AbstractAspect *aspect)
{
    if (aspect != m_part)
        return;
    setWindowTitle(m_part->caption());
    update();
}

void PartMdiView::handleAspectAboutToBeRemoved(const AbstractAspect *aspect)
{
    if (aspect != m_part)
        return;
    m_closing = true;
    close();
}

void PartMdiView::closeEvent(QCloseEvent *event)
{
    // The embedded view stays open: the part keeps it for an undo of the removal.
    if (!m_closing) {
        // Set before remove(), because the removal can signal back into
        // handleAspectAboutToBeRemoved() while this event is still being handled.
        m_closing = true;
        m_part->remove();
        event->accept();
    }
    // Cleared again so that, if the window is shown later, its next close removes the part as
    // well.
    m_closing = false;
    report(Closed);
}

void PartMdiView::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(m_part->createContextMenu());
    if (menu)
        menu->exec(event->globalPos());
}

void PartMdiView::showEvent(QShowEvent *event)
{
    QMdiSubWindow::showEvent(event);
    report(Visible);
}

void PartMdiView::hideEvent(QHideEvent *event)
{
    QMdiSubWindow::hideEvent(event);
    // A close hides the window after its close event; it stays closed.
    if (m_status != Closed)
        report(Hidden);
}

void PartMdiView::report(SubWindowStatus status)
{
    const SubWindowStatus old = m_status;
    // Stored before the signal goes out, so a slot that calls status() already sees the new state.
    m_status = status;
    emit statusChanged(this, old, status);
}
