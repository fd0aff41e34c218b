#include "app/ProjectWindows.h"

#include "app/ApplicationWindow.h"
#include "dialogs/UserSettings.h"
#include "app/PartCurvesKeeper.h"
#include "app/RenameWindowDialog.h"
#include "app/WindowKind.h"
#include "core/Project.h"
#include "dialogs/ImageDialog.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/MultiLayer.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "project/WindowRegistry.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QApplication>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTreeWidgetItemIterator>

namespace {

//! The first of \a windows that is a \a Window named \a name.
template <typename Window>
Window *namedWindow(const QList<MyWidget *> &windows, const QString &name)
{
    for (MyWidget *window : windows) {
        auto *found = qobject_cast<Window *>(window);
        if (found && found->name() == name)
            return found;
    }
    return nullptr;
}

//! The names of the matrices among \a windows.
QStringList matrixNamesOf(const QList<MyWidget *> &windows)
{
    QStringList names;
    for (const MyWidget *window : windows) {
        if (window->inherits("Matrix"))
            names << window->name();
    }
    return names;
}

//! The full names of the columns designated \a plotType of the worksheets among \a windows.
template <class Windows>
QStringList designatedColumns(const Windows &windows, Kelvaro::PlotDesignation plotType)
{
    QStringList names;
    for (const QWidget *window : windows) {
        const auto *table = qobject_cast<const Table *>(window);
        for (int column = 0; table && column < table->numCols(); ++column) {
            if (table->colPlotDesignation(column) == plotType)
                names << table->colName(column);
        }
    }
    return names;
}

//! The geometry dialog of \a frame, whose "&Apply" and "&Ok" reach \a main, run modally:
//! nothing else can become the current frame while it runs, so the main window applies it there.
void runWindowGeometryDialog(ApplicationWindow *main, const QMdiSubWindow *frame)
{
    ImageDialog::run(main, QRect(frame->pos(), frame->size()), main,
                     &ApplicationWindow::setWindowGeometry,
                     ApplicationWindow::tr("Window Geometry"));
}

} // namespace

ProjectWindows::ProjectWindows(ApplicationWindow *parent, WindowRegistry *windows,
                               UserSettings &settings, PlotIndex *plots)
    : QObject(parent),
      m_main(parent),
      m_windows(windows),
      m_settings(settings),
      m_partCurves(new PartCurvesKeeper(plots, this))
{ }

bool ProjectWindows::renameWindow(MyWidget *window, const QString &text)
{
    if (!window)
        return false;
    QString name;
    const QString refusal = m_windows->renameRefusal(window, text, &name);
    if (!refusal.isEmpty()) {
        QMessageBox::critical(m_main, tr("Error"), refusal);
        return false;
    }
    const QString oldName = window->name();
    // References follow before the window takes the name.
    if (window->inherits("Table"))
        m_main->updateTableNames(oldName, name);
    else if (window->inherits("Matrix"))
        m_main->changeMatrixName(oldName, name);
    window->setName(name);
    window->setCaptionPolicy(window->captionPolicy());
    m_main->renameListViewItem(oldName, name);
    // A rename is a change of the project like any other: it must not be lost on closing.
    emit m_main->modified();
    return true;
}

void ProjectWindows::renameWindow(QTreeWidgetItem *item, const QString &text)
{
    auto *row = dynamic_cast<WindowListItem *>(item);
    MyWidget *window = row ? row->window() : nullptr;
    if (!window || text == window->name())
        return;
    const bool renamed = m_main->renameWindow(window, text);
    // The row shows the name that the window bears, not the text typed: a refused name is
    // not taken and a taken one has minus signs for underscores.
    row->setText(WindowListItem::NameColumn, window->name());
    if (renamed)
        return;
    if (auto *view = qobject_cast<FolderListView *>(row->treeWidget()))
        view->startRenameLater(row);
}

