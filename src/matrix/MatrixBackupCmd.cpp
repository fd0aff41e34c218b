/*
 * Runs the shared redo and undo sequence: the cells must be read before change() touches them, and
 * reinsert() must restore the matrix's size before setBlock() writes them back.
 */
#include "matrix/MatrixBackupCmd.h"

MatrixBackupCmd::MatrixBackupCmd(future::Matrix::Private *d, QUndoCommand *parent)
    : QUndoCommand(parent), m_d(d)
{ }

void MatrixBackupCmd::redo()
{
    if (!m_isKept) {
        m_range = keptRange();
        m_kept =
            m_d->block(m_range.firstRow, m_range.firstColumn, m_range.lastRow, m_range.lastColumn);
        m_isKept = true;
    }
    change();
}

void MatrixBackupCmd::undo()
{
    reinsert();
    m_d->setBlock(m_range.firstRow, m_range.firstColumn, m_kept);
}

void MatrixBackupCmd::reinsert()
{ }
