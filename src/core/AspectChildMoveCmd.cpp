/*
 * Moves a child by removing and reinserting it, so undo is the same move with the positions
 * exchanged.
 */
#include "core/AspectChildMoveCmd.h"

#include "core/AbstractAspectPrivate.h"

#include <QObject>

namespace {

// \a to counts after the removal, so it is the final index: moving 0 to 2 turns A B C D into B C A
// D.
void moveChild(AbstractAspect::Private *target, int from, int to)
{
    AbstractAspect *child = target->children().at(from);
    target->removeChild(child);
    target->insertChild(to, child);
}

} // namespace

AspectChildMoveCmd::AspectChildMoveCmd(AbstractAspect::Private *target, int from, int to)
    : m_target(target), m_from(from), m_to(to)
{
    setText(QObject::tr("%1: move child from position %2 to %3.")
                .arg(target->name())
                .arg(from + 1)
                .arg(to + 1));
}

void AspectChildMoveCmd::redo()
{
    moveChild(m_target, m_from, m_to);
}

void AspectChildMoveCmd::undo()
{
    moveChild(m_target, m_to, m_from);
}
