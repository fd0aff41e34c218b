#include "core/AspectChildAddCmd.h"

#include "core/AbstractAspectPrivate.h"

#include <QObject>

AspectChildAddCmd::AspectChildAddCmd(AbstractAspect::Private *target, AbstractAspect *child,
                                     int index)
    : AspectChildRemoveCmd(target, child)
{
    // The text names the step in an undo history; outside one it would be made for nothing.
    if (target->owner()->undoStack())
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
