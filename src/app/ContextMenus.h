#ifndef CONTEXTMENUS_H
#define CONTEXTMENUS_H

#include <QCoreApplication>

#include <memory>

class ApplicationWindow;
class Graph;
class MainWindowActions;
class MyWidget;
class QAction;
class QMenu;
class QTreeWidgetItem;
class WindowRegistry;

/**
 * \brief The context menus of the main window: of the explorer's views, of the workspace's
 * windows, of the status bar, and of a graph window's layers, curves and markers.
 *
 * The menus place the window's commands as they are: what they do follows the active window,
 * which a menu for another window makes active first. Each menu is built apart from showing
 * it, a child of the main window, so that what it offers can be looked at without a user to
 * close it.
 */
class ContextMenus
{
    // The titles of the submenus were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The menus of \a main; \a windows keeps the current folder, \a actions the entries that no
    //! member of the window keeps.
    ContextMenus(ApplicationWindow *main, WindowRegistry *windows,
                 const MainWindowActions *actions);

    // Each as the main window's member of the same name.
    std::unique_ptr<QMenu> windowListMenu(QTreeWidgetItem *item);
    std::unique_ptr<QMenu> listViewMenu();
    std::unique_ptr<QMenu> listViewSelectionMenu();
    std::unique_ptr<QMenu> folderMenu(QTreeWidgetItem *item, bool fromFolders);
    std::unique_ptr<QMenu> windowMenu(MyWidget *window);
    std::unique_ptr<QMenu> windowContextMenu();
    std::unique_ptr<QMenu> statusBarMenu();
    std::unique_ptr<QMenu> curveContextMenu(int curveKey);
    std::unique_ptr<QMenu> markerContextMenu();
    //! What the menus of a layer's canvas and of its button share; \a layerCommands puts the
    //! commands that add and remove layers first.
    std::unique_ptr<QMenu> layerContextMenu(bool layerCommands);

private:
    //! The active layer of the active window when that is a graph window, else null.
    Graph *activeLayer() const;
    //! The own action registered under \a name.
    QAction *listed(const char *name) const;

    ApplicationWindow *const m_main;
    WindowRegistry *const m_windows;
    const MainWindowActions *const m_actions;
};

#endif // CONTEXTMENUS_H
