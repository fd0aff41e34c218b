#ifndef MATRIXREARRANGECMD_H
#define MATRIXREARRANGECMD_H

#include "matrix/future_MatrixPrivate.h"

#include <QUndoCommand>

/**
 * \brief Rearranges the cells of a matrix in a way that doing it again undoes.
 *
 * Transposing and mirroring are their own inverses, so the command keeps nothing.
 */
template <void (future::Matrix::Private::*Rearrange)()>
class MatrixRearrangeCmd : public QUndoCommand
{
public:
    void redo() override { (m_d->*Rearrange)(); }
    void undo() override { redo(); }

protected:
    MatrixRearrangeCmd(future::Matrix::Private *d, QUndoCommand *parent)
        : QUndoCommand(parent), m_d(d)
    { }

private:
    future::Matrix::Private *m_d;
};

#endif // MATRIXREARRANGECMD_H
