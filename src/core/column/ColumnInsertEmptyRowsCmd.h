/*
 * Shifts a column's cells and row attributes to make room for new rows, and undoes this by
 * removing the same range, without a backup.
 */
#ifndef COLUMNINSERTEMPTYROWSCMD_H
#define COLUMNINSERTEMPTYROWSCMD_H

#include "core/column/ColumnPrivate.h"

#include <QObject>
#include <QUndoCommand>

//! Inserts empty, invalid rows into a column; undo removes the same rows.
class ColumnInsertEmptyRowsCmd : public QUndoCommand
{
public:
    ColumnInsertEmptyRowsCmd(Column::Private *col, int before, int count,
                             QUndoCommand *parent = nullptr)
        : QUndoCommand(QObject::tr("%1: insert %2 row(s)").arg(col->name(), QString::number(count)),
                       parent),
          m_col(col),
          m_before(before),
          m_count(count)
    { }

    void redo() override { m_col->insertRows(m_before, m_count); }
    // Rows past the end work too: with 5 rows and m_before 8, neither call touches the cells and
    // only the row attributes shift.
    void undo() override { m_col->removeRows(m_before, m_count); }

private:
    Column::Private *m_col;
    int m_before;
    int m_count;
};

#endif // COLUMNINSERTEMPTYROWSCMD_H
