// The explorer's find dialog and search, which the main window's project search carries out.

#include "app/ApplicationWindow.h"

#include "app/ProjectSearch.h"
#include "widgets/Folder.h"

void ApplicationWindow::showFindDialogue()
{
    m_search->showDialog();
}

QString ApplicationWindow::currentFolderPath() const
{
    return currentFolder()->path();
}

void ApplicationWindow::find(const QString &s, bool windowNames, bool labels, bool folderNames,
                             bool caseSensitive, bool partialMatch, bool subfolders)
{
    m_search->find(s, windowNames, labels, folderNames, caseSensitive, partialMatch, subfolders);
}
