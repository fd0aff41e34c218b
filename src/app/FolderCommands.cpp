/*
 * Opens project folders in the workspace and makes, renames, deletes and moves them, together with
 * the windows inside them. changeFolder() does the actual switch of windows and lists, and a
 * finished rename, a deletion of the current folder and a drop all end in it through
 * reopenFolder(). An in-place rename cuts the connection that makes a new current row open its
 * folder, and renameFolder() restores it once a name is accepted. Code that changes tree rows
 * itself blocks the tree's signals first, so that the views, the folders and the current folder
 * can be brought into step before anything reacts.
 */
#include "app/FolderCommands.h"

#include "app/ApplicationWindow.h"

#include "core/AbstractAspect.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot3d/Graph3D.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "project/WindowRegistry.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

// Gives null for a null item and for rows of another type, so callers can pass any row of either
// view and test the result.
FolderListItem *folderItem(QTreeWidgetItem *item)
{
    return item && item->type() == FolderListItem::FolderType ? static_cast<FolderListItem *>(item)
                                                              : nullptr;
}

//! True when \a item is still a row of \a view; compared by address only, since it may be gone.
bool isRowOf(QTreeWidget *view, const QTreeWidgetItem *item)
{
    // The iterator also visits nested rows, so a subfolder deep in the tree is found; the item
    // itself is never dereferenced.
    for (QTreeWidgetItemIterator it(view); *it; ++it) {
        if (*it == item)
            return true;
    }
    return false;
}

} // namespace

// Both views are fetched from the main window here and kept, so they must exist before this object
// is made. No folder opens on a row change until connectFolderChanges() is called.
FolderCommands::FolderCommands(ApplicationWindow *parent, WindowRegistry *windows)
    : QObject(parent),
      m_main(parent),
      m_windows(windows),
      m_folderView(parent->folderView()),
      m_windowListView(parent->windowListView())
{ }

