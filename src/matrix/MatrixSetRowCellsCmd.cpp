/*
 * Turns a run of row values into the list of columns that the base class writes.
 */
#include "matrix/MatrixSetRowCellsCmd.h"

namespace {

//! The run as a block one row high.
future::Matrix::Private::Block rowBlock(const QVector<double> &values, int length)
{
    future::Matrix::Private::Block columns;
    columns.reserve(length);
    // Each value becomes a column of its own: 5, 6, 7 give three columns of one cell each.
    for (int i = 0; i < length; ++i)
        columns.append(QVector<double>{values[i]});
    return columns;
}

} // namespace

MatrixSetRowCellsCmd::MatrixSetRowCellsCmd(future::Matrix::Private *d, int row, int firstColumn,
                                           int lastColumn, const QVector<double> &values,
                                           QUndoCommand *parent)
    : MatrixSetCellsCmd(d, row, firstColumn, rowBlock(values, lastColumn - firstColumn + 1), parent)
{ }
