#ifndef MATRIXSETCOLUMNCELLSCMD_H
#define MATRIXSETCOLUMNCELLSCMD_H

#include "matrix/MatrixSetCellsCmd.h"

#include <QVector>

//! Writes a run of cells of one matrix column; \a values is cut or padded with 0 to the run.
class MatrixSetColumnCellsCmd : public MatrixSetCellsCmd
{
public:
    MatrixSetColumnCellsCmd(future::Matrix::Private *d, int column, int firstRow, int lastRow,
                            const QVector<double> &values, QUndoCommand *parent = nullptr);
};

#endif // MATRIXSETCOLUMNCELLSCMD_H
