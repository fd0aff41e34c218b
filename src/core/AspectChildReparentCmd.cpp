/*
 * Moves a child between two parents' lists; the child is back in a list after each step, so the
 * command never has to delete it.
 */
#include "core/AspectChildReparentCmd.h"

#include "core/AbstractAspectPrivate.h"

#include <QObject>

AspectChildReparentCmd::AspectChildReparentCmd(AbstractAspect::Private *target,
                                               AbstractAspect::Private *newParent,
                                               AbstractAspect *child, int newIndex)
    : m_target(target), m_newParent(newParent), m_child(child), m_newIndex(newIndex)
{
    setText(
        QObject::tr("%1: move %2 to %3.").arg(target->name(), child->name(), newParent->name()));
}

void AspectChildReparentCmd::redo()
{
    // The old index is learnt from the removal, so undo depends on redo having run first.
    m_index = m_target->removeChild(m_child);
    m_newParent->insertChild(m_newIndex, m_child);
}

void AspectChildReparentCmd::undo()
{
    m_newParent->removeChild(m_child);
    m_target->insertChild(m_index, m_child);
}
