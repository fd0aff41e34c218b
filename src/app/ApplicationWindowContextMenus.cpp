/*
 * Hands out the main window's context menus and shows them. The builder methods pass their
 * arguments to m_contextMenus and give the caller a menu that it owns; the show methods call a
 * builder, run the menu and let the unique_ptr delete it once it has closed. Menus of the
 * explorer, the windows and the status bar go through showMenu(), which skips an empty menu, while
 * those of curves, markers and layers go through popUp(), which tests only for null.
 */
#include "app/ApplicationWindow.h"

#include "app/ContextMenus.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>

namespace {

//! Shows \a menu at \a globalPos until it closes; nothing for none or an empty one.
void showMenu(const std::unique_ptr<QMenu> &menu, const QPoint &globalPos)
{
    // The null test has to come first, because isEmpty() is called through the pointer. exec()
    // blocks, so the temporary menu that a caller passes lives until the user is done with it.
    if (menu && !menu->isEmpty())
        menu->exec(globalPos);
}

//! Shows \a menu at the mouse cursor until it closes; nothing for none.
void popUp(const std::unique_ptr<QMenu> &menu)
{
    if (menu)
        menu->exec(QCursor::pos());
}

} // namespace

std::unique_ptr<QMenu> ApplicationWindow::windowListMenu(QTreeWidgetItem *item)
{
    return m_contextMenus->windowListMenu(item);
}

std::unique_ptr<QMenu> ApplicationWindow::listViewMenu()
{
    return m_contextMenus->listViewMenu();
}

std::unique_ptr<QMenu> ApplicationWindow::listViewSelectionMenu()
{
    return m_contextMenus->listViewSelectionMenu();
}

std::unique_ptr<QMenu> ApplicationWindow::folderMenu(QTreeWidgetItem *item, bool fromFolders)
{
    return m_contextMenus->folderMenu(item, fromFolders);
}

std::unique_ptr<QMenu> ApplicationWindow::windowMenu(MyWidget *window)
{
    return m_contextMenus->windowMenu(window);
}

std::unique_ptr<QMenu> ApplicationWindow::windowContextMenu()
{
    return m_contextMenus->windowContextMenu();
}

std::unique_ptr<QMenu> ApplicationWindow::statusBarMenu()
{
    return m_contextMenus->statusBarMenu();
}

std::unique_ptr<QMenu> ApplicationWindow::curveContextMenu(int curveKey)
{
    return m_contextMenus->curveContextMenu(curveKey);
}

std::unique_ptr<QMenu> ApplicationWindow::markerContextMenu()
{
    return m_contextMenus->markerContextMenu();
}

// Shares its builder with layerButtonContextMenu(); only the flag, false here and true there,
// tells the two menus apart.
std::unique_ptr<QMenu> ApplicationWindow::graphContextMenu()
{
    return m_contextMenus->layerContextMenu(false);
}

std::unique_ptr<QMenu> ApplicationWindow::layerButtonContextMenu()
{
    return m_contextMenus->layerContextMenu(true);
}

void ApplicationWindow::showWindowPopupMenu(QTreeWidgetItem *item, const QPoint &globalPos)
{
    showMenu(windowListMenu(item), globalPos);
}

void ApplicationWindow::showListViewPopupMenu(const QPoint &globalPos)
{
    showMenu(listViewMenu(), globalPos);
}

void ApplicationWindow::showListViewSelectionMenu(const QPoint &globalPos)
{
    showMenu(listViewSelectionMenu(), globalPos);
}

// The form without a flag stands for fromFolders = true.
void ApplicationWindow::showFolderPopupMenu(QTreeWidgetItem *item, const QPoint &globalPos)
{
    showFolderPopupMenu(item, globalPos, true);
}

void ApplicationWindow::showFolderPopupMenu(QTreeWidgetItem *item, const QPoint &globalPos,
                                            bool fromFolders)
{
    showMenu(folderMenu(item, fromFolders), globalPos);
}

void ApplicationWindow::showWindowMenu(MyWidget *window)
{
    showMenu(windowMenu(window), QCursor::pos());
}

void ApplicationWindow::showWindowTitleBarMenu()
{
    // A right click on a frame's title bar does not activate the frame, so the menu is for the
    // window that asked, and for the active one only when the request came from elsewhere.
    auto *window = qobject_cast<MyWidget *>(sender());
    // The cast gives null when no signal led here, and also when the sender is not a MyWidget,
    // such as a QAction.
    if (!window)
        window = m_workspace->activeProjectWindow();
    // Without an active window either, no menu appears.
    if (window)
        showWindowMenu(window);
}

void ApplicationWindow::showWindowContextMenu()
{
    showMenu(windowContextMenu(), QCursor::pos());
}

void ApplicationWindow::showStatusBarContextMenu(const QPoint &pos)
{
    // The position arrives in the label's own coordinates, while exec() wants global ones.
    showMenu(statusBarMenu(), statusInfoLabel()->mapToGlobal(pos));
}

void ApplicationWindow::showCurveContextMenu(int curveKey)
{
    popUp(curveContextMenu(curveKey));
}

void ApplicationWindow::showMarkerPopupMenu()
{
    popUp(markerContextMenu());
}

void ApplicationWindow::showGraphContextMenu()
{
    popUp(graphContextMenu());
}

void ApplicationWindow::showLayerButtonContextMenu()
{
    popUp(layerButtonContextMenu());
}
