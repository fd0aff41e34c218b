/*
 * Binds the generic field swap to the caption template and its setter, adding only the undo text.
 */
#ifndef TREEITEMCAPTIONCHANGECMD_H
#define TREEITEMCAPTIONCHANGECMD_H

#include "core/TreeItemFieldSwapCmd.h"

#include <QObject>

//! Changes an aspect's caption template.
class AspectCaptionSpecChangeCmd
    : public TreeItemFieldSwapCmd<QString, &AbstractAspect::Private::captionSpec,
                                &AbstractAspect::Private::setCaptionSpec>
{
public:
    AspectCaptionSpecChangeCmd(AbstractAspect::Private *target, const QString &value)
        : TreeItemFieldSwapCmd(target, value)
    {
        // Filled in at construction, so a later rename leaves this text as it is.
        setText(QObject::tr("%1: change caption").arg(target->name()));
    }
};

#endif // TREEITEMCAPTIONCHANGECMD_H
