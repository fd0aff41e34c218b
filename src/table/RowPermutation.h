#ifndef ROWPERMUTATION_H
#define ROWPERMUTATION_H

#include <QVector>

#include <utility>

class Column;

/**
 * \brief A new order of the rows of worksheet columns: row k of a column put in this order is
 * row at(k) of the column as it was.
 *
 * It is made by sorting the rows of a key column and applied to one or more columns, each of
 * which then receives its reordered cells in one undo step and its reordered masks in another,
 * so that a sort of millions of rows costs a few block copies per column.
 */
class RowPermutation
{
public:
    /**
     * The rows 0 .. key.rowCount() - 1 in the order of their cells, by a stable sort: rows
     * of equal keys keep their order in either direction. Numbers put NaN last in either
     * direction; texts compare by UTF-16 code units.
     */
    static RowPermutation sortingBy(const Column &key, bool ascending);

    int size() const { return m_rows.size(); }
    int at(int k) const { return m_rows.at(k); }

    //! Puts rows at(0) .. at(size() - 1) of \a column, with their validity and masks, into
    //! rows 0 .. size() - 1; rows below stay. A row beyond the column's data arrives empty.
    void applyTo(Column *column) const;

private:
    explicit RowPermutation(QVector<int> rows) : m_rows(std::move(rows)) { }

    QVector<int> m_rows;
};

#endif // ROWPERMUTATION_H
