#ifndef FOLDERCOMMANDS_H
#define FOLDERCOMMANDS_H

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QObject>

class ApplicationWindow;
class Folder;
class FolderListItem;
class FolderListView;
class MyWidget;
class QString;
class QTreeWidgetItem;
class WindowRegistry;

/**
 * \brief The folder commands of the project explorer: opening a folder in the workspace, and
 * making, renaming, deleting and moving folders and the windows dragged between them.
 *
 * It keeps what the explorer's in-place renames and drags leave between two requests: whether
 * the folder tree's current row opens folders, and the rows of the last drag.
 */
class FolderCommands : public QObject
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The commands of \a parent's explorer, on the folders and windows that \a windows lists.
    FolderCommands(ApplicationWindow *parent, WindowRegistry *windows);

    // Each as the main window's member of the same name.
    bool changeFolder(Folder *folder, bool force);
    void addFolder();
    void startRenameFolder();
    void startRenameFolder(QTreeWidgetItem *item);
    void renameFolder(QTreeWidgetItem *item, int column, const QString &text);
    void folderRenameAbandoned(QTreeWidgetItem *item);
    bool deleteFolder(Folder *folder);
    void deleteFolder();
    void deleteSelectedItems();
    void dragFolderItems(const QList<QTreeWidgetItem *> &items);
    void dropFolderItems(QTreeWidgetItem *item);
    void moveFolder(FolderListItem *source, FolderListItem *destination);

    //! A new current row of the folder tree opens its folder, except while a folder's name is
    //! being edited in place: cutFolderChanges() stops that until the rename succeeds.
    void connectFolderChanges();

private:
    void cutFolderChanges();
    //! Makes \a folder's row the folder tree's current row, as quietly as changing the current
    //! folder to \a folder, and opens it with a full folder change.
    void reopenFolder(Folder *folder);
    //! Closes \a window for good; a worksheet or matrix part leaves the project, which closes
    //! its window.
    void closeWindowAndPart(MyWidget *window);

    ApplicationWindow *const m_main;
    WindowRegistry *const m_windows;
    FolderListView *const m_folderView;
    FolderListView *const m_windowListView;
    //! Made while the folder tree's current row opens folders; cut during in-place renames.
    QMetaObject::Connection m_folderChanges;
    //! The rows of the last drag in either explorer view, until a drop uses them.
    QList<QTreeWidgetItem *> m_draggedItems;
};

#endif // FOLDERCOMMANDS_H