// Replaces the old folder's windows and list rows by those of the new folder, then brings back its
// active window. Returns false, with nothing changed, for a null folder or for the current one
// unless force is set; reopenFolder() forces it because callers have often made the folder current
// already.
bool FolderCommands::changeFolder(Folder *folder, bool force)
{
    Folder *oldFolder = m_main->currentFolder();
    if (!folder || (folder == oldFolder && !force))
        return false;
    m_main->deactivateFolders();
    if (FolderListItem *item = folder->folderListItem())
        item->setActive(true);

    // Both active windows and their statuses are read before anything is hidden or shown, since
    // the steps below can change them.
    MyWidget *oldActive = oldFolder->activeWindow();
    const MyWidget::Status oldActiveStatus = oldActive ? oldActive->status() : MyWidget::Normal;
    MyWidget *active = folder->activeWindow();
    const MyWidget::Status activeStatus = active ? active->status() : MyWidget::Normal;
    const QList<MyWidget *> windows = folder->windowsList();
    {
        // Windows shown and hidden here are no activation by the user.
        const QSignalBlocker workspaceBlocker(m_main->workspace());
        // The old folder's windows are hidden before the list is refilled; a window moved out of
        // that folder beforehand is not reached by this, which is why dropFolderItems() hides such
        // windows itself.
        m_main->hideFolderWindows(oldFolder);
        m_windows->setCurrentFolder(folder);

        m_windowListView->clear();
        for (Folder *subfolder : folder->folders())
            m_main->addFolderListViewItem(subfolder);
        for (MyWidget *window : windows) {
            // Their status is set as it is found, not announced as a change.
            window->blockSignals(true);
            QWidget *shown = window->shownWidget();
            // A window the user has hidden, or any window under the policy that hides all, still
            // gets its row in the list and is only kept off the workspace.
            if (m_main->hidden(window)
                || m_main->showWindowsPolicy() == ApplicationWindow::HideAllWindows) {
                window->setStatus(MyWidget::Hidden);
                shown->hide();
            } else if (window->status() == MyWidget::Normal) {
                shown->showNormal();
            } else if (window->status() == MyWidget::Minimized) {
                shown->showMinimized();
            }
            // A maximized window would cover the others: only an active one shows, below.
            m_main->addListViewItem(window);
        }

        // Windows of folders further down appear only under the policy that includes subfolders;
        // under any other policy they are hidden. They get no row in the window list either way.
        const bool subfolderWindows =
            m_main->showWindowsPolicy() == ApplicationWindow::FolderAndSubfolderWindows;
        for (MyWidget *window : folder->windowsBelow()) {
            if (m_main->hidden(window))
                continue;
            QWidget *shown = window->shownWidget();
            if (!subfolderWindows)
                shown->hide();
            else if (window->status() == MyWidget::Minimized)
                shown->showMinimized();
            else if (window->status() != MyWidget::Hidden)
                shown->showNormal();
        }
    }

    if (active) {
        if (QMdiSubWindow *frame = active->frame())
            m_main->workspace()->setActiveSubWindow(frame);
        // The fonts of a 3D plot keep their size while its frame grows or shrinks.
        auto *plot3D = qobject_cast<Graph3D *>(active);
        if (plot3D)
            plot3D->setIgnoreFonts(true);
        // Uses the status saved at the start. A maximized active window was left out by the loop
        // above and is shown only here; a normal one is already on show.
        if (activeStatus == MyWidget::Minimized)
            active->shownWidget()->showMinimized();
        else if (activeStatus == MyWidget::Maximized)
            active->shownWidget()->showMaximized();
        if (plot3D)
            plot3D->setIgnoreFonts(false);
        folder->setActiveWindow(active);
        m_main->customMenu(active);
        m_main->customToolBars(active);
    }
    // Opening the same folder again has just given its windows their status.
    if (oldActive && oldFolder != folder) {
        // Puts back the status the old active window had before it was hidden, so that opening its
        // folder again finds a maximized window still maximized.
        oldActive->setStatus(oldActiveStatus);
        oldFolder->setActiveWindow(oldActive);
    }
    // Signals were blocked window by window above, so every path from there has to reach this
    // loop; an early return in between would leave the folder's windows silent.
    for (MyWidget *window : windows)
        window->blockSignals(false);
    return true;
}

void FolderCommands::connectFolderChanges()
{
    // The handle tests true while the connection lives. Without this check a second call would
    // connect twice, and each new current row would be handled twice.
    if (!m_folderChanges)
        m_folderChanges = connect(m_folderView, &QTreeWidget::currentItemChanged, m_main,
                                  &ApplicationWindow::folderItemChanged);
}

void FolderCommands::cutFolderChanges()
{
    // Disconnecting makes the handle test false, which is how connectFolderChanges() and
    // folderRenameAbandoned() learn that a rename is under way.
    disconnect(m_folderChanges);
}

void FolderCommands::reopenFolder(Folder *folder)
{
    {
        // With the signals on, the new current row would open the folder through the main window
        // as well, before the forced change below.
        const QSignalBlocker blocker(m_folderView);
        m_folderView->setCurrentItem(folder->folderListItem());
    }
    changeFolder(folder, true);
}

void FolderCommands::addFolder()
{
    Folder *parent = m_main->currentFolder();
    const QString base = tr("New Folder");
    const QStringList subfolders = parent->subfolders();
    const auto numbered =
        std::count_if(subfolders.cbegin(), subfolders.cend(),
                      [&base](const QString &name) { return name.contains(base); });
    const QString name =
        numbered ? base + QStringLiteral(" (") + QString::number(numbered + 1) + QLatin1Char(')')
                 : base;

    // The folder and its tree row must know each other: the row is given the folder, and
    // setFolderListItem() gives the folder the row that renaming, moving and deleting rely on.
    auto *folder = new Folder(parent, name);
    m_main->addFolderListViewItem(folder);
    auto *item = new FolderListItem(parent->folderListItem(), folder);
    folder->setFolderListItem(item);
    emit m_main->modified();

    // The user names the folder at once; renameFolder() names the current folder.
    cutFolderChanges();
    // Only the current folder is switched, without changeFolder(), so the workspace stays as it is
    // during the edit. renameFolder() then opens the parent again.
    m_windows->setCurrentFolder(folder);
    m_folderView->startRename(item);
}

