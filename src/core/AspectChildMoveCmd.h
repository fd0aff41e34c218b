#ifndef ASPECTCHILDMOVECMD_H
#define ASPECTCHILDMOVECMD_H

#include "core/AbstractAspect.h"

#include <QUndoCommand>

//! Moves a child to another position among its siblings.
class AspectChildMoveCmd : public QUndoCommand
{
public:
    AspectChildMoveCmd(AbstractAspect::Private *target, int from, int to);

    void redo() override;
    void undo() override;

private:
    AbstractAspect::Private *m_target;
    int m_from;
    int m_to;
};

#endif // ASPECTCHILDMOVECMD_H
