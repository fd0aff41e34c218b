// The explorer's folder commands, which the folder commands collaborator carries out.

#include "app/ApplicationWindow.h"

#include "app/FolderCommands.h"

// The collaborator's result goes back unchanged, so callers can act on a false.
bool ApplicationWindow::changeFolder(Folder *folder, bool force)
{
    return m_folders->changeFolder(folder, force);
}

void ApplicationWindow::addFolder()
{
    m_folders->addFolder();
}

void ApplicationWindow::startRenameFolder()
{
    m_folders->startRenameFolder();
}

void ApplicationWindow::startRenameFolder(QTreeWidgetItem *item)
{
    m_folders->startRenameFolder(item);
}

void ApplicationWindow::renameFolder(QTreeWidgetItem *item, int column, const QString &text)
{
    m_folders->renameFolder(item, column, text);
}

// Reports its outcome to the caller, unlike the overload without a folder, which returns nothing.
bool ApplicationWindow::deleteFolder(Folder *folder)
{
    return m_folders->deleteFolder(folder);
}

void ApplicationWindow::deleteFolder()
{
    m_folders->deleteFolder();
}

void ApplicationWindow::deleteSelectedItems()
{
    m_folders->deleteSelectedItems();
}

// First half of a drag and drop: the list is handed over here, while dropFolderItems() gets a
// single item and no list, so the drag has to be announced before the drop.
void ApplicationWindow::dragFolderItems(const QList<QTreeWidgetItem *> &items)
{
    m_folders->dragFolderItems(items);
}

void ApplicationWindow::dropFolderItems(QTreeWidgetItem *item)
{
    m_folders->dropFolderItems(item);
}

void ApplicationWindow::moveFolder(FolderListItem *source, FolderListItem *destination)
{
    m_folders->moveFolder(source, destination);
}
