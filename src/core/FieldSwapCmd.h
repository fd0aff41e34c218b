#ifndef FIELDSWAPCMD_H
#define FIELDSWAPCMD_H

#include <QUndoCommand>

/**
 * \brief An undo command that swaps one field of a target object with a kept value.
 *
 * Redo and undo are the same swap, so the command always holds the value that is not in
 * the target. The setter does whatever announcing the change needs.
 */
template <typename Target, typename T, T (Target::*Getter)() const,
          void (Target::*Setter)(const T &)>
class FieldSwapCmd : public QUndoCommand
{
public:
    FieldSwapCmd(Target *target, const T &value) : m_target(target), m_value(value) { }

    void redo() override
    {
        const T old = (m_target->*Getter)();
        (m_target->*Setter)(m_value);
        m_value = old;
    }

    void undo() override { redo(); }

protected:
    Target *m_target;
    T m_value;
};

#endif // FIELDSWAPCMD_H