void ProjectWindows::renameActiveWindow()
{
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    if (!window)
        return;
    auto *dialog = new RenameWindowDialog(m_main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWidget(window);
    dialog->exec();
}

void ProjectWindows::addListViewItem(MyWidget *window)
{
    if (!window)
        return;
    auto *row = new WindowListItem(m_main->windowListView(), window);
    if (const WindowKind *kind = WindowKind::of(window)) {
        row->setIcon(WindowListItem::NameColumn, QIcon(kind->pixmap()));
        row->setText(WindowListItem::TypeColumn, kind->typeName());
    }
    row->setText(WindowListItem::NameColumn, window->name());
    row->setText(WindowListItem::ViewColumn, window->statusText());
    row->setText(WindowListItem::CreatedColumn, window->birthDate());
    row->setText(WindowListItem::LabelColumn, window->windowLabel());
}

void ProjectWindows::addFolderListViewItem(Folder *folder)
{
    if (!folder)
        return;
    auto *row = new FolderListItem(m_main->windowListView(), folder);
    row->setActive(false);
    row->setText(WindowListItem::NameColumn, folder->objectName());
    row->setText(WindowListItem::TypeColumn, tr("Folder"));
    row->setText(WindowListItem::CreatedColumn, folder->birthDate());
}

QTreeWidgetItem *ProjectWindows::windowListRow(const QString &name) const
{
    return m_main->windowListView()
        ->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive, WindowListItem::NameColumn)
        .value(0);
}

void ProjectWindows::setWindowListText(const QString &name, int column, const QString &text)
{
    if (QTreeWidgetItem *row = windowListRow(name))
        row->setText(column, text);
}

QString ProjectWindows::listViewDate(const QString &name) const
{
    const QTreeWidgetItem *row = windowListRow(name);
    return row ? row->text(WindowListItem::CreatedColumn) : QString();
}

void ProjectWindows::folderItemChanged(QTreeWidgetItem *item)
{
    if (!item || item->type() != FolderListItem::FolderType)
        return;
    item->setExpanded(true);
    m_main->changeFolder(static_cast<FolderListItem *>(item)->folder());
    m_main->folderView()->setFocus();
}

void ProjectWindows::folderItemDoubleClicked(QTreeWidgetItem *item)
{
    if (!item)
        return;
    if (item->type() == FolderListItem::FolderType) {
        // The folder view's current row opens the folder.
        m_main->folderView()->setCurrentItem(
            static_cast<FolderListItem *>(item)->folder()->folderListItem());
        return;
    }
    auto *row = dynamic_cast<WindowListItem *>(item);
    MyWidget *window = row ? row->window() : nullptr;
    if (!window)
        return;
    if (window != m_main->workspace()->activeProjectWindow())
        m_main->activateWindow(window);
    else if (window->status() == MyWidget::Maximized)
        window->setNormal();
    else
        window->setMaximized();
}

void ProjectWindows::deactivateFolders()
{
    for (QTreeWidgetItemIterator it(m_main->folderView()); *it; ++it) {
        if ((*it)->type() == FolderListItem::FolderType)
            static_cast<FolderListItem *>(*it)->setActive(false);
    }
}

void ProjectWindows::showWindow(MyWidget *window, void (MyWidget::*show)())
{
    if (!window)
        return;
    (window->*show)();
    m_main->updateWindowLists(window);
    emit m_main->modified();
}

void ProjectWindows::activateWindow(MyWidget *window)
{
    showWindow(window, &MyWidget::setNormal);
    if (window && window->frame())
        m_main->workspace()->setActiveSubWindow(window->frame());
}

void ProjectWindows::windowActivated(QWidget *widget)
{
    auto *window = qobject_cast<MyWidget *>(widget);
    // With no window left the toolbars of the window kinds go out of use.
    m_main->customToolBars(window);
    m_main->customMenu(window);
    if (!window)
        return;
    // The workspace activates its first window only when the main window shows, after the
    // project was built or read: a folder's first active window is no change the user made,
    // only a move from one of its windows to another is. Nor is the activation that the
    // workspace itself gives a minimised window when it shows it, as it does with those of a
    // project just read; the user activates one with the mouse.
    Folder *folder = window->folder();
    if (!folder || folder->activeWindow() == window)
        return;
    const bool shownMinimised =
        window->status() == MyWidget::Minimized && QApplication::mouseButtons() == Qt::NoButton;
    const bool changed = folder->activeWindow() != nullptr && !shownMinimised;
    folder->setActiveWindow(window);
    if (changed)
        emit m_main->modified();
}

