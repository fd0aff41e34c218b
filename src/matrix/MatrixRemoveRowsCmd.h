/*
 * Fixes the removal to rows and adds the undo text; removing 2 rows from index 3 keeps and removes
 * rows 3 and 4.
 */
#ifndef MATRIXREMOVEROWSCMD_H
#define MATRIXREMOVEROWSCMD_H

#include "matrix/MatrixRemoveCmd.h"

#include <QObject>

class MatrixRemoveRowsCmd : public MatrixRemoveCmd<false>
{
public:
    MatrixRemoveRowsCmd(future::Matrix::Private *d, int first, int count,
                        QUndoCommand *parent = nullptr)
        : MatrixRemoveCmd(d, first, count, parent)
    {
        setText(QObject::tr("%1: remove %2 row(s)").arg(d->owner()->name()).arg(count));
    }
};

#endif // MATRIXREMOVEROWSCMD_H
