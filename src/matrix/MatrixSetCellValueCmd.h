#ifndef MATRIXSETCELLVALUECMD_H
#define MATRIXSETCELLVALUECMD_H

#include "matrix/future_Matrix.h"

#include <QUndoCommand>

//! Writes one matrix cell; the old value is read again on every redo.
class MatrixSetCellValueCmd : public QUndoCommand
{
public:
    MatrixSetCellValueCmd(future::Matrix::Private *d, int row, int column, double value,
                          QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;

private:
    future::Matrix::Private *m_d;
    int m_row;
    int m_column;
    double m_value;
    double m_oldValue = 0.0;
};

#endif // MATRIXSETCELLVALUECMD_H
