/*
 * Has transpose() run for redo and undo alike: a matrix of 2 by 3 becomes 3 by 2 and then 2 by 3
 * again.
 */
#ifndef MATRIXTRANSPOSECMD_H
#define MATRIXTRANSPOSECMD_H

#include "matrix/MatrixRearrangeCmd.h"

#include <QObject>

class MatrixTransposeCmd : public MatrixRearrangeCmd<&future::Matrix::Private::transpose>
{
public:
    explicit MatrixTransposeCmd(future::Matrix::Private *d, QUndoCommand *parent = nullptr)
        : MatrixRearrangeCmd(d, parent)
    {
        setText(QObject::tr("%1: transpose").arg(d->owner()->name()));
    }
};

#endif // MATRIXTRANSPOSECMD_H
