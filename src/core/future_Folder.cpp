#include "core/future_Folder.h"

#include "core/Project.h"

#include <QIcon>

namespace future {

Folder::Folder(const QString &name) : AbstractAspect(name)
{
}

QIcon Folder::icon() const
{
    QIcon result;
    result.addFile(QStringLiteral(":/folder_closed.xpm"), QSize(), QIcon::Normal, QIcon::Off);
    result.addFile(QStringLiteral(":/folder_open.xpm"), QSize(), QIcon::Normal, QIcon::On);
    return result;
}

QMenu *Folder::createContextMenu() const
{
    const Project *owner = project();
    return owner ? owner->createFolderContextMenu(this) : nullptr;
}

} // namespace future
