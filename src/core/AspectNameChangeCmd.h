/*
 * Makes a rename undoable by swapping the name field, and describes the step only where an undo
 * history can show it.
 */
#ifndef ASPECTNAMECHANGECMD_H
#define ASPECTNAMECHANGECMD_H

#include "core/AspectFieldSwapCmd.h"

#include <QObject>

//! Renames an aspect to the name that AbstractAspect::setName decided on.
class AspectNameChangeCmd : public AspectFieldSwapCmd<QString, &AbstractAspect::Private::name,
                                                      &AbstractAspect::Private::setName>
{
public:
    AspectNameChangeCmd(AbstractAspect::Private *target, const QString &value)
        : AspectFieldSwapCmd(target, value)
    {
        // The name read here is the one before the change: renaming A to B gives "A: rename to B".
        if (target->owner()->undoStack())
            setText(QObject::tr("%1: rename to %2").arg(target->name(), value));
    }
};

#endif // ASPECTNAMECHANGECMD_H
