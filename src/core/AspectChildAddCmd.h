#ifndef ASPECTCHILDADDCMD_H
#define ASPECTCHILDADDCMD_H

#include "core/AspectChildRemoveCmd.h"

//! Puts a child into its parent's list at an index; the inverse of AspectChildRemoveCmd.
class AspectChildAddCmd : public AspectChildRemoveCmd
{
public:
    AspectChildAddCmd(AbstractAspect::Private *target, AbstractAspect *child, int index);

    void redo() override;
    void undo() override;
};

#endif // ASPECTCHILDADDCMD_H
