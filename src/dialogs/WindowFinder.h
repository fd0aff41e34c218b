#ifndef WINDOWFINDER_H
#define WINDOWFINDER_H

#include <QString>

/**
 * \brief What searches the project for windows and folders by name: the find dialog hands
 * each search to its parent (the main window) through this interface.
 */
class WindowFinder
{
public:
    virtual ~WindowFinder() = default;

    //! The path of the folder a search starts in, as "/root/.../name/".
    virtual QString currentFolderPath() const = 0;
    //! Looks for \a s among window names (\a windowNames), window labels (\a labels) and
    //! folder names (\a folderNames), from the current folder on, and into the folders after
    //! it with \a subfolders; brings the first match to the front, or says that none was found.
    virtual void find(const QString &s, bool windowNames, bool labels, bool folderNames,
                      bool caseSensitive, bool partialMatch, bool subfolders) = 0;
};

#endif // WINDOWFINDER_H
