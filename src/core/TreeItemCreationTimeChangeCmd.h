/*
 * Supplies the generic swap command with the creation time, a QDateTime where its sibling commands
 * pass strings, and with the matching setter.
 */
#ifndef TREEITEMCREATIONTIMECHANGECMD_H
#define TREEITEMCREATIONTIMECHANGECMD_H

#include "core/TreeItemFieldSwapCmd.h"

#include <QObject>

//! Changes an aspect's creation time; emits nothing.
class AspectCreationTimeChangeCmd
    : public TreeItemFieldSwapCmd<QDateTime, &AbstractAspect::Private::creationTime,
                                &AbstractAspect::Private::setCreationTime>
{
public:
    AspectCreationTimeChangeCmd(AbstractAspect::Private *target, const QDateTime &value)
        : TreeItemFieldSwapCmd(target, value)
    {
        // Names the aspect as it is called when the command is made.
        setText(QObject::tr("%1: set creation time").arg(target->name()));
    }
};

#endif // TREEITEMCREATIONTIMECHANGECMD_H
