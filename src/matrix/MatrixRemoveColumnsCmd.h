/*
 * Fixes the removal to columns and adds the undo text; removing 2 columns from index 3 keeps and
 * removes columns 3 and 4.
 */
#ifndef MATRIXREMOVECOLUMNSCMD_H
#define MATRIXREMOVECOLUMNSCMD_H

#include "matrix/MatrixRemoveCmd.h"

#include <QObject>

class MatrixRemoveColumnsCmd : public MatrixRemoveCmd<true>
{
public:
    MatrixRemoveColumnsCmd(future::Matrix::Private *d, int first, int count,
                           QUndoCommand *parent = nullptr)
        : MatrixRemoveCmd(d, first, count, parent)
    {
        setText(QObject::tr("%1: remove %2 column(s)").arg(d->owner()->name()).arg(count));
    }
};

#endif // MATRIXREMOVECOLUMNSCMD_H
