#include "app/Workspace.h"

#include "widgets/MyWidget.h"

#include <QMdiSubWindow>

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
    // A window detached during its own close was hidden by that close; it shows with its frame.
    window->show();
    addSubWindow(frame);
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
}

MyWidget *Workspace::activeProjectWindow() const
{
    QMdiSubWindow *frame = activeSubWindow();
    return frame ? qobject_cast<MyWidget *>(frame->widget()) : nullptr;
}
