#ifndef MATRIXINSERTCMD_H
#define MATRIXINSERTCMD_H

#include "matrix/future_MatrixPrivate.h"

#include <QUndoCommand>

/**
 * \brief Inserts empty columns or rows of a matrix; undo removes them again.
 *
 * The inserted cells are all 0, so there is nothing to keep.
 */
template <void (future::Matrix::Private::*Insert)(int, int),
          void (future::Matrix::Private::*Remove)(int, int)>
class MatrixInsertCmd : public QUndoCommand
{
public:
    void redo() override { (m_d->*Insert)(m_before, m_count); }
    void undo() override { (m_d->*Remove)(m_before, m_count); }

protected:
    MatrixInsertCmd(future::Matrix::Private *d, int before, int count, QUndoCommand *parent)
        : QUndoCommand(parent), m_d(d), m_before(before), m_count(count)
    { }

private:
    future::Matrix::Private *m_d;
    int m_before;
    int m_count;
};

#endif // MATRIXINSERTCMD_H
