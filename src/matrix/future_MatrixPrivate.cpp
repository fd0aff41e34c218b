/*
 * Carries out the edits on a matrix's cells, sizes and settings and tells the owner's listeners
 * about them. Changes of shape keep the cell vectors, the section sizes and the counts in step,
 * between a signal before and a signal after. Cell writes pass through announceChanged(), which
 * the hold can silence, while the mirrors and transpose() report the whole matrix regardless of
 * it. setBlock() builds on setColumnCells(), and transpose() on the insert and remove operations.
 */
#include "matrix/future_MatrixPrivate.h"

#include <algorithm>
#include <utility>

future::Matrix::Private::Private(Matrix *owner) : m_owner(owner)
{ }

void future::Matrix::Private::announceChanged(int top, int left, int bottom, int right)
{
    if (!m_dataChangeHold)
        emit m_owner->dataChanged(top, left, bottom, right);
}

void future::Matrix::Private::announceAllChanged()
{
    // Signal bounds are inclusive, so a matrix without rows would otherwise announce a bottom row
    // of -1.
    if (m_rowCount > 0 && m_columnCount > 0)
        emit m_owner->dataChanged(0, 0, m_rowCount - 1, m_columnCount - 1);
}

void future::Matrix::Private::setCell(int row, int column, double value)
{
    // Writing detaches the column first if it is shared, so an undo backup of it keeps the old
    // value.
    m_cells[column][row] = value;
    announceChanged(row, column, row, column);
}

QVector<double> future::Matrix::Private::columnCells(int column, int firstRow, int lastRow) const
{
    const QVector<double> &cells = m_cells[column];
    if (firstRow == 0 && lastRow == m_rowCount - 1)
        return cells;
    // Both ends are inclusive: rows 2 to 4 give three cells. This part is a copy, unlike the whole
    // column above.
    return cells.mid(firstRow, lastRow - firstRow + 1);
}

void future::Matrix::Private::setColumnCells(int column, int firstRow, int lastRow,
                                             const QVector<double> &values)
{
    QVector<double> &cells = m_cells[column];
    // Assigning the whole vector shares it with the caller. One that is too short is then filled
    // up with zeros, and one that is too long is cut.
    if (firstRow == 0 && lastRow == m_rowCount - 1) {
        cells = values;
        // resize() detaches even at the same size, which would copy what is shared.
        if (cells.size() != m_rowCount)
            cells.resize(m_rowCount);
        announceChanged(0, column, m_rowCount - 1, column);
        return;
    }
    // Nothing is fitted here, so values must hold at least the number of rows written. Rows 2 to 4
    // take its first three entries.
    std::copy_n(values.constBegin(), lastRow - firstRow + 1, cells.begin() + firstRow);
    announceChanged(firstRow, column, lastRow, column);
}

// A row runs across the column vectors, so its values are gathered one by one and nothing can be
// shared.
QVector<double> future::Matrix::Private::rowCells(int row, int firstColumn, int lastColumn) const
{
    QVector<double> values;
    values.reserve(lastColumn - firstColumn + 1);
    for (int column = firstColumn; column <= lastColumn; ++column)
        values.append(m_cells[column][row]);
    return values;
}

future::Matrix::Private::Block future::Matrix::Private::block(int firstRow, int firstColumn,
                                                              int lastRow, int lastColumn) const
{
    Block columns;
    columns.reserve(lastColumn - firstColumn + 1);
    for (int column = firstColumn; column <= lastColumn; ++column)
        columns.append(columnCells(column, firstRow, lastRow));
    return columns;
}

void future::Matrix::Private::setBlock(int firstRow, int firstColumn, const Block &columns)
{
    if (columns.isEmpty())
        return;
    // The first column sets the height for the whole block, so the others must be as long. Three
    // values from row 2 on end at row 4.
    const int lastRow = firstRow + columns.first().size() - 1;
    // Remembers the hold of the caller, so that a block written inside a larger held change does
    // not end that hold early.
    const bool held = m_dataChangeHold;
    m_dataChangeHold = true;
    for (int i = 0; i < columns.size(); ++i)
        setColumnCells(firstColumn + i, firstRow, lastRow, columns[i]);
    m_dataChangeHold = held;
    // Comes after the hold is restored, or the notice would be swallowed. Empty columns put
    // lastRow before firstRow, and nothing is announced.
    if (lastRow >= firstRow)
        announceChanged(firstRow, firstColumn, lastRow, firstColumn + columns.size() - 1);
}

void future::Matrix::Private::clearColumn(int column)
{
    // A fresh vector instead of overwriting: a column shared with an undo backup is not
    // copied first only to be zeroed.
    m_cells[column] = QVector<double>(m_rowCount, 0.0);
    announceChanged(0, column, m_rowCount - 1, column);
}

// A position equal to the column count appends. The first signal goes out while the old count
// still holds, the second when storage, widths and count agree again.
void future::Matrix::Private::insertColumns(int before, int count)
{
    emit m_owner->columnsAboutToBeInserted(before, count);
    // The new columns share one vector of zeros until they are written.
    m_cells.insert(before, count, QVector<double>(m_rowCount, 0.0));
    m_columnWidths.insert(before, count, DefaultColumnWidth);
    m_columnCount += count;
    emit m_owner->columnsInserted(before, count);
}

