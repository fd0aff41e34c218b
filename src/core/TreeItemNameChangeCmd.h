/*
 * Hooks the name field and its setter into the generic swap command.
 */
#ifndef TREEITEMNAMECHANGECMD_H
#define TREEITEMNAMECHANGECMD_H

#include "core/TreeItemFieldSwapCmd.h"

#include <QObject>

//! Renames an aspect to the name that AbstractAspect::setName decided on.
class AspectNameChangeCmd
    : public TreeItemFieldSwapCmd<QString, &AbstractAspect::Private::name,
                                &AbstractAspect::Private::setName>
{
public:
    AspectNameChangeCmd(AbstractAspect::Private *target, const QString &value)
        : TreeItemFieldSwapCmd(target, value)
    {
        // One arg() call fills both places, so a "%2" inside the current name is not itself
        // replaced.
        setText(QObject::tr("%1: rename to %2").arg(target->name(), value));
    }
};

#endif // TREEITEMNAMECHANGECMD_H
