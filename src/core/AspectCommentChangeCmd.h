/*
 * Makes a change of an aspect's comment undoable by binding the swap command to that field's
 * getter and setter.
 */
#ifndef ASPECTCOMMENTCHANGECMD_H
#define ASPECTCOMMENTCHANGECMD_H

#include "core/AspectFieldSwapCmd.h"

#include <QObject>

//! Changes an aspect's comment.
class AspectCommentChangeCmd : public AspectFieldSwapCmd<QString, &AbstractAspect::Private::comment,
                                                         &AbstractAspect::Private::setComment>
{
public:
    AspectCommentChangeCmd(AbstractAspect::Private *target, const QString &value)
        : AspectFieldSwapCmd(target, value)
    {
        // The text names the aspect as it was called at creation and leaves out the comment
        // itself.
        setText(QObject::tr("%1: change comment").arg(target->name()));
    }
};

#endif // ASPECTCOMMENTCHANGECMD_H
