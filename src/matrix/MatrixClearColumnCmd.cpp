/*
 * Clears a single column from its first row to its last; the column index is 0-based in the code,
 * while the undo text shows it as column + 1.
 */
#include "matrix/MatrixClearColumnCmd.h"

#include <QObject>

MatrixClearColumnCmd::MatrixClearColumnCmd(future::Matrix::Private *d, int column,
                                           QUndoCommand *parent)
    : MatrixBackupCmd(d, parent), m_column(column)
{
    setText(QObject::tr("%1: clear column %2").arg(d->owner()->name()).arg(column + 1));
}

MatrixBackupCmd::Range MatrixClearColumnCmd::keptRange() const
{
    return {0, m_column, m_d->rowCount() - 1, m_column};
}

void MatrixClearColumnCmd::change()
{
    m_d->clearColumn(m_column);
}
