#ifndef FOLDERWITHROW_H
#define FOLDERWITHROW_H

#include "project/FolderListItem.h"
#include "widgets/Folder.h"

#include <QString>

// A folder below \a parent with its row below the parent's in the explorer's folder tree, as
// the folder commands make it.
inline Folder *folderWithRow(Folder *parent, const QString &name)
{
    auto *folder = new Folder(parent, name);
    folder->setFolderListItem(new FolderListItem(parent->folderListItem(), folder));
    return folder;
}

#endif // FOLDERWITHROW_H
