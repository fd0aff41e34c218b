#ifndef MATRIXCLEARCOLUMNCMD_H
#define MATRIXCLEARCOLUMNCMD_H

#include "matrix/MatrixBackupCmd.h"

//! Sets every cell of one matrix column to 0; undo writes the old cells back.
class MatrixClearColumnCmd : public MatrixBackupCmd
{
public:
    MatrixClearColumnCmd(future::Matrix::Private *d, int column, QUndoCommand *parent = nullptr);

protected:
    Range keptRange() const override;
    void change() override;

private:
    int m_column;
};

#endif // MATRIXCLEARCOLUMNCMD_H
