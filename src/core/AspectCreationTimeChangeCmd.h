/*
 * Makes setting the creation time undoable through a setter that just assigns the field, unlike
 * the name and comment commands, whose setters notify.
 */
#ifndef ASPECTCREATIONTIMECHANGECMD_H
#define ASPECTCREATIONTIMECHANGECMD_H

#include "core/AspectFieldSwapCmd.h"

#include <QObject>

//! Changes an aspect's creation time; emits nothing.
class AspectCreationTimeChangeCmd
    : public AspectFieldSwapCmd<QDateTime, &AbstractAspect::Private::creationTime,
                                &AbstractAspect::Private::setCreationTime>
{
public:
    AspectCreationTimeChangeCmd(AbstractAspect::Private *target, const QDateTime &value)
        : AspectFieldSwapCmd(target, value)
    {
        // The name is read once, so a later rename leaves this text as it is.
        setText(QObject::tr("%1: set creation time").arg(target->name()));
    }
};

#endif // ASPECTCREATIONTIMECHANGECMD_H
