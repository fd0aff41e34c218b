#ifndef TREEITEMCHILDMOVECMD_H
#define TREEITEMCHILDMOVECMD_H

#include "core/AbstractTreeItem.h"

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

#endif // TREEITEMCHILDMOVECMD_H
