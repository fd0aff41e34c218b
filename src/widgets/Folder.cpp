/*
 * Builds a tree of folders on Qt's parent-child object links: parentFolder() and folders() read
 * those links, and the path, counting and search methods walk up or down through them. Windows
 * stay outside the tree, in a plain list of pointers per folder that addWindow() and
 * removeWindow() keep in step with the folder set on the window. Deleting a folder thus deletes
 * its subfolders, while its window list is merely dropped.
 */
#include "widgets/Folder.h"

#include "widgets/MyWidget.h"

#include <QDateTime>
#include <QLocale>

Folder::Folder(Folder *parent, const QString &name)
    : QObject(parent),
      m_birthDate(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat))
{
    setObjectName(name);
}

QString Folder::birthDate() const
{
    return m_birthDate;
}

void Folder::setBirthDate(const QString &date)
{
    m_birthDate = date;
}

QString Folder::modificationDate() const
{
    return m_modificationDate;
}

void Folder::setModificationDate(const QString &date)
{
    m_modificationDate = date;
}

Folder *Folder::parentFolder() const
{
    // The cast gives null for a missing parent and for one that is not a Folder, which is where
    // the walks upwards end.
    return qobject_cast<Folder *>(parent());
}

Folder *Folder::rootFolder()
{
    Folder *root = this;
    while (Folder *up = root->parentFolder())
        root = up;
    return root;
}

QList<Folder *> Folder::folders() const
{
    return findChildren<Folder *>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList Folder::subfolders() const
{
    QStringList names;
    for (const Folder *folder : folders())
        names << folder->objectName();
    return names;
}

QList<Folder *> Folder::foldersBelow() const
{
    QList<Folder *> below;
    for (Folder *folder : folders())
        below << folder << folder->foldersBelow();
    return below;
}

QString Folder::path() const
{
    // Built from the leaf upwards: folder c in b in root a starts as "/c/", becomes "/b/c/" and
    // ends as "/a/b/c/".
    QString path = QLatin1Char('/') + objectName() + QLatin1Char('/');
    for (const Folder *up = parentFolder(); up; up = up->parentFolder())
        path.prepend(QLatin1Char('/') + up->objectName());
    return path;
}

QList<MyWidget *> Folder::windowsList() const
{
    return m_windows;
}

void Folder::addWindow(MyWidget *window)
{
    if (!window)
        return;
    // The former folder's list is not touched here. In a move, removeWindow() on that folder has
    // to come first, since it would otherwise reset the folder set by this line.
    window->setFolder(this);
    m_windows.append(window);
}

void Folder::removeWindow(MyWidget *window)
{
    if (!window)
        return;
    window->setFolder(nullptr);
    m_windows.removeAll(window);
    if (m_activeWindow == window)
        m_activeWindow = nullptr;
}

int Folder::windowCount(bool recursive) const
{
    int count = m_windows.size();
    if (recursive) {
        for (const Folder *folder : folders())
            count += folder->windowCount(true);
    }
    return count;
}

QList<MyWidget *> Folder::windowsBelow() const
{
    QList<MyWidget *> windows;
    // This folder's own windows are left out, unlike in windowCount(true): with 2 here and 3 in a
    // single child, the list has 3 entries and the count is 5.
    for (const Folder *folder : foldersBelow())
        windows += folder->m_windows;
    return windows;
}

MyWidget *Folder::activeWindow() const
{
    return m_activeWindow;
}

void Folder::setActiveWindow(MyWidget *window)
{
    m_activeWindow = window;
}

FolderListItem *Folder::folderListItem() const
{
    return m_folderListItem;
}

void Folder::setFolderListItem(FolderListItem *item)
{
    m_folderListItem = item;
}

MyWidget *Folder::findWindow(const QString &s, bool windowNames, bool labels, bool caseSensitive,
                             bool partialMatch) const
{
    for (MyWidget *w : m_windows) {
        if ((windowNames && matches(w->name(), s, caseSensitive, partialMatch))
            || (labels && matches(w->windowLabel(), s, caseSensitive, partialMatch)))
            return w;
    }
    return nullptr;
}

MyWidget *Folder::window(const QString &name, const char *cls, bool recursive) const
{
    for (MyWidget *w : m_windows) {
        // inherits() compares class names along the chain of base classes, so windows of classes
        // derived from cls match too.
        if (w->inherits(cls) && w->name() == name)
            return w;
    }
    if (!recursive)
        return nullptr;
    for (const Folder *folder : folders()) {
        if (MyWidget *w = folder->window(name, cls, true))
            return w;
    }
    return nullptr;
}

Folder *Folder::findSubfolder(const QString &s, bool caseSensitive, bool partialMatch) const
{
    for (Folder *folder : folders()) {
        if (matches(folder->objectName(), s, caseSensitive, partialMatch))
            return folder;
    }
    return nullptr;
}

bool Folder::matches(const QString &text, const QString &s, bool caseSensitive, bool partialMatch)
{
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Case sensitivity applies to both forms: "tab" finds "Table1" only with partialMatch on and
    // caseSensitive off.
    return partialMatch ? text.startsWith(s, cs) : text.compare(s, cs) == 0;
}
