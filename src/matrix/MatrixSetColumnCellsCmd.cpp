/*
 * Turns a run of values into a block one column wide for the base class.
 */
#include "matrix/MatrixSetColumnCellsCmd.h"

namespace {

QVector<double> fitted(const QVector<double> &values, int length)
{
    if (values.size() == length)
        return values;
    // mid() stops where the values end and resize() fills up with 0, so 2 values for a length of 4
    // gain two zeros.
    QVector<double> run = values.mid(0, length);
    run.resize(length);
    return run;
}

} // namespace

MatrixSetColumnCellsCmd::MatrixSetColumnCellsCmd(future::Matrix::Private *d, int column,
                                                 int firstRow, int lastRow,
                                                 const QVector<double> &values,
                                                 QUndoCommand *parent)
    : MatrixSetCellsCmd(d, firstRow, column, {fitted(values, lastRow - firstRow + 1)}, parent)
{ }
