/*
 * Binds the insert command to insertColumns() and removeColumns(), so undo takes out the same
 * number of columns at the same place where redo put them; only the undo text is added here.
 */
#ifndef MATRIXINSERTCOLUMNSCMD_H
#define MATRIXINSERTCOLUMNSCMD_H

#include "matrix/MatrixInsertCmd.h"

#include <QObject>

class MatrixInsertColumnsCmd : public MatrixInsertCmd<&future::Matrix::Private::insertColumns,
                                                      &future::Matrix::Private::removeColumns>
{
public:
    MatrixInsertColumnsCmd(future::Matrix::Private *d, int before, int count,
                           QUndoCommand *parent = nullptr)
        : MatrixInsertCmd(d, before, count, parent)
    {
        setText(QObject::tr("%1: insert %2 column(s)").arg(d->owner()->name()).arg(count));
    }
};

#endif // MATRIXINSERTCOLUMNSCMD_H
