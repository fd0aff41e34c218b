#ifndef TABLECOLUMNSCMD_H
#define TABLECOLUMNSCMD_H

#include "table/future_TablePrivate.h"

#include <QList>
#include <QUndoCommand>

class Column;

/**
 * \brief What the commands that put a run of columns into a table and take it out share:
 * the table's record, the position of the run and its columns.
 *
 * The columns are not owned: the aspect tree's commands keep them alive for undo.
 */
class TableColumnsCmd : public QUndoCommand
{
protected:
    TableColumnsCmd(future::Table::Private *d, int first, const QList<Column *> &columns)
        : m_d(d), m_first(first), m_columns(columns)
    { }

    void insertColumns() { m_d->insertColumns(m_first, m_columns); }
    void removeColumns(int count) { m_d->removeColumns(m_first, count); }

    future::Table::Private *const m_d;
    const int m_first;
    const QList<Column *> m_columns;
};

#endif // TABLECOLUMNSCMD_H
