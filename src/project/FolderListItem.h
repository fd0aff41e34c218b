#ifndef FOLDERLISTITEM_H
#define FOLDERLISTITEM_H

#include <QTreeWidgetItem>

class Folder;
class QTreeWidget;

/**
 * \brief The row of a folder in the explorer: in the folder tree, or among the windows of
 * the current folder.
 *
 * Its item type tells folder rows from window rows everywhere in the explorer. It refers to
 * its folder without owning it.
 */
class FolderListItem : public QTreeWidgetItem
{
public:
    enum { FolderType = 1001 };

    //! A top-level row, expanded, shown active; it can be dragged and dropped on.
    FolderListItem(QTreeWidget *view, Folder *folder);
    //! A row below \a parent, expanded, shown active; neither dragged nor dropped on.
    FolderListItem(FolderListItem *parent, Folder *folder);

    Folder *folder() const;
    int rtti() const;
    //! Shows the open or the closed folder icon and selects or unselects the row; the row
    //! stays expanded or collapsed as it is.
    void setActive(bool active);
    //! True when \a src is one of this row's ancestors; a row is not its own child.
    bool isChildOf(const FolderListItem *src) const;

private:
    void init();

    Folder *m_folder;
};

#endif // FOLDERLISTITEM_H
