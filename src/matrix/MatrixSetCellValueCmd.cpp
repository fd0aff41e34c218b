/*
 * Writes one cell through the private part; redo() has to read the present value before it
 * overwrites the cell, or undo() would only write the new value again.
 */
#include "matrix/MatrixSetCellValueCmd.h"

#include "matrix/future_MatrixPrivate.h"

#include <QObject>

MatrixSetCellValueCmd::MatrixSetCellValueCmd(future::Matrix::Private *d, int row, int column,
                                             double value, QUndoCommand *parent)
    : QUndoCommand(parent), m_d(d), m_row(row), m_column(column), m_value(value)
{
    setText(QObject::tr("%1: set cell value").arg(d->owner()->name()));
}

void MatrixSetCellValueCmd::redo()
{
    m_oldValue = m_d->cell(m_row, m_column);
    m_d->setCell(m_row, m_column, m_value);
}

void MatrixSetCellValueCmd::undo()
{
    m_d->setCell(m_row, m_column, m_oldValue);
}