void ProjectWindows::maximizeWindow(QTreeWidgetItem *item)
{
    // Folder rows are no window rows.
    if (const auto *row = dynamic_cast<WindowListItem *>(item))
        showWindow(row->window(), &MyWidget::setMaximized);
}

void ProjectWindows::hideWindow(MyWidget *window)
{
    if (!window)
        return;
    m_windows->addHidden(window);
    window->setHidden();
    // A hidden window left active would still own the tool bars, the title and the place from
    // which the next and previous window commands count.
    m_main->workspace()->keepShownFrameActive();
    emit m_main->modified();
}

void ProjectWindows::updateWindowStatus(MyWidget *window)
{
    if (!window)
        return;
    m_main->setListView(window->name(), window->statusText());
    if (window->status() == MyWidget::Maximized) {
        for (MyWidget *other : m_main->currentFolder()->windowsList()) {
            if (other != window && other->status() == MyWidget::Maximized)
                other->setStatus(MyWidget::Normal);
        }
    }
    m_main->modifiedProject();
}

void ProjectWindows::closeWindow(MyWidget *window)
{
    if (!window)
        return;
    m_main->removeWindowFromLists(window);
    if (Folder *folder = window->folder())
        folder->removeWindow(window);
    delete windowListRow(window->name());
    m_main->workspace()->removeWindow(window);
    if (!window->inherits("Table") && !window->inherits("Matrix"))
        window->deleteLater();
    emit m_main->modified();
}

void ProjectWindows::removeWindowFromLists(MyWidget *window)
{
    if (!window)
        return;
    if (auto *table = qobject_cast<Table *>(window)) {
        for (int column = 0; column < table->numCols(); ++column)
            m_main->removeCurves(table->colName(column));
        // What is left to undo was done to the table that goes.
        if (m_main->lastModified() == table) {
            m_main->ui()->actionUndo->setEnabled(false);
            m_main->ui()->actionRedo->setEnabled(false);
        }
    } else if (auto *matrix = qobject_cast<Matrix *>(window)) {
        m_main->remove3DMatrixPlots(matrix);
    } else if (const auto *plot = qobject_cast<MultiLayer *>(window)) {
        // The tool that ran on its layers goes with them; the toolbar must not show it still on.
        if (plot->activeGraph())
            m_main->pickPointerCursor();
    }
    m_windows->removeHidden(window);
}

void ProjectWindows::hideFolderWindows(Folder *folder)
{
    if (!folder)
        return;
    for (MyWidget *window : folder->windowsList() + folder->windowsBelow())
        window->shownWidget()->hide();
}

void ProjectWindows::hideAllFolderWindows()
{
    QList<MyWidget *> windows = m_main->currentFolder()->windowsList();
    if (m_settings.showWindowsPolicy == ApplicationWindow::FolderAndSubfolderWindows)
        windows += m_main->currentFolder()->windowsBelow();
    for (MyWidget *window : windows)
        m_main->hideWindow(window);
}

void ProjectWindows::showAllFolderWindows()
{
    const auto showAsRecorded = [this](MyWidget *window) {
        m_main->updateWindowLists(window);
        QWidget *shown = window->shownWidget();
        switch (window->status()) {
        case MyWidget::Minimized:
            shown->showMinimized();
            break;
        case MyWidget::Maximized:
            shown->showMaximized();
            break;
        case MyWidget::Hidden:
        case MyWidget::Normal:
            shown->showNormal();
            break;
        }
    };
    Folder *folder = m_main->currentFolder();
    for (MyWidget *window : folder->windowsList())
        showAsRecorded(window);
    const bool subfolders =
        m_settings.showWindowsPolicy == ApplicationWindow::FolderAndSubfolderWindows;
    for (MyWidget *window : folder->windowsBelow()) {
        if (subfolders)
            showAsRecorded(window);
        else
            window->shownWidget()->hide();
    }
}

