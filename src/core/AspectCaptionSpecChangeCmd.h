/*
 * Makes a change of the caption template undoable by binding the swap command to that field's
 * getter and setter.
 */
#ifndef ASPECTCAPTIONSPECCHANGECMD_H
#define ASPECTCAPTIONSPECCHANGECMD_H

#include "core/AspectFieldSwapCmd.h"

#include <QObject>

//! Changes an aspect's caption template.
class AspectCaptionSpecChangeCmd
    : public AspectFieldSwapCmd<QString, &AbstractAspect::Private::captionSpec,
                                &AbstractAspect::Private::setCaptionSpec>
{
public:
    AspectCaptionSpecChangeCmd(AbstractAspect::Private *target, const QString &value)
        : AspectFieldSwapCmd(target, value)
    {
        // Built once, so it keeps the name the aspect had when the command was made.
        setText(QObject::tr("%1: change caption").arg(target->name()));
    }
};

#endif // ASPECTCAPTIONSPECCHANGECMD_H
