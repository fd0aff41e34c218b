/*
 * Writes a block given as a list of columns.
 */
#include "matrix/MatrixSetCellsCmd.h"

#include <QObject>

MatrixSetCellsCmd::MatrixSetCellsCmd(future::Matrix::Private *d, int firstRow, int firstColumn,
                                     const future::Matrix::Private::Block &columns,
                                     QUndoCommand *parent)
    : MatrixBackupCmd(d, parent),
      m_firstRow(firstRow),
      m_firstColumn(firstColumn),
      m_columns(columns)
{
    setText(QObject::tr("%1: set cell values").arg(d->owner()->name()));
}

MatrixBackupCmd::Range MatrixSetCellsCmd::keptRange() const
{
    // The first column's length stands for the height of the block. Three columns of 2 values at
    // row 4, column 1 cover rows 4 to 5 and columns 1 to 3.
    const int height = m_columns.isEmpty() ? 0 : m_columns.first().size();
    return {m_firstRow, m_firstColumn, m_firstRow + height - 1,
            m_firstColumn + m_columns.size() - 1};
}

void MatrixSetCellsCmd::change()
{
    m_d->setBlock(m_firstRow, m_firstColumn, m_columns);
}