void ProjectWindows::setShowWindowsPolicy(int policy)
{
    if (policy == m_settings.showWindowsPolicy)
        return;
    m_settings.showWindowsPolicy = policy;
    if (policy != ApplicationWindow::HideAllWindows) {
        m_main->showAllFolderWindows();
        return;
    }
    for (MyWidget *window : m_main->windowsList()) {
        m_windows->addHidden(window);
        window->shownWidget()->hide();
        m_main->setListView(window->name(), tr("Hidden"));
    }
}

void ProjectWindows::cascade()
{
    Workspace *workspace = m_main->workspace();
    int step = 0;
    for (QMdiSubWindow *frame : workspace->subWindowList(QMdiArea::StackingOrder)) {
        auto *window = qobject_cast<MyWidget *>(frame->widget());
        if (!window || frame->isHidden())
            continue;
        workspace->setActiveSubWindow(frame);
        window->setNormal();
        // Frames keep their size: cascading again leaves every window as large as it was.
        frame->move(13 * step, 20 * step);
        frame->raise();
        ++step;
    }
    m_main->modifiedProject();
}

void ProjectWindows::windowsMenuActivated(int index)
{
    const QList<QMdiSubWindow *> frames =
        m_main->workspace()->subWindowList(QMdiArea::CreationOrder);
    if (index >= 0 && index < frames.size())
        m_main->activateWindow(qobject_cast<MyWidget *>(frames.at(index)->widget()));
}

void ProjectWindows::showMoreWindows()
{
    QDockWidget *explorer = m_main->explorerWindow();
    if (explorer->isVisible()) {
        MessageBoxHook::show(QMessageBox::Information, m_main, QStringLiteral("Kelvaro"),
                             tr("Please use the project explorer to select a window!"));
        return;
    }
    // The toggle keeps the View menu in step; it stays on when the dock's own button closed it.
    m_main->ui()->actionShowExplorer->setChecked(true);
    explorer->show();
}

void ProjectWindows::resizeActiveWindow()
{
    if (const QMdiSubWindow *frame = m_main->workspace()->activeSubWindow())
        runWindowGeometryDialog(m_main, frame);
}

void ProjectWindows::resizeWindow()
{
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    if (!window)
        return;
    m_main->workspace()->setActiveSubWindow(window->frame());
    runWindowGeometryDialog(m_main, window->frame());
}

void ProjectWindows::setWindowGeometry(int x, int y, int w, int h)
{
    // The frame that was active: while the modal geometry dialog has the focus, the workspace
    // may already count no frame as active.
    QMdiSubWindow *frame = m_main->workspace()->currentSubWindow();
    if (!frame)
        return;
    // A maximized or minimized frame keeps its state over a new geometry, without its title
    // bar: the geometry is that of the window restored.
    if (frame->isMaximized() || frame->isMinimized())
        frame->showNormal();
    frame->setGeometry(x, y, w, h);
}

void ProjectWindows::updateConfirmOptions(bool tables, bool matrices, bool plots2D, bool plots3D,
                                          bool notes)
{
    struct Kind {
        bool &stored;
        bool wanted;
        const char *windowClass;
    };
    const Kind kinds[] = {{m_settings.confirmCloseTable, tables, "Table"},
                          {m_settings.confirmCloseMatrix, matrices, "Matrix"},
                          {m_settings.confirmClosePlot2D, plots2D, "MultiLayer"},
                          {m_settings.confirmClosePlot3D, plots3D, "Graph3D"},
                          {m_settings.confirmCloseNotes, notes, "Note"}};
    const QList<MyWidget *> windows = m_main->windowsList();
    for (const Kind &kind : kinds) {
        if (kind.stored == kind.wanted)
            continue;
        kind.stored = kind.wanted;
        for (MyWidget *window : windows) {
            if (window->inherits(kind.windowClass))
                window->setConfirmClose(kind.wanted);
        }
    }
}