void FolderCommands::startRenameFolder()
{
    FolderListItem *item = m_main->currentFolder()->folderListItem();
    if (!item)
        return;
    cutFolderChanges();
    m_folderView->startRename(item);
}

void FolderCommands::startRenameFolder(QTreeWidgetItem *item)
{
    // The first top-level row is not renamed from here.
    if (!item || item == m_folderView->topLevelItem(0))
        return;
    FolderListItem *row = folderItem(item);
    if (row && row->treeWidget() == m_windowListView) {
        // Folders are renamed in the folder tree, as the current folder.
        cutFolderChanges();
        // renameFolder() works on the current folder and not on the row, so the clicked folder has
        // to become current before its editor opens.
        m_windows->setCurrentFolder(row->folder());
        m_folderView->startRename(row->folder()->folderListItem());
        return;
    }
    // This way leaves the folder changes connected, so abandoning the edit needs no closing step
    // in folderRenameAbandoned().
    if (auto *view = qobject_cast<FolderListView *>(item->treeWidget()))
        view->startRename(item);
}

// Ends an in-place rename. The name goes to the current folder, while the item only shows it. A
// refused name opens the editor again with the folder changes still cut; an accepted one
// reconnects them and opens the parent folder.
void FolderCommands::renameFolder(QTreeWidgetItem *item, int, const QString &text)
{
    if (!item)
        return;
    Folder *folder = m_main->currentFolder();
    // A folder without a parent falls back to the project folder, which then supplies the sibling
    // names and is the folder opened at the end.
    Folder *parent = folder->parentFolder() ? folder->parentFolder() : m_main->projectFolder();

    QString refusal;
    QStringList siblings = parent->subfolders();
    // The folder's own name must not count as taken. With siblings A and B, renaming A leaves only
    // B in the list: entering A again passes, entering B is refused.
    siblings.removeAll(folder->objectName());
    if (text.isEmpty())
        refusal = tr("Please enter a valid name!");
    else if (siblings.contains(text))
        refusal =
            tr("Name already exists!") + QLatin1Char('\n') + tr("Please choose another name!");
    if (!refusal.isEmpty()) {
        {
            // The row keeps showing the folder's name, not the text refused.
            const QSignalBlocker blocker(m_folderView);
            item->setText(0, folder->objectName());
        }
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("Error"), refusal);
        m_folderView->startRenameLater(item);
        return;
    }

    // Confirming the old name leaves the project unmodified but still runs the steps below, which
    // end the rename.
    if (text != folder->objectName()) {
        folder->setObjectName(text);
        emit m_main->modified();
    }
    {
        // Changing the flags makes the tree report a changed item, which must not be taken for
        // another edit.
        const QSignalBlocker blocker(m_folderView);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    connectFolderChanges();
    reopenFolder(parent);
}

// Hands the unchanged name to renameFolder(), which accepts it, reconnects the folder changes and
// opens the parent, without marking the project as modified.
void FolderCommands::folderRenameAbandoned(QTreeWidgetItem *item)
{
    // Only a rename that cut the folder changes has to end as a rename does.
    if (!m_folderChanges)
        renameFolder(item, 0, m_main->currentFolder()->objectName());
}

void FolderCommands::closeWindowAndPart(MyWidget *window)
{
    // Removing the part closes its window through the project; the window alone would leave
    // the part in the project, saved with it yet shown in no folder.
    AbstractAspect *part = nullptr;
    if (auto *table = qobject_cast<Table *>(window))
        part = table->table();
    else if (auto *matrix = qobject_cast<Matrix *>(window))
        part = matrix->matrix();
    // A part with no parent aspect belongs to no project that could remove it, so its window is
    // closed directly, as are windows that have no part.
    if (part && part->parentAspect())
        part->remove();
    else
        m_main->closeWindow(window);
}

