#ifndef MATRIXREMOVECMD_H
#define MATRIXREMOVECMD_H

#include "matrix/MatrixBackupCmd.h"

/**
 * \brief Removes columns or rows of a matrix; undo brings them back with their cells.
 *
 * What is kept is the removed columns whole, or the removed rows across every column.
 */
template <bool OfColumns>
class MatrixRemoveCmd : public MatrixBackupCmd
{
protected:
    MatrixRemoveCmd(future::Matrix::Private *d, int first, int count, QUndoCommand *parent)
        : MatrixBackupCmd(d, parent), m_first(first), m_count(count)
    { }

    Range keptRange() const override
    {
        const int last = m_first + m_count - 1;
        if constexpr (OfColumns)
            return {0, m_first, m_d->rowCount() - 1, last};
        else
            return {m_first, 0, last, m_d->columnCount() - 1};
    }

    void change() override
    {
        if constexpr (OfColumns)
            m_d->removeColumns(m_first, m_count);
        else
            m_d->removeRows(m_first, m_count);
    }

    void reinsert() override
    {
        if constexpr (OfColumns)
            m_d->insertColumns(m_first, m_count);
        else
            m_d->insertRows(m_first, m_count);
    }

private:
    int m_first;
    int m_count;
};

#endif // MATRIXREMOVECMD_H
