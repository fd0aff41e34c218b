#include "core/AspectChildAddCmd.h"

#include "core/AbstractAspectPrivate.h"

#include <QObject>

AspectChildAddCmd::AspectChildAddCmd(AbstractAspect::Private *target, AbstractAspect *child, int index)
    : AspectChildRemoveCmd(target, child)
{
    setText(QObject::tr("%1: add %2").arg(target->name(), child->name()));
    m_index = index;
}

void AspectChildAddCmd::redo()
{
    AspectChildRemoveCmd::undo();
}

void AspectChildAddCmd::undo()
{
    AspectChildRemoveCmd::redo();
}