TableStatistics *ProjectWindows::newTableStatistics(Table *base, int type,
                                                    const QList<int> &targets,
                                                    const QString &caption)
{
    if (!base)
        return nullptr;
    auto *window = new TableStatistics(m_main->scriptingEnv(), m_main->workspace(), base,
                                       TableStatistics::Type(type), targets);
    if (!caption.isEmpty())
        window->setName(caption);
    // The project registers the window; a name a sibling bears is changed there.
    m_main->project()->addChild(window->table());
    connect(base, &Table::modifiedData, window, &TableStatistics::update);
    connect(base, &Table::changedColHeader, window, &TableStatistics::renameCol);
    connect(base, &Table::removedCol, window, &TableStatistics::removeCol);
    connect(base->table(),
            qOverload<const AbstractAspect *>(&AbstractAspect::aspectAboutToBeRemoved), this,
            &ProjectWindows::removeDependentTableStatistics, Qt::UniqueConnection);
    return window;
}

void ProjectWindows::partAdded(const AbstractAspect *parent, int index)
{
    MyWidget *window = partWindow(parent->child(index));
    if (auto *matrix = qobject_cast<Matrix *>(window))
        m_main->initMatrix(matrix);
    else if (auto *table = qobject_cast<Table *>(window))
        m_main->initTable(table);
    else
        return;
    m_partCurves->giveBack(window);
}

void ProjectWindows::partAboutToBeRemoved(const AbstractAspect *parent, int index)
{
    MyWidget *window = partWindow(parent->child(index));
    if (!window)
        return;
    m_partCurves->take(window, m_main->lastCopiedLayer());
    m_main->closeWindow(window);
}

void ProjectWindows::removeDependentTableStatistics(const AbstractAspect *aspect)
{
    const auto *part = qobject_cast<const future::Table *>(aspect);
    if (!part)
        return;
    for (MyWidget *window : m_main->windowsList()) {
        auto *statistics = qobject_cast<TableStatistics *>(window);
        if (statistics && statistics->base()->table() == part)
            statistics->table()->remove();
    }
}

MyWidget *ProjectWindows::partWindow(const AbstractAspect *part)
{
    if (const auto *matrix = qobject_cast<const future::Matrix *>(part))
        return qobject_cast<Matrix *>(matrix->view());
    if (const auto *table = qobject_cast<const future::Table *>(part))
        return qobject_cast<Table *>(table->view());
    return nullptr;
}

Table *ProjectWindows::table(const QString &name) const
{
    return namedWindow<Table>(m_windows->windowsList(), name.section(QLatin1Char('_'), 0, 0));
}

Matrix *ProjectWindows::matrix(const QString &name) const
{
    return namedWindow<Matrix>(m_windows->windowsList(), m_main->givenWindowName(name));
}

QWidgetList ProjectWindows::tableList() const
{
    QWidgetList tables;
    for (MyWidget *window : m_windows->windowsList()) {
        if (window->inherits("Table"))
            tables << window;
    }
    return tables;
}

QStringList ProjectWindows::matrixNames() const
{
    return matrixNamesOf(m_windows->windowsList());
}

QStringList ProjectWindows::currentFolderMatrixNames() const
{
    const Folder *folder = m_windows->currentFolder();
    return folder ? matrixNamesOf(folder->windowsList()) : QStringList();
}

QStringList ProjectWindows::columnsList(Kelvaro::PlotDesignation plotType) const
{
    return designatedColumns(tableList(), plotType);
}

QStringList ProjectWindows::currentFolderColumns(Kelvaro::PlotDesignation plotType) const
{
    const Folder *folder = m_windows->currentFolder();
    return folder ? designatedColumns(folder->windowsList(), plotType) : QStringList();
}

QStringList ProjectWindows::columnsList() const
{
    QStringList names;
    for (QWidget *window : tableList())
        names += static_cast<const Table *>(window)->columnsList();
    return names;
}
