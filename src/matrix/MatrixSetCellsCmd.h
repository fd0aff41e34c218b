#ifndef MATRIXSETCELLSCMD_H
#define MATRIXSETCELLSCMD_H

#include "matrix/MatrixBackupCmd.h"

/**
 * \brief Writes a rectangular block of matrix cells as one step; undo writes the old block.
 *
 * Fills, formulas, pastes and inverses use it, so a change of any size costs one command and
 * one kept block, and whole columns pass in and out without being copied.
 */
class MatrixSetCellsCmd : public MatrixBackupCmd
{
public:
    MatrixSetCellsCmd(future::Matrix::Private *d, int firstRow, int firstColumn,
                      const future::Matrix::Private::Block &columns,
                      QUndoCommand *parent = nullptr);

protected:
    Range keptRange() const override;
    void change() override;

private:
    int m_firstRow;
    int m_firstColumn;
    future::Matrix::Private::Block m_columns;
};

#endif // MATRIXSETCELLSCMD_H
