#ifndef ASPECTCHILDREMOVECMD_H
#define ASPECTCHILDREMOVECMD_H

#include "core/AbstractAspect.h"

#include <QUndoCommand>

/**
 * \brief Takes a child out of its parent's list.
 *
 * While the child is out of the tree the command holds the only reference and deletes it
 * when it is destroyed, unless the child was detached for a caller that keeps it.
 */
class AspectChildRemoveCmd : public QUndoCommand
{
public:
    AspectChildRemoveCmd(AbstractAspect::Private *target, AbstractAspect *child,
                         bool detach = false);
    ~AspectChildRemoveCmd() override;

    void redo() override;
    void undo() override;

    AbstractAspect *child() const { return m_child; }

protected:
    AbstractAspect::Private *m_target;
    AbstractAspect *m_child;
    int m_index = -1;
    bool m_removed = false;
    bool m_detach;
};

#endif // ASPECTCHILDREMOVECMD_H
