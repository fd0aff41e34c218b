/*
 * Has mirrorVertically() run for redo and undo alike, as a second mirroring gives the first order
 * back, and adds the undo text.
 */
#ifndef MATRIXMIRRORVERTICALLYCMD_H
#define MATRIXMIRRORVERTICALLYCMD_H

#include "matrix/MatrixRearrangeCmd.h"

#include <QObject>

class MatrixMirrorVerticallyCmd
    : public MatrixRearrangeCmd<&future::Matrix::Private::mirrorVertically>
{
public:
    explicit MatrixMirrorVerticallyCmd(future::Matrix::Private *d, QUndoCommand *parent = nullptr)
        : MatrixRearrangeCmd(d, parent)
    {
        setText(QObject::tr("%1: mirror vertically").arg(d->owner()->name()));
    }
};

#endif // MATRIXMIRRORVERTICALLYCMD_H
