#ifndef PROJECTSEARCH_H
#define PROJECTSEARCH_H

#include <QString>

class ApplicationWindow;

/**
 * \brief The main window's search of the project for a window by name or label, or for a
 * folder by name: in the current folder, then, when asked, in the folders after it in the
 * folder tree.
 *
 * What it finds becomes the active window or the current folder; when nothing matches the user
 * is told.
 */
class ProjectSearch
{
public:
    //! Searches the folders of \a main and shows what it finds there.
    explicit ProjectSearch(ApplicationWindow *main);

    //! Runs the find dialog modally.
    void showDialog();
    //! The first window whose name or label (as \a windowNames and \a labels ask) matches
    //! \a text, else the first folder whose name does (with \a folderNames); \a subfolders
    //! searches the folders after the current one too. Nothing for an empty \a text.
    void find(const QString &text, bool windowNames, bool labels, bool folderNames,
              bool caseSensitive, bool partialMatch, bool subfolders);

private:
    ApplicationWindow *m_main;
};

#endif // PROJECTSEARCH_H
