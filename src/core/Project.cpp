#include "core/Project.h"

#include <QUndoStack>

class Project::Private
{
public:
    QUndoStack undoStack;
    int mdiWindowVisibility = 0;
    QString fileName;
};

Project::Project() : future::Folder(tr("Unnamed")), d(new Private)
{
    d->mdiWindowVisibility = globalSetting(QStringLiteral("default_mdi_window_visibility")).toInt();
}

Project::~Project()
{
    // The stack goes first: commands may hold children that nothing else owns.
    delete d;
}

QUndoStack *Project::undoStack() const
{
    return &d->undoStack;
}

QString Project::path() const
{
    return QString();
}

QMenu *Project::createContextMenu() const
{
    return nullptr;
}

void Project::setMdiWindowVisibility(int visibility)
{
    d->mdiWindowVisibility = visibility;
}

int Project::mdiWindowVisibility() const
{
    return d->mdiWindowVisibility;
}

void Project::setFileName(const QString &fileName)
{
    d->fileName = fileName;
}

QString Project::fileName() const
{
    return d->fileName;
}

QMenu *Project::createFolderContextMenu(const future::Folder *) const
{
    return nullptr;
}
