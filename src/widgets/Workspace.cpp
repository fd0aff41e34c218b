#include "widgets/Workspace.h"

#include "widgets/MyWidget.h"
#include "widgets/SharedIconStyle.h"

#include <QAction>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>

Workspace::Workspace(QWidget *parent) : QMdiArea(parent)
{
    // Each frame asks for the same standard icons as the one before.
    SharedIconStyle::install();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QMdiSubWindow *Workspace::addWindow(MyWidget *window)
{
    // Handing the bare window to addSubWindow would give its frame Qt::WA_DeleteOnClose.
    auto *frame = new QMdiSubWindow;
    frame->setWidget(window);
    // Ctrl+W is the main window's "Close Window", which closes the active frame as the frame's
    // own close entry does: two actions on one key would make it do nothing.
    const QKeySequence closeWindow(Qt::CTRL | Qt::Key_W);
    for (QAction *action : frame->systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        if (keys.removeAll(closeWindow))
            action->setShortcuts(keys);
    }
    // A window detached during its own close was hidden by that close; it shows with its frame.
    window->show();
    addSubWindow(frame);
    emit windowAdded(window);
    return frame;
}

void Workspace::removeWindow(MyWidget *window)
{
    QMdiSubWindow *frame = window->frame();
    if (!frame || !subWindowList().contains(frame))
        return;
    frame->setWidget(nullptr);
    removeSubWindow(frame);
    // The area passes activation only to the frame that took the place of the one that went,
    // and when that one is hidden it keeps the removed frame as its active one.
    keepShownFrameActive();
    // The frame may be inside its own close handling right now.
    frame->deleteLater();
    emit windowRemoved(window);
}

void Workspace::fitIntoView(QMdiSubWindow *frame) const
{
    const QSize view = viewport()->size();
    const QSize size = frame->size().boundedTo(view);
    frame->setGeometry(qBound(0, frame->x(), view.width() - size.width()),
                       qBound(0, frame->y(), view.height() - size.height()), size.width(),
                       size.height());
}

MyWidget *Workspace::activeProjectWindow() const
{
    QMdiSubWindow *frame = activeSubWindow();
    return frame ? qobject_cast<MyWidget *>(frame->widget()) : nullptr;
}

void Workspace::keepShownFrameActive()
{
    const QList<QMdiSubWindow *> frames = subWindowList(QMdiArea::ActivationHistoryOrder);
    QMdiSubWindow *active = activeSubWindow();
    if (active && !active->isHidden() && frames.contains(active))
        return;
    // The user goes back to where they were before, not to the oldest window.
    const auto shown =
        std::find_if(frames.crbegin(), frames.crend(), [active](const QMdiSubWindow *frame) {
            return frame != active && !frame->isHidden();
        });
    // A stale active frame goes first, also when no frame is left to activate: the next and
    // previous window commands would look for the frames after it for ever.
    if (active)
        setActiveSubWindow(nullptr);
    // While a modal box is up (the close question), the area activates nothing: it is tried
    // again when the main window is active once more.
    if (shown != frames.crend())
        setActiveSubWindow(*shown);
}

bool Workspace::event(QEvent *event)
{
    const bool handled = QMdiArea::event(event);
    if (event->type() == QEvent::WindowActivate)
        keepShownFrameActive();
    return handled;
}

bool Workspace::eventFilter(QObject *watched, QEvent *event)
{
    // Coming back to the program, the area activates the frame that was active last when none
    // is, hidden or not: a hidden window would take the tool bars and the title.
    if (event->type() == QEvent::ApplicationActivate && !activeSubWindow()) {
        const QMdiSubWindow *last = currentSubWindow();
        if (last && last->isHidden())
            return QAbstractScrollArea::eventFilter(watched, event);
    }
    return QMdiArea::eventFilter(watched, event);
}
