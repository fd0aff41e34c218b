/*
 * Ties the shared swap command to the comment field and its setter; the base class holds the
 * value.
 */
#ifndef TREEITEMCOMMENTCHANGECMD_H
#define TREEITEMCOMMENTCHANGECMD_H

#include "core/TreeItemFieldSwapCmd.h"

#include <QObject>

//! Changes an aspect's comment.
class AspectCommentChangeCmd
    : public TreeItemFieldSwapCmd<QString, &AbstractAspect::Private::comment,
                                &AbstractAspect::Private::setComment>
{
public:
    AspectCommentChangeCmd(AbstractAspect::Private *target, const QString &value)
        : TreeItemFieldSwapCmd(target, value)
    {
        // The name is copied into the text here and does not follow later renames.
        setText(QObject::tr("%1: change comment").arg(target->name()));
    }
};

#endif // TREEITEMCOMMENTCHANGECMD_H
