#include "app/ApplicationWindow.h"

#include "app/Workspace.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "project/WindowListItem.h"
#include "table/Table.h"
#include "widgets/Note.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QCursor>
#include <QMdiSubWindow>
#include <QMenu>

// The context menus place the window's commands as they are: what they do follows the active
// window, which a menu for another window makes active first.

namespace {

//! Renaming, duplicating, printing and closing end the context menu of every kind of window.
void addWindowCommands(QMenu &menu, const ApplicationWindow &app)
{
    menu.addSeparator();
    menu.addActions({app.actionRenameWindow, app.actionDuplicateWindow});
    menu.addSeparator();
    menu.addAction(app.ui()->actionPrint);
    menu.addSeparator();
    menu.addAction(app.actionCloseWindow);
}

} // namespace

void ApplicationWindow::showWindowPopupMenu(QTreeWidgetItem *item, const QPoint &)
{
    if (const auto *row = dynamic_cast<WindowListItem *>(item))
        showWindowMenu(row->window());
}

void ApplicationWindow::showWindowMenu(MyWidget *window)
{
    if (QMdiSubWindow *frame = window->frame())
        m_workspace->setActiveSubWindow(frame);

    QMenu menu(this);
    if (qobject_cast<Table *>(window))
        menu.addAction(m_ui->actionExportASCII);
    else if (qobject_cast<Note *>(window))
        menu.addAction(actionSaveNoteAs);
    else
        menu.addAction(m_ui->actionSaveAsTemplate);
    menu.addActions({m_ui->actionPrint, actionDuplicateWindow});
    menu.addSeparator();
    menu.addActions({actionRenameWindow, actionCloseWindow});
    if (!hidden(window))
        menu.addAction(actionHideWindow);
    menu.addActions({actionActivateWindow, actionMinimizeWindow, actionMaximizeWindow, actionResizeWindow});
    menu.exec(QCursor::pos());
}

void ApplicationWindow::showWindowContextMenu()
{
    MyWidget *window = m_workspace->activeProjectWindow();
    QMenu menu(this);
    if (const auto *graph = qobject_cast<MultiLayer *>(window)) {
        menu.addAction(m_ui->actionAddLayer);
        if (graph->layers() > 0) {
            menu.addAction(m_ui->actionRemoveLayer);
            menu.addSeparator();
            menu.addActions({actionLayerGeometry, m_ui->actionArrangeLayers});
        }
        addWindowCommands(menu, *this);
    } else if (const auto *plot = qobject_cast<Graph3D *>(window)) {
        if (!plot->hasData()) {
            QMenu *newPlot = menu.addMenu(tr("3D &Plot"));
            newPlot->addActions({actionAdd3DData, actionEditSurfacePlot});
        } else if (plot->userFunction()) {
            menu.addAction(actionEditSurfacePlot);
        }
        addWindowCommands(menu, *this);
    }
    // Worksheets and notes have no menu of this kind.
    if (!menu.isEmpty())
        menu.exec(QCursor::pos());
}
