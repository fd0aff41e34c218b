#ifndef MATRIXBACKUPCMD_H
#define MATRIXBACKUPCMD_H

#include "matrix/future_MatrixPrivate.h"

#include <QUndoCommand>

/**
 * \brief Base of the matrix commands that overwrite or remove a rectangle of cells.
 *
 * The first redo keeps the rectangle before the change; later redos reuse it, since the stack
 * redoes a command only after undoing it. Undo puts back any rows or columns the change took
 * away and writes the kept cells back as one block, so the matrix is exactly as before.
 */
class MatrixBackupCmd : public QUndoCommand
{
public:
    void redo() final;
    void undo() final;

protected:
    struct Range {
        int firstRow;
        int firstColumn;
        int lastRow;
        int lastColumn;
    };

    MatrixBackupCmd(future::Matrix::Private *d, QUndoCommand *parent);

    //! The cells that change() overwrites or removes, read from the matrix as it is now.
    virtual Range keptRange() const = 0;
    virtual void change() = 0;
    //! Brings back the rows or columns that change() removed; nothing by default.
    virtual void reinsert();

    future::Matrix::Private *m_d;

private:
    Range m_range{};
    future::Matrix::Private::Block m_kept;
    bool m_isKept = false;
};

#endif // MATRIXBACKUPCMD_H
