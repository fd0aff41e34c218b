#ifndef COLUMNREPLACECELLSCMD_H
#define COLUMNREPLACECELLSCMD_H

#include "core/column/ColumnPrivate.h"

#include <QUndoCommand>

#include <type_traits>

/**
 * \brief The shape of the commands that write a run of cells of a column as one block.
 *
 * The first redo keeps the cells the run covers, as far as they exist, with the row count
 * and the invalid rows; redo writes the new block again and undo writes back the old one.
 */
template <typename List, void (Column::Private::*Replace)(int, const List &)>
class ColumnReplaceCellsCmd : public QUndoCommand
{
public:
    void redo() override
    {
        if (!m_recorded) {
            m_old = cellsOf(*m_col, m_first, m_new.size());
            m_oldRowCount = m_col->rowCount();
            m_oldInvalid = m_col->invalidRows();
            m_recorded = true;
        }
        (m_col->*Replace)(m_first, m_new);
    }

    void undo() override
    {
        (m_col->*Replace)(m_first, m_old);
        // The row count comes back before the invalid rows, so that views told of the
        // change see the column as it was.
        m_col->resizeTo(m_oldRowCount);
        m_col->replaceData(nullptr, m_oldInvalid);
    }

protected:
    ColumnReplaceCellsCmd(Column::Private *col, int first, const List &cells, const QString &text,
                          QUndoCommand *parent)
        : QUndoCommand(text.arg(col->name(), QString::number(first),
                                QString::number(first + cells.size() - 1)),
                       parent),
          m_col(col),
          m_first(first),
          m_new(cells)
    { }

private:
    using Cell = typename List::value_type;

    // The cells from \a first on, as far as they exist; none when the column holds another type.
    static List cellsOf(const Column::Private &col, int first, int count)
    {
        const auto *cells = std::get_if<QVector<Cell>>(&col.data());
        if (!cells || first >= cells->size())
            return List();
        const QVector<Cell> covered = cells->mid(first, qMin(count, cells->size() - first));
        if constexpr (std::is_same_v<List, QVector<Cell>>)
            return covered;
        else
            return covered.toList();
    }

    Column::Private *m_col;
    int m_first;
    List m_new;
    List m_old;
    bool m_recorded = false;
    int m_oldRowCount = 0;
    RowAttribute<bool> m_oldInvalid;
};

#endif // COLUMNREPLACECELLSCMD_H
