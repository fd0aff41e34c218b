#ifndef MATRIXSETROWCELLSCMD_H
#define MATRIXSETROWCELLSCMD_H

#include "matrix/MatrixSetCellsCmd.h"

#include <QVector>

//! Writes a run of cells of one matrix row.
class MatrixSetRowCellsCmd : public MatrixSetCellsCmd
{
public:
    MatrixSetRowCellsCmd(future::Matrix::Private *d, int row, int firstColumn, int lastColumn,
                         const QVector<double> &values, QUndoCommand *parent = nullptr);
};

#endif // MATRIXSETROWCELLSCMD_H
