/*
 * Marks the cells of one rectangle that a selection covers, row after row in a single flat run;
 * where ranges overlap, a cell is simply marked again.
 */
#include "matrix/SelectionMask.h"

#include <algorithm>

SelectionMask::SelectionMask(int firstRow, int firstColumn, int lastRow, int lastColumn,
                             const QVector<QRect> &selected)
    : m_firstRow(firstRow),
      m_firstColumn(firstColumn),
      m_width(lastColumn - firstColumn + 1),
      m_cells(std::size_t(lastRow - firstRow + 1) * std::size_t(m_width), false)
{
    const QRect bounds(QPoint(firstColumn, firstRow), QPoint(lastColumn, lastRow));
    for (const QRect &rect : selected) {
        // A range wholly outside gives an empty intersection with bottom above top, so the loop
        // runs zero times.
        const QRect inside = rect.intersected(bounds);
        for (int row = inside.top(); row <= inside.bottom(); ++row) {
            const auto line = m_cells.begin() + std::ptrdiff_t(offset(row, inside.left()));
            std::fill(line, line + inside.width(), true);
        }
    }
}
