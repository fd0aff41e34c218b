#include "app/ApplicationWindow.h"

#include "matrix/Matrix.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "project/WindowRegistry.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>

// The context menus place the window's commands as they are: what they do follows the active
// window, which a menu for another window makes active first. Each menu is built apart from
// showing it, so that what it offers can be looked at without a user to close it.

namespace {

using W = ApplicationWindow;

FolderListItem *folderRow(QTreeWidgetItem *item)
{
    return item && item->type() == FolderListItem::FolderType ? static_cast<FolderListItem *>(item)
                                                              : nullptr;
}

void showMenu(const std::unique_ptr<QMenu> &menu, const QPoint &globalPos)
{
    if (menu && !menu->isEmpty())
        menu->exec(globalPos);
}

//! The submenu of the six kinds of window to create.
void addNewWindowMenu(QMenu &menu, const Ui_ApplicationWindow &ui)
{
    QMenu *newWindow = menu.addMenu(W::tr("New &Window"));
    newWindow->addActions({ui.actionNewTable, ui.actionNewMatrix, ui.actionNewNote,
                           ui.actionNewGraph, ui.actionNewFunctionPlot, ui.actionNew3DSurfacePlot});
}

//! Renaming, duplicating, copying, exporting, printing and closing end the context menu of
//! graph windows and 3D plots; \a copy puts the picture on the clipboard.
void addWindowCommands(QMenu &menu, ApplicationWindow &app, QAction *copy, QAction *exportTo)
{
    menu.addSeparator();
    menu.addActions({app.actionRenameWindow, app.actionDuplicateWindow});
    menu.addSeparator();
    menu.addActions({copy, exportTo, app.ui()->actionPrint});
    menu.addSeparator();
    menu.addAction(app.actionCloseWindow);
}

//! After a separator, the submenu of the windows \a window depends on or that depend on it,
//! each entry activating its window; nothing when there are none. A 3D plot with a source
//! gets the separator even when its source is no window.
void addRelatedWindows(QMenu &menu, ApplicationWindow &app, MyWidget *window)
{
    QStringList names;
    QString title = W::tr("D&epends on");
    bool separated = false;
    if (qobject_cast<Table *>(window)) {
        names = app.dependingPlots(window->name());
        title = W::tr("D&epending Graphs");
    } else if (const auto *matrix = qobject_cast<Matrix *>(window)) {
        names = app.depending3DPlots(matrix);
        title = W::tr("D&epending 3D Graphs");
    } else if (qobject_cast<MultiLayer *>(window)) {
        names = app.multilayerDependencies(window);
    } else if (const auto *plot = qobject_cast<Graph3D *>(window)) {
        const QString formula = plot->formula();
        if (formula.isEmpty())
            return;
        menu.addSeparator();
        separated = true;
        // A data source names its columns by their full names, which begin with the table's.
        if (formula.contains(QLatin1Char('_')))
            names << formula.split(QLatin1Char('_'), Qt::SkipEmptyParts).value(0);
        else if (const Matrix *source = plot->matrix())
            names << source->name();
    }
    names.removeAll(QString());
    if (names.isEmpty())
        return;
    if (!separated)
        menu.addSeparator();
    QMenu *related = menu.addMenu(title);
    for (const QString &name : names)
        related->addAction(name, &app, &W::setActiveWindowFromAction);
}

} // namespace

std::unique_ptr<QMenu> ApplicationWindow::windowListMenu(QTreeWidgetItem *item)
{
    if (m_folderView->isRenaming())
        return nullptr;
    if (!item)
        return listViewMenu();
    // The menu of a selection replaces that of the row clicked, whichever that is.
    if (m_windowListView->selectedItems().size() > 1)
        return listViewSelectionMenu();
    if (FolderListItem *row = folderRow(item)) {
        // Only the folder commands are to act on it: the views stay as they are.
        m_windows->setCurrentFolder(row->folder());
        return folderMenu(item, false);
    }
    if (const auto *row = dynamic_cast<WindowListItem *>(item))
        return windowMenu(row->window());
    return nullptr;
}

std::unique_ptr<QMenu> ApplicationWindow::listViewMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    addNewWindowMenu(*menu, *m_ui);
    menu->addAction(listedAction("actionNewFolder"));
    menu->addSeparator();
    menu->addAction(listedAction("actionAdjustColumns"));
    return menu;
}

std::unique_ptr<QMenu> ApplicationWindow::listViewSelectionMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(listedAction("actionDeleteSelection"));
    return menu;
}

