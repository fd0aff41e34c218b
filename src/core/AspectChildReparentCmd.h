#ifndef ASPECTCHILDREPARENTCMD_H
#define ASPECTCHILDREPARENTCMD_H

#include "core/AbstractAspect.h"

#include <QUndoCommand>

//! Moves a child from one parent to another; undo puts it back at its old index.
class AspectChildReparentCmd : public QUndoCommand
{
public:
    AspectChildReparentCmd(AbstractAspect::Private *target, AbstractAspect::Private *newParent,
                           AbstractAspect *child, int newIndex);

    void redo() override;
    void undo() override;

private:
    AbstractAspect::Private *m_target;
    AbstractAspect::Private *m_newParent;
    AbstractAspect *m_child;
    int m_index = -1;
    int m_newIndex;
};

#endif // ASPECTCHILDREPARENTCMD_H
