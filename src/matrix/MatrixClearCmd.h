#ifndef MATRIXCLEARCMD_H
#define MATRIXCLEARCMD_H

#include "matrix/MatrixBackupCmd.h"

//! Sets every cell of a matrix to 0; undo writes the old cells back.
class MatrixClearCmd : public MatrixBackupCmd
{
public:
    explicit MatrixClearCmd(future::Matrix::Private *d, QUndoCommand *parent = nullptr);

protected:
    Range keptRange() const override;
    void change() override;
};

#endif // MATRIXCLEARCMD_H