void future::Matrix::Private::insertRows(int before, int count)
{
    emit m_owner->rowsAboutToBeInserted(before, count);
    // Without columns this loop does nothing, yet the row count still grows, and columns inserted
    // later take their length from it.
    for (QVector<double> &cells : m_cells)
        cells.insert(before, count, 0.0);
    m_rowHeights.insert(before, count, DefaultRowHeight);
    m_rowCount += count;
    emit m_owner->rowsInserted(before, count);
}

void future::Matrix::Private::removeColumns(int first, int count)
{
    emit m_owner->columnsAboutToBeRemoved(first, count);
    m_cells.remove(first, count);
    m_columnWidths.remove(first, count);
    m_columnCount -= count;
    emit m_owner->columnsRemoved(first, count);
}

void future::Matrix::Private::removeRows(int first, int count)
{
    emit m_owner->rowsAboutToBeRemoved(first, count);
    const int kept = m_rowCount - count;
    for (QVector<double> &cells : m_cells) {
        // Built anew: removing in place would first copy a column that an undo backup or
        // a freshly inserted column shares, only to drop part of it.
        QVector<double> rest(kept);
        // With 10 rows, first 2 and count 3, seven are kept: rows 0 and 1 stay, and rows 5 to 9
        // move to 2 to 6.
        std::copy_n(cells.constBegin(), first, rest.begin());
        std::copy(cells.constBegin() + first + count, cells.constEnd(), rest.begin() + first);
        cells.swap(rest);
    }
    m_rowHeights.remove(first, count);
    m_rowCount = kept;
    emit m_owner->rowsRemoved(first, count);
}

// Fills the new storage completely before changing the shape, since removing rows or columns
// discards cells that are still needed. The listeners hear the ordinary insert and remove signals,
// then one change over everything.
void future::Matrix::Private::transpose()
{
    const int rows = m_rowCount;
    const int columns = m_columnCount;
    Block transposed(rows, QVector<double>(columns));
    QVector<double *> targets(rows);
    // The new columns start out sharing one vector. data() detaches each of them, giving it a
    // buffer of its own; without that, writes through the pointers would overwrite each other.
    for (int row = 0; row < rows; ++row)
        targets[row] = transposed[row].data();

    // Tiles keep both the columns read and the columns written in the cache.
    constexpr int Tile = 64;
    // With 100 columns, the tiles cover 0 to 63 and 64 to 99; std::min cuts the last one short.
    for (int left = 0; left < columns; left += Tile) {
        const int right = std::min(left + Tile, columns);
        for (int top = 0; top < rows; top += Tile) {
            const int bottom = std::min(top + Tile, rows);
            for (int column = left; column < right; ++column) {
                const double *source = m_cells[column].constData();
                for (int row = top; row < bottom; ++row)
                    targets[row][column] = source[row];
            }
        }
    }

    // Shrinking comes first, so the matrix never passes through the padded square.
    if (columns < rows) {
        // Five rows by three columns become 3 by 3, then three rows by five columns. The kept
        // sections retain their sizes, and the new ones get the default.
        removeRows(columns, rows - columns);
        insertColumns(columns, rows - columns);
    } else if (rows < columns) {
        removeColumns(rows, columns - rows);
        insertRows(rows, columns - rows);
    }
    // Until this swap the matrix has its new shape but old contents, so the notice for all cells
    // has to follow it.
    m_cells.swap(transposed);
    announceAllChanged();
}

void future::Matrix::Private::mirrorHorizontally()
{
    // Only the column vectors trade places; no cell is copied, and the column widths stay where
    // they were.
    std::reverse(m_cells.begin(), m_cells.end());
    announceAllChanged();
}

void future::Matrix::Private::mirrorVertically()
{
    // Here the cells themselves move within each column, so shared columns are copied first. Row
    // heights stay in place.
    for (QVector<double> &cells : m_cells)
        std::reverse(cells.begin(), cells.end());
    announceAllChanged();
}

void future::Matrix::Private::setCoordinates(double xStart, double xEnd, double yStart, double yEnd)
{
    // Each coordinate is announced as it is set: one change of all four is heard four times.
    for (const auto &[field, value] : {std::pair{&m_xStart, xStart}, std::pair{&m_xEnd, xEnd},
                                       std::pair{&m_yStart, yStart}, std::pair{&m_yEnd, yEnd}}) {
        *field = value;
        // A listener to the first signal sees the new xStart beside the three old values; only the
        // fourth signal finds them all set.
        emit m_owner->coordinatesChanged();
    }
}

// Stores the text and announces it, even when it is unchanged; no cell is recalculated here.
void future::Matrix::Private::setFormula(const QString &formula)
{
    m_formula = formula;
    emit m_owner->formulaChanged();
}

// Shares its signal with setDisplayedDigits(), so changing both format and digits is heard twice.
void future::Matrix::Private::setNumericFormat(const char &format)
{
    m_numericFormat = format;
    emit m_owner->formatChanged();
}

void future::Matrix::Private::setDisplayedDigits(const int &digits)
{
    m_displayedDigits = digits;
    emit m_owner->formatChanged();
}

// Emits no signal, unlike the setters above, so a view does not learn of the new sizes from here.
void future::Matrix::Private::copySectionSizes(const Private &other)
{
    m_rowHeights = other.m_rowHeights;
    m_columnWidths = other.m_columnWidths;
}
