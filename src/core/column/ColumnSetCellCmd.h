#ifndef COLUMNSETCELLCMD_H
#define COLUMNSETCELLCMD_H

#include "core/column/ColumnPrivate.h"

#include <QUndoCommand>

/**
 * \brief The shape of the commands that write one cell of a column.
 *
 * Every redo records the cell, the row count and the invalid rows before writing, so that
 * undo takes back a write beyond the end exactly: the rows it added and the gap it marked.
 */
template <typename T, typename Arg, T (Column::Private::*Getter)(int) const,
          void (Column::Private::*Setter)(int, Arg)>
class ColumnSetCellCmd : public QUndoCommand
{
public:
    void redo() override
    {
        m_old = (m_col->*Getter)(m_row);
        m_oldRowCount = m_col->rowCount();
        m_oldInvalid = m_col->invalidRows();
        (m_col->*Setter)(m_row, m_new);
    }

    void undo() override
    {
        (m_col->*Setter)(m_row, m_old);
        m_col->resizeTo(m_oldRowCount);
        m_col->replaceData(nullptr, m_oldInvalid);
    }

protected:
    ColumnSetCellCmd(Column::Private *col, int row, const T &value, const QString &text,
                     QUndoCommand *parent)
        : QUndoCommand(text.arg(col->name(), QString::number(row)), parent),
          m_col(col),
          m_row(row),
          m_new(value)
    { }

private:
    Column::Private *m_col;
    int m_row;
    T m_new;
    T m_old{};
    int m_oldRowCount = 0;
    RowAttribute<bool> m_oldInvalid;
};

#endif // COLUMNSETCELLCMD_H
