#ifndef ASPECTFIELDSWAPCMD_H
#define ASPECTFIELDSWAPCMD_H

#include "core/AbstractAspectPrivate.h"

#include <QUndoCommand>

/**
 * \brief An undo command that swaps one field of an aspect's record with a kept value.
 *
 * Redo and undo are the same swap, so the command always holds the value that is not in
 * the record. The renaming, comment, caption and creation time commands are made from it.
 */
template <typename T, T (AbstractAspect::Private::*Getter)() const,
          void (AbstractAspect::Private::*Setter)(const T &)>
class AspectFieldSwapCmd : public QUndoCommand
{
public:
    AspectFieldSwapCmd(AbstractAspect::Private *target, const T &value)
        : m_target(target), m_value(value)
    {
    }

    void redo() override
    {
        const T old = (m_target->*Getter)();
        (m_target->*Setter)(m_value);
        m_value = old;
    }

    void undo() override { redo(); }

protected:
    AbstractAspect::Private *m_target;
    T m_value;
};

#endif // ASPECTFIELDSWAPCMD_H
