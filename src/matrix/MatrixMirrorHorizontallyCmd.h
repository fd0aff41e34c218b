/*
 * Has mirrorHorizontally() run for redo and undo alike, as a second mirroring gives the first
 * order back, and adds the undo text.
 */
#ifndef MATRIXMIRRORHORIZONTALLYCMD_H
#define MATRIXMIRRORHORIZONTALLYCMD_H

#include "matrix/MatrixRearrangeCmd.h"

#include <QObject>

class MatrixMirrorHorizontallyCmd
    : public MatrixRearrangeCmd<&future::Matrix::Private::mirrorHorizontally>
{
public:
    explicit MatrixMirrorHorizontallyCmd(future::Matrix::Private *d, QUndoCommand *parent = nullptr)
        : MatrixRearrangeCmd(d, parent)
    {
        setText(QObject::tr("%1: mirror horizontally").arg(d->owner()->name()));
    }
};

#endif // MATRIXMIRRORHORIZONTALLYCMD_H
