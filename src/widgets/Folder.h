#ifndef FOLDER_H
#define FOLDER_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class FolderListItem;
class MyWidget;

/**
 * \brief A folder of the main window's tree of project windows.
 *
 * It lists its windows without owning them and owns its subfolders as object children, so
 * its parent folder is its object parent. Scripts find worksheets through it by folder path;
 * the explorer shows it through its folder item, which it knows but does not own.
 */
class Folder : public QObject
{
    Q_OBJECT

public:
    //! A root folder when \a parent is null; born now.
    Folder(Folder *parent, const QString &name);

    QString birthDate() const;
    void setBirthDate(const QString &date);
    //! Empty until a project file or a move sets it.
    QString modificationDate() const;
    void setModificationDate(const QString &date);

    Folder *parentFolder() const;
    //! The topmost ancestor; the folder itself at the root.
    Folder *rootFolder();
    QList<Folder *> folders() const;
    //! The names of folders(), in the same order.
    QStringList subfolders() const;
    //! Every folder below this one, at any depth, each before its own subfolders, siblings in
    //! child order.
    QList<Folder *> foldersBelow() const;
    //! "/root/.../name/", always with a trailing slash.
    QString path() const;

    QList<MyWidget *> windowsList() const;
    //! Appends \a window and makes this its folder.
    void addWindow(MyWidget *window);
    //! Forgets \a window, clears its folder and, if it was the active one, the active window.
    void removeWindow(MyWidget *window);
    //! The windows here; with \a recursive also those of every folder below.
    int windowCount(bool recursive = false) const;
    //! The windows of foldersBelow(), folder by folder, each folder's in its own order.
    QList<MyWidget *> windowsBelow() const;
    MyWidget *activeWindow() const;
    void setActiveWindow(MyWidget *window);

    FolderListItem *folderListItem() const;
    void setFolderListItem(FolderListItem *item);

    //! The first window of this folder whose name (with \a windowNames) or label (with
    //! \a labels) matches \a s under the rules of findSubfolder(); null if none.
    MyWidget *findWindow(const QString &s, bool windowNames, bool labels, bool caseSensitive,
                         bool partialMatch) const;
    //! The first window here (then, with \a recursive, below, depth first) inheriting
    //! \a cls and named exactly \a name; null if none.
    MyWidget *window(const QString &name, const char *cls = "MyWidget",
                     bool recursive = false) const;
    //! The first child folder whose name starts with \a s (\a partialMatch), equals it
    //! (\a caseSensitive) or equals it ignoring case; null if none.
    Folder *findSubfolder(const QString &s, bool caseSensitive = true,
                          bool partialMatch = false) const;

private:
    static bool matches(const QString &text, const QString &s, bool caseSensitive,
                        bool partialMatch);

    QString m_birthDate;
    QString m_modificationDate;
    QList<MyWidget *> m_windows;
    FolderListItem *m_folderListItem = nullptr;
    MyWidget *m_activeWindow = nullptr;
};

#endif // FOLDER_H
