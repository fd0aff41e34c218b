#ifndef SELECTIONMASK_H
#define SELECTIONMASK_H

#include <QRect>
#include <QVector>

#include <cstddef>
#include <vector>

/**
 * \brief Which cells of a rectangle a selection holds, marked once from its ranges.
 *
 * A walk over many cells asks the mask instead of the selection, so that its cost follows
 * the cells and not the cells times the ranges of the selection.
 */
class SelectionMask
{
public:
    //! \a selected are rectangles of columns (x) by rows (y), which may overlap or reach out
    //! of the rectangle.
    SelectionMask(int firstRow, int firstColumn, int lastRow, int lastColumn,
                  const QVector<QRect> &selected);

    //! Only for cells of the rectangle.
    bool contains(int row, int column) const { return m_cells[offset(row, column)]; }

private:
    std::size_t offset(int row, int column) const
    {
        return std::size_t(row - m_firstRow) * std::size_t(m_width)
               + std::size_t(column - m_firstColumn);
    }

    int m_firstRow;
    int m_firstColumn;
    int m_width;
    std::vector<bool> m_cells;
};

#endif // SELECTIONMASK_H
