/*
 * Makes the explorer rows for folders, marked by one item type. Both constructors share init(),
 * which names the row after its folder and shows it open and selected; they differ in the parent
 * they attach to and in drag and drop.
 */
#include "project/FolderListItem.h"

#include "widgets/Folder.h"
#include "widgets/IconLoader.h"

#include <QTreeWidget>

FolderListItem::FolderListItem(QTreeWidget *view, Folder *folder)
    : QTreeWidgetItem(view, FolderType), m_folder(folder)
{
    init();
    setFlags(flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
}

FolderListItem::FolderListItem(FolderListItem *parent, Folder *folder)
    : QTreeWidgetItem(parent, FolderType), m_folder(folder)
{
    init();
    // The flags are cleared explicitly because a QTreeWidgetItem has both drag and drop enabled by
    // default.
    setFlags(flags() & ~(Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled));
}

void FolderListItem::init()
{
    setText(0, m_folder->objectName());
    // Expanding needs the row in its view, which the base constructor has done.
    setExpanded(true);
    setActive(true);
}

Folder *FolderListItem::folder() const
{
    return m_folder;
}

int FolderListItem::rtti() const
{
    return type();
}

void FolderListItem::setActive(bool active)
{
    const QIcon icon =
        IconLoader::load(active ? QStringLiteral("folder-open") : QStringLiteral("folder-closed"),
                         IconLoader::Common);
    setIcon(0, QIcon(icon.pixmap(16, 16)));
    setSelected(active);
}

bool FolderListItem::isChildOf(const FolderListItem *src) const
{
    // The walk starts at the parent, so a row passed as its own src gives false.
    for (const QTreeWidgetItem *up = parent(); up; up = up->parent()) {
        if (up == src)
            return true;
    }
    return false;
}
