/*
 * Clears the matrix column by column, with a rectangle from the first cell to the last as what the
 * base class keeps for undo.
 */
#include "matrix/MatrixClearCmd.h"

#include <QObject>

MatrixClearCmd::MatrixClearCmd(future::Matrix::Private *d, QUndoCommand *parent)
    : MatrixBackupCmd(d, parent)
{
    setText(QObject::tr("%1: clear").arg(d->owner()->name()));
}

MatrixBackupCmd::Range MatrixClearCmd::keptRange() const
{
    return {0, 0, m_d->rowCount() - 1, m_d->columnCount() - 1};
}

void MatrixClearCmd::change()
{
    for (int column = 0; column < m_d->columnCount(); ++column)
        m_d->clearColumn(column);
}