std::unique_ptr<QMenu> ApplicationWindow::folderMenu(QTreeWidgetItem *item, bool fromFolders)
{
    const FolderListItem *row = folderRow(item);
    if (!row || m_folderView->isRenaming())
        return nullptr;
    const bool subfolder = row->folder()->parentFolder();

    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(listedAction("actionFindInFolder"));
    menu->addSeparator();
    menu->addAction(listedAction("actionAppendProject"));
    menu->addAction(
        listedAction(subfolder ? "actionSaveFolderAsProject" : "actionSaveProjectAsFromFolder"));
    menu->addSeparator();
    if (fromFolders && m_settings.showWindowsPolicy != HideAllWindows) {
        menu->addActions({listedAction("actionShowAllFolderWindows"),
                          listedAction("actionHideAllFolderWindows")});
        menu->addSeparator();
    }
    if (subfolder) {
        menu->addActions({listedAction("actionDeleteFolder"), listedAction("actionRenameFolder")});
        menu->addSeparator();
    }
    if (fromFolders)
        addNewWindowMenu(*menu, *m_ui);
    menu->addAction(listedAction("actionNewFolder"));
    menu->addSeparator();

    QMenu *viewWindows = menu->addMenu(tr("&View Windows"));
    auto *policies = new QActionGroup(viewWindows);
    const char *const policyEntries[] = {"actionViewNoWindows", "actionViewFolderWindows",
                                         "actionViewSubfolderWindows"};
    for (int policy = HideAllWindows; policy <= FolderAndSubfolderWindows; ++policy) {
        QAction *entry = listedAction(policyEntries[policy]);
        entry->setChecked(policy == m_settings.showWindowsPolicy);
        policies->addAction(entry);
        viewWindows->addAction(entry);
    }
    menu->addSeparator();
    menu->addAction(listedAction("actionFolderProperties"));
    return menu;
}

std::unique_ptr<QMenu> ApplicationWindow::windowMenu(MyWidget *window)
{
    if (!window)
        return nullptr;
    if (QMdiSubWindow *frame = window->frame())
        m_workspace->setActiveSubWindow(frame);

    auto menu = std::make_unique<QMenu>(this);
    if (qobject_cast<Table *>(window))
        menu->addAction(m_ui->actionExportASCII);
    else if (qobject_cast<Note *>(window))
        menu->addAction(actionSaveNoteAs);
    else
        menu->addAction(m_ui->actionSaveAsTemplate);
    menu->addActions({m_ui->actionPrint, actionDuplicateWindow});
    menu->addSeparator();
    menu->addActions({actionRenameWindow, actionCloseWindow});
    if (!hidden(window))
        menu->addAction(actionHideWindow);
    menu->addActions(
        {actionActivateWindow, actionMinimizeWindow, actionMaximizeWindow, actionResizeWindow});
    menu->addSeparator();
    menu->addAction(listedAction("actionWindowProperties"));
    addRelatedWindows(*menu, *this, window);
    return menu;
}

std::unique_ptr<QMenu> ApplicationWindow::windowContextMenu()
{
    MyWidget *window = m_workspace->activeProjectWindow();
    if (!window)
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    if (auto *graph = qobject_cast<MultiLayer *>(window)) {
        if (copiedLayer()) {
            menu->addAction(listedAction("actionPasteLayer"));
            menu->addSeparator();
        }
        menu->addAction(m_ui->actionAddLayer);
        if (graph->layers() > 0) {
            menu->addAction(m_ui->actionRemoveLayer);
            menu->addSeparator();
            menu->addActions({actionLayerGeometry, m_ui->actionArrangeLayers});
        }
        addWindowCommands(*menu, *this, listedAction("actionCopyPage"),
                          listedAction("actionExportPage"));
    } else if (auto *plot = qobject_cast<Graph3D *>(window)) {
        if (plot->hasData()) {
            if (plot->getTable())
                menu->addAction(listedAction("actionChoose3DData"));
            else if (plot->matrix())
                menu->addAction(listedAction("actionChoose3DMatrix"));
            else if (plot->userFunction())
                menu->addAction(actionEditSurfacePlot);
            menu->addAction(listedAction("actionClear3DPlot"));
        } else {
            QMenu *newPlot = menu->addMenu(tr("3D &Plot"));
            newPlot->addAction(actionAdd3DData);
            newPlot->addAction(listedAction("actionAdd3DMatrixPlot"));
            newPlot->addAction(actionEditSurfacePlot);
        }
        addWindowCommands(*menu, *this, listedAction("actionCopy3DPlot"),
                          listedAction("actionExport3DPlot"));
    } else if (auto *matrix = qobject_cast<Matrix *>(window)) {
        // The matrix receives its editing commands itself.
        menu->addActions({listedAction("actionMatrixCut"), listedAction("actionMatrixCopy"),
                          listedAction("actionMatrixPaste")});
        menu->addSeparator();
        menu->addActions(
            {listedAction("actionMatrixInsertRow"), listedAction("actionMatrixInsertColumn")});
        // Whole rows win when whole columns are selected as well.
        if (matrix->rowsSelected())
            menu->addAction(listedAction("actionMatrixDeleteRows"));
        else if (matrix->columnsSelected())
            menu->addAction(listedAction("actionMatrixDeleteColumns"));
        menu->addAction(listedAction("actionMatrixClear"));
    }
    // Worksheets and notes have no menu of this kind.
    return menu;
}

std::unique_ptr<QMenu> ApplicationWindow::statusBarMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(actionCopyStatusBarText);
    return menu;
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
    if (!window)
        window = m_workspace->activeProjectWindow();
    if (window)
        showWindowMenu(window);
}

void ApplicationWindow::showWindowContextMenu()
{
    showMenu(windowContextMenu(), QCursor::pos());
}

void ApplicationWindow::showStatusBarContextMenu(const QPoint &pos)
{
    showMenu(statusBarMenu(), statusBarLabel->mapToGlobal(pos));
}
