/*
 * Holds one node of a folder tree, using the QObject parent chain for the hierarchy and a plain
 * list for the windows. Subfolders are collected afresh from the object children on each call, and
 * searches compare the current names, so no index needs updating after a change.
 */
#include "project/Folder.h"

#include "widgets/MyWidget.h"

Folder::Folder(Folder *parent, const QString &name) : QObject(parent)
{
    setObjectName(name);
}

Folder *Folder::parentFolder() const
{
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

QList<MyWidget *> Folder::windowsList() const
{
    return m_windows;
}

void Folder::addWindow(MyWidget *window)
{
    if (!window)
        return;
    // To move a window, call removeWindow() on its old folder first; called afterwards, it would
    // reset the folder set here to null.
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

MyWidget *Folder::activeWindow() const
{
    return m_activeWindow;
}

void Folder::setActiveWindow(MyWidget *window)
{
    m_activeWindow = window;
}

MyWidget *Folder::window(const QString &name, const char *cls, bool recursive) const
{
    for (MyWidget *w : m_windows) {
        if (w->inherits(cls) && w->name() == name)
            return w;
    }
    if (!recursive)
        return nullptr;
    // Windows of this folder win over those below, and each subfolder is searched to its full
    // depth before the next one.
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
    // With partialMatch, "Fol" finds "Folder1"; without it, only the whole name matches.
    return partialMatch ? text.startsWith(s, cs) : text.compare(s, cs) == 0;
}
