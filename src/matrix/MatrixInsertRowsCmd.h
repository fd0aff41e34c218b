/*
 * Binds the insert command to insertRows() and removeRows(), so undo takes out the same number of
 * rows at the same place where redo put them, and adds the undo text.
 */
#ifndef MATRIXINSERTROWSCMD_H
#define MATRIXINSERTROWSCMD_H

#include "matrix/MatrixInsertCmd.h"

#include <QObject>

class MatrixInsertRowsCmd : public MatrixInsertCmd<&future::Matrix::Private::insertRows,
                                                   &future::Matrix::Private::removeRows>
{
public:
    MatrixInsertRowsCmd(future::Matrix::Private *d, int before, int count,
                        QUndoCommand *parent = nullptr)
        : MatrixInsertCmd(d, before, count, parent)
    {
        setText(QObject::tr("%1: insert %2 row(s)").arg(d->owner()->name()).arg(count));
    }
};

#endif // MATRIXINSERTROWSCMD_H
