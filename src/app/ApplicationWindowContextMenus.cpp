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
#include "widgets/IconLoader.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>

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

QIcon themedIcon(const char *name)
{
    return IconLoader::load(QLatin1String(name), IconLoader::Themed);
}

QIcon closeIcon()
{
    return QIcon(QPixmap(QStringLiteral(":/close.xpm")));
}

//! Renaming, duplicating, copying, exporting, printing and closing end the context menu of
//! graph windows and 3D plots; \a copy puts the picture on the clipboard.
template <typename Window>
void addWindowCommands(QMenu &menu, ApplicationWindow &app, Window *window, void (Window::*copy)(),
                       const QString &copyText, const QString &exportText)
{
    menu.addSeparator();
    menu.addActions({app.actionRenameWindow, app.actionDuplicateWindow});
    menu.addSeparator();
    menu.addAction(themedIcon("edit-copy"), copyText, window, copy);
    menu.addAction(exportText, &app, &W::exportGraph);
    menu.addAction(app.ui()->actionPrint);
    menu.addSeparator();
    menu.addAction(app.actionCloseWindow);
}

//! The editing commands of \a matrix, which receives them itself.
void addMatrixCommands(QMenu &menu, Matrix *matrix)
{
    menu.addAction(themedIcon("edit-cut"), W::tr("Cu&t"), matrix, &Matrix::cutSelection);
    menu.addAction(themedIcon("edit-copy"), W::tr("&Copy"), matrix, &Matrix::copySelection);
    menu.addAction(themedIcon("edit-paste"), W::tr("&Paste"), matrix, &Matrix::pasteSelection);
    menu.addSeparator();
    menu.addAction(W::tr("&Insert Row"), matrix, &Matrix::insertRow);
    menu.addAction(W::tr("&Insert Column"), matrix, &Matrix::insertColumn);
    // Whole rows win when whole columns are selected as well.
    if (matrix->rowsSelected())
        menu.addAction(closeIcon(), W::tr("&Delete Rows"), matrix, &Matrix::deleteSelectedRows);
    else if (matrix->columnsSelected())
        menu.addAction(closeIcon(), W::tr("&Delete Columns"), matrix,
                       &Matrix::deleteSelectedColumns);
    menu.addAction(themedIcon("edit-delete-selection"), W::tr("Clea&r"), matrix,
                   &Matrix::clearSelection);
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
    menu->addAction(themedIcon("folder-explorer"), tr("New F&older"), this, &W::addFolder,
                    QKeySequence(Qt::Key_F7));
    menu->addSeparator();
    menu->addAction(tr("Auto &Column Width"), m_windowListView, &FolderListView::adjustColumns);
    return menu;
}

std::unique_ptr<QMenu> ApplicationWindow::listViewSelectionMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(tr("&Delete Selection"), this, &W::deleteSelectedItems,
                    QKeySequence(Qt::Key_F8));
    return menu;
}

std::unique_ptr<QMenu> ApplicationWindow::folderMenu(QTreeWidgetItem *item, bool fromFolders)
{
    const FolderListItem *row = folderRow(item);
    if (!row || m_folderView->isRenaming())
        return nullptr;
    const bool subfolder = row->folder()->parentFolder();

    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(tr("&Find..."), this, &W::showFindDialogue);
    menu->addSeparator();
    menu->addAction(tr("App&end Project..."), this, qOverload<>(&W::appendProject));
    if (subfolder)
        menu->addAction(tr("Save &As Project..."), this, &W::saveAsProject);
    else
        menu->addAction(tr("Save Project &As..."), this, &W::saveProjectAs);
    menu->addSeparator();
    if (fromFolders && m_settings.showWindowsPolicy != HideAllWindows) {
        menu->addAction(tr("&Show All Windows"), this, &W::showAllFolderWindows);
        menu->addAction(tr("&Hide All Windows"), this, &W::hideAllFolderWindows);
        menu->addSeparator();
    }
    if (subfolder) {
        menu->addAction(closeIcon(), tr("&Delete Folder"), this, qOverload<>(&W::deleteFolder),
                        QKeySequence(Qt::Key_F8));
        menu->addAction(tr("&Rename"), this, qOverload<>(&W::startRenameFolder),
                        QKeySequence(Qt::Key_F2));
        menu->addSeparator();
    }
    if (fromFolders)
        addNewWindowMenu(*menu, *m_ui);
    menu->addAction(themedIcon("folder-explorer"), tr("New F&older"), this, &W::addFolder,
                    QKeySequence(Qt::Key_F7));
    menu->addSeparator();

    QMenu *viewWindows = menu->addMenu(tr("&View Windows"));
    auto *policies = new QActionGroup(viewWindows);
    const QString policyTexts[] = {tr("&None"), tr("&Windows in Active Folder"),
                                   tr("Windows in &Active Folder && Subfolders")};
    for (int policy = HideAllWindows; policy <= FolderAndSubfolderWindows; ++policy) {
        QAction *entry = viewWindows->addAction(policyTexts[policy], this,
                                                [this, policy]() { setShowWindowsPolicy(policy); });
        entry->setCheckable(true);
        entry->setChecked(policy == m_settings.showWindowsPolicy);
        policies->addAction(entry);
    }
    menu->addSeparator();
    menu->addAction(tr("&Properties..."), this, &W::folderProperties);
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
    menu->addAction(tr("&Properties..."), this, &W::windowProperties);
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
            menu->addAction(themedIcon("edit-paste"), tr("&Paste Layer"), this, &W::pasteSelection);
            menu->addSeparator();
        }
        menu->addAction(m_ui->actionAddLayer);
        if (graph->layers() > 0) {
            menu->addAction(m_ui->actionRemoveLayer);
            menu->addSeparator();
            menu->addActions({actionLayerGeometry, m_ui->actionArrangeLayers});
        }
        addWindowCommands(*menu, *this, graph, &MultiLayer::copyAllLayers, tr("&Copy Page"),
                          tr("E&xport Page"));
    } else if (auto *plot = qobject_cast<Graph3D *>(window)) {
        if (plot->hasData()) {
            if (plot->getTable())
                menu->addAction(tr("Choose &Data Set..."), this, qOverload<>(&W::change3DData));
            else if (plot->matrix())
                menu->addAction(tr("Choose &Matrix..."), this, qOverload<>(&W::change3DMatrix));
            else if (plot->userFunction())
                menu->addAction(actionEditSurfacePlot);
            menu->addAction(themedIcon("edit-delete-selection"), tr("C&lear"), plot,
                            &Graph3D::clearData);
        } else {
            QMenu *newPlot = menu->addMenu(tr("3D &Plot"));
            newPlot->addAction(actionAdd3DData);
            newPlot->addAction(tr("&Matrix..."), this, &W::add3DMatrixPlot);
            newPlot->addAction(actionEditSurfacePlot);
        }
        addWindowCommands(*menu, *this, plot, &Graph3D::copyImage, tr("&Copy Graph"),
                          tr("&Export"));
    } else if (auto *matrix = qobject_cast<Matrix *>(window)) {
        addMatrixCommands(*menu, matrix);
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
