#include "core/AspectChildRemoveCmd.h"

#include "core/AbstractAspectPrivate.h"

#include <QObject>

AspectChildRemoveCmd::AspectChildRemoveCmd(AbstractAspect::Private *target, AbstractAspect *child,
                                           bool detach)
    : m_target(target), m_child(child), m_detach(detach)
{
    // The text names the step in an undo history; outside one it would be made for nothing.
    if (target->owner()->undoStack())
        setText(QObject::tr("%1: remove %2").arg(target->name(), child->name()));
}

AspectChildRemoveCmd::~AspectChildRemoveCmd()
{
    if (m_removed && !m_detach)
        delete m_child;
}

void AspectChildRemoveCmd::redo()
{
    m_index = m_target->removeChild(m_child);
    m_removed = true;
}

void AspectChildRemoveCmd::undo()
{
    m_target->insertChild(m_index, m_child);
    m_removed = false;
}
