/*
 * Looks for a text among the windows and folders of the project and stops at the first match.
 * Windows in the current folder and then in the later ones are tried before folder names, so a
 * window match far down the tree wins over a folder match close by.
 */
#include "app/ProjectSearch.h"

#include "app/ApplicationWindow.h"
#include "dialogs/FindDialog.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "widgets/Folder.h"
#include "widgets/MessageBoxHook.h"

#include <QTreeWidgetItemIterator>

namespace {

//! The folders after \a folder in the folder tree \a view, each before its subfolders, collapsed
//! ones too: from its first subfolder to the tree's last folder. None when \a folder has no
//! subfolders.
QList<Folder *> foldersAfter(QTreeWidget *view, const Folder *folder)
{
    QList<Folder *> after;
    QTreeWidgetItem *item = folder->folderListItem();
    // The iterator below walks the tree that owns the item, so an item of another view is turned
    // away.
    if (!item || item->treeWidget() != view || item->childCount() == 0)
        return after;
    QTreeWidgetItemIterator it(item);
    // The walk skips the folder itself and runs on past its subtree: with A holding B and C, C
    // holding D, and E after A, starting at C gives D and E, but B gives none.
    for (++it; *it; ++it) {
        if ((*it)->type() == FolderListItem::FolderType)
            after << static_cast<FolderListItem *>(*it)->folder();
    }
    return after;
}

} // namespace

ProjectSearch::ProjectSearch(ApplicationWindow *main) : m_main(main)
{ }

void ProjectSearch::showDialog()
{
    auto *dialog = new FindDialog(m_main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

void ProjectSearch::find(const QString &s, bool windowNames, bool labels, bool folderNames,
                         bool caseSensitive, bool partialMatch, bool subfolders)
{
    if (s.isEmpty())
        return;
    Folder *start = m_main->currentFolder();
    const QList<Folder *> later =
        subfolders ? foldersAfter(m_main->folderView(), start) : QList<Folder *>();

    if (windowNames || labels) {
        if (MyWidget *window =
                start->findWindow(s, windowNames, labels, caseSensitive, partialMatch)) {
            m_main->activateWindow(window);
            return;
        }
        for (Folder *folder : later) {
            if (MyWidget *window =
                    folder->findWindow(s, windowNames, labels, caseSensitive, partialMatch)) {
                // The folder tree's current row opens the folder.
                m_main->folderView()->setCurrentItem(folder->folderListItem());
                m_main->activateWindow(window);
                return;
            }
        }
    }
    if (folderNames) {
        // Without subfolders the later list is empty and the current folder alone is asked.
        for (const Folder *folder : QList<Folder *>{start} + later) {
            if (Folder *found = folder->findSubfolder(s, caseSensitive, partialMatch)) {
                m_main->folderView()->setCurrentItem(found->folderListItem());
                return;
            }
        }
    }
    // Also reached when neither names, labels nor folders were asked for, since both passes are
    // then skipped.
    MessageBoxHook::show(QMessageBox::Warning, m_main, ApplicationWindow::tr("No match found"),
                         ApplicationWindow::tr("Sorry, no match found for string: '%1'").arg(s));
}
