#ifndef FOLDER_H
#define FOLDER_H

#include <QList>
#include <QObject>
#include <QString>

class MyWidget;

/**
 * \brief A folder of the main window's tree of project windows.
 *
 * It lists its windows without owning them and owns its subfolders as object children, so
 * its parent folder is its object parent. Scripts find worksheets through it by folder path.
 */
class Folder : public QObject
{
    Q_OBJECT

public:
    //! A root folder when \a parent is null.
    Folder(Folder *parent, const QString &name);

    Folder *parentFolder() const;
    //! The topmost ancestor; the folder itself at the root.
    Folder *rootFolder();
    QList<Folder *> folders() const;

    QList<MyWidget *> windowsList() const;
    //! Appends \a window and makes this its folder.
    void addWindow(MyWidget *window);
    //! Forgets \a window, clears its folder and, if it was the active one, the active window.
    void removeWindow(MyWidget *window);
    MyWidget *activeWindow() const;
    void setActiveWindow(MyWidget *window);

    //! The first window here (then, with \a recursive, below, depth first) inheriting
    //! \a cls and named exactly \a name; null if none.
    MyWidget *window(const QString &name, const char *cls = "MyWidget", bool recursive = false) const;
    //! The first child folder whose name starts with \a s (\a partialMatch), equals it
    //! (\a caseSensitive) or equals it ignoring case; null if none.
    Folder *findSubfolder(const QString &s, bool caseSensitive = true, bool partialMatch = false) const;

private:
    static bool matches(const QString &text, const QString &s, bool caseSensitive, bool partialMatch);

    QList<MyWidget *> m_windows;
    MyWidget *m_activeWindow = nullptr;
};

#endif // FOLDER_H
