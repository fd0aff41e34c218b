#ifndef PLACEDWINDOW_H
#define PLACEDWINDOW_H

#include "app/ApplicationWindow.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include <QMdiSubWindow>
#include <QString>

//! \a window, named \a name, in the workspace and the current folder of \a main with its
//! explorer row, made the active window as a window-creation command leaves it.
template <class Window>
Window *placedWindow(ApplicationWindow *main, Window *window,
                     const QString &name = QStringLiteral("Graph1"))
{
    window->setName(name);
    main->currentFolder()->addWindow(window);
    main->workspace()->addWindow(window);
    main->addListViewItem(window);
    window->setNormal();
    main->workspace()->setActiveSubWindow(window->frame());
    return window;
}

#endif // PLACEDWINDOW_H
