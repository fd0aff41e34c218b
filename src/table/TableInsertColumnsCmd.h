#ifndef TABLEINSERTCOLUMNSCMD_H
#define TABLEINSERTCOLUMNSCMD_H

#include "table/TableColumnsCmd.h"

#include <QObject>

/**
 * \brief Inserts columns into a table before a position; undo takes them out again.
 *
 * A column longer than the table makes the insertion grow the table, so undo also gives
 * back the row count from before the insertion.
 */
class TableInsertColumnsCmd : public TableColumnsCmd
{
public:
    TableInsertColumnsCmd(future::Table::Private *d, int before, const QList<Column *> &columns)
        : TableColumnsCmd(d, before, columns)
    {
        setText(QObject::tr("%1: insert %2 column(s)").arg(d->owner()->name()).arg(columns.size()));
    }

    void redo() override
    {
        m_rowCountBefore = m_d->rowCount();
        insertColumns();
    }

    void undo() override
    {
        removeColumns(m_columns.size());
        m_d->setRowCount(m_rowCountBefore);
    }

private:
    int m_rowCountBefore = 0;
};

#endif // TABLEINSERTCOLUMNSCMD_H