// Deletes a folder with all folders and windows below it. Returns false for null, for a folder
// without a parent and when the user declines. The windows go first, then the current folder is
// moved out of the way, then the rows, and the folder last.
bool FolderCommands::deleteFolder(Folder *folder)
{
    if (!folder || !folder->parentFolder())
        return false;
    if (m_main->confirmCloseFolder()
        && MessageBoxHook::show(
               QMessageBox::Question, m_main, tr("Delete folder?"),
               tr("Delete folder '%1' and all the windows it contains?").arg(folder->objectName()),
               QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return false;

    // Closing a worksheet can take its statistics windows with it.
    QList<QPointer<MyWidget>> windows;
    // The windows are copied to a list of their own because closing them changes the folders'
    // lists. A QPointer turns null when its window is destroyed.
    for (MyWidget *window : folder->windowsList() + folder->windowsBelow())
        windows << window;
    for (const QPointer<MyWidget> &window : windows) {
        if (window && window->folder())
            closeWindowAndPart(window);
    }

    const QList<Folder *> gone = QList<Folder *>{folder} + folder->foldersBelow();
    // The current folder may lie anywhere in the doomed branch, so it moves to the surviving
    // parent before the folders are destroyed.
    if (std::find(gone.cbegin(), gone.cend(), m_main->currentFolder()) != gone.cend())
        m_windows->setCurrentFolder(folder->parentFolder());
    // Counts down because deleting a row shifts the later ones: with row 2 of 5 gone, the old row
    // 3 becomes row 2, but it was already looked at.
    for (int i = m_windowListView->topLevelItemCount() - 1; i >= 0; --i) {
        const FolderListItem *row = folderItem(m_windowListView->topLevelItem(i));
        if (row && row->folder() == folder)
            delete row;
    }
    // The row is reached through the folder, so it has to be deleted first; it takes the rows
    // below it along.
    delete folder->folderListItem();
    delete folder;
    emit m_main->modified();
    return true;
}

void FolderCommands::deleteFolder()
{
    Folder *folder = m_main->currentFolder();
    Folder *parent = folder->parentFolder();
    if (!parent)
        return;
    {
        // Deleting the current row makes the tree pick another one, which would open a folder
        // halfway through.
        const QSignalBlocker blocker(m_folderView);
        if (deleteFolder(folder)) {
            m_windows->setCurrentFolder(parent);
            reopenFolder(parent);
        }
    }
    m_folderView->setFocus();
}

void FolderCommands::deleteSelectedItems()
{
    // Focus decides what is meant: the current folder of the tree, or the selection in the window
    // list. On the tree's first row the selection is used.
    if (m_folderView->hasFocus() && m_folderView->currentItem() != m_folderView->topLevelItem(0)) {
        deleteFolder();
        return;
    }
    QList<Folder *> folders;
    QList<QPointer<MyWidget>> windows;
    // The selection is gathered before anything is deleted, since deleting removes the rows the
    // iterator walks over.
    for (QTreeWidgetItemIterator it(m_windowListView, QTreeWidgetItemIterator::Selected); *it;
         ++it) {
        if (const FolderListItem *row = folderItem(*it))
            folders << row->folder();
        else if (const auto *row = dynamic_cast<const WindowListItem *>(*it))
            windows << row->window();
    }
    const QSignalBlocker blocker(m_folderView);
    // A deleted folder takes its row along.
    for (Folder *folder : folders)
        deleteFolder(folder);
    // Each window asks its own question, and may stay.
    for (const QPointer<MyWidget> &window : windows) {
        if (window && window->folder())
            window->shownWidget()->close();
    }
}

// Keeps bare row addresses; dropFolderItems() checks that they still exist before using them.
void FolderCommands::dragFolderItems(const QList<QTreeWidgetItem *> &items)
{
    m_draggedItems = items;
}

void FolderCommands::dropFolderItems(QTreeWidgetItem *item)
{
    const FolderListItem *dropRow = folderItem(item);
    // Rows of an earlier drag may be gone since; the explorer refills its list of windows.
    m_draggedItems.erase(std::remove_if(m_draggedItems.begin(), m_draggedItems.end(),
                                        [this](const QTreeWidgetItem *dragged) {
                                            return !isRowOf(m_folderView, dragged)
                                                   && !isRowOf(m_windowListView, dragged);
                                        }),
                         m_draggedItems.end());
    if (!dropRow || m_draggedItems.isEmpty())
        return;
    Folder *destination = dropRow->folder();
    FolderListItem *destinationItem = destination->folderListItem();
    const QStringList names = destination->subfolders();

    for (QTreeWidgetItem *dragged : m_draggedItems) {
        if (const FolderListItem *row = folderItem(dragged)) {
            Folder *folder = row->folder();
            if (folder == destination) {
                MessageBoxHook::show(QMessageBox::Critical, m_main, QStringLiteral("Error"),
                                     tr("Cannot move an object to itself!"));
                return;
            }
            // Dropping A onto its own subfolder B would cut both off from the tree, so it is
            // refused.
            if (destinationItem->isChildOf(folder->folderListItem())) {
                MessageBoxHook::show(QMessageBox::Critical, m_main, QStringLiteral("Error"),
                                     tr("Cannot move a parent folder into a child folder!"));
                m_draggedItems.clear();
                m_folderView->setCurrentItem(m_main->currentFolder()->folderListItem());
                return;
            }
            // The project folder counts as its own parent.
            Folder *parent = folder->parentFolder() ? folder->parentFolder() : folder;
            if (destination == parent)
                return;
            if (names.contains(folder->objectName())) {
                MessageBoxHook::show(
                    QMessageBox::Critical, m_main,
                    tr("Kelvaro") + QStringLiteral(" - ") + tr("Skipped moving folder"),
                    tr("The destination folder already contains a folder called '%1'! Folder skipped!")
                        .arg(folder->objectName()));
                continue;
            }
            moveFolder(folder->folderListItem(), destinationItem);
        } else if (auto *row = dynamic_cast<WindowListItem *>(dragged)) {
            if (destination == m_main->currentFolder())
                return;
            MyWidget *window = row->window();
            m_main->currentFolder()->removeWindow(window);
            // The window has left the current folder, so the folder change below no longer hides
            // it; opening the destination shows it again by its status.
            window->shownWidget()->hide();
            destination->addWindow(window);
            delete row;
        }
    }

    // Window rows were deleted above, and opening the destination clears the window list, so the
    // remembered addresses are dropped first.
    m_draggedItems.clear();
    // Opened from the folder that was current, whose windows the folder change hides.
    reopenFolder(destination);
    m_folderView->setFocus();
    m_main->modifiedProject();
}

void FolderCommands::moveFolder(FolderListItem *source, FolderListItem *destination)
{
    QTreeWidgetItem *oldParent = source ? source->parent() : nullptr;
    // The project folder stays where it is, and no folder goes below itself.
    if (!oldParent || !destination || destination == source || destination->isChildOf(source))
        return;
    // Taking out a row can change the tree's current row, which would open a folder in the middle
    // of the move.
    const QSignalBlocker blocker(m_folderView);
    Folder *folder = source->folder();
    m_main->hideFolderWindows(folder);
    // The folder itself moves with all below it, so that whoever refers to it keeps it; like a
    // new folder, it has no active window to bring back.
    const QList<Folder *> moved = QList<Folder *>{folder} + folder->foldersBelow();
    for (Folder *each : moved)
        each->setActiveWindow(nullptr);
    folder->setParent(destination->folder());

    // takeChild() releases the row without deleting it, so the same row and those below it go to
    // the new parent and the folders' links to them stay valid.
    oldParent->takeChild(oldParent->indexOfChild(source));
    destination->addChild(source);
    // Rows taken out of the tree forget that they were expanded.
    for (Folder *each : moved)
        each->folderListItem()->setExpanded(true);
}
