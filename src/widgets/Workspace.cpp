#include "widgets/Workspace.h"

#include "widgets/MyWidget.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

Workspace::Workspace(QWidget *parent) : QMdiArea(parent)
{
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
    // The frame may be inside its own close handling right now.
    frame->deleteLater();
    emit windowRemoved(window);
}

void Workspace::fitIntoView(QMdiSubWindow *frame) const
{
    const QSize view = viewport()->size();
    const QSize size = frame->size().boundedTo(view);
    frame->setGeometry(qBound(0, frame->x(), view.width() - size.width()),
                       qBound(0, frame->y(), view.height() - size.height()), size.width(), size.height());
}

MyWidget *Workspace::activeProjectWindow() const
{
    QMdiSubWindow *frame = activeSubWindow();
    return frame ? qobject_cast<MyWidget *>(frame->widget()) : nullptr;
}
