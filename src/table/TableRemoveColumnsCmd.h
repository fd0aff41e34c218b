#ifndef TABLEREMOVECOLUMNSCMD_H
#define TABLEREMOVECOLUMNSCMD_H

#include "table/TableColumnsCmd.h"

#include <QObject>

/**
 * \brief Takes a run of columns out of a table; undo puts them back at their positions.
 *
 * The row count stays either way. Columns that come back get the default width.
 */
class TableRemoveColumnsCmd : public TableColumnsCmd
{
public:
    //! \a columns are the \a count columns from \a first, in order.
    TableRemoveColumnsCmd(future::Table::Private *d, int first, int count,
                          const QList<Column *> &columns)
        : TableColumnsCmd(d, first, columns), m_count(count)
    {
        setText(QObject::tr("%1: remove %2 column(s)").arg(d->owner()->name()).arg(count));
    }

    void redo() override { removeColumns(m_count); }
    void undo() override { insertColumns(); }

private:
    const int m_count;
};

#endif // TABLEREMOVECOLUMNSCMD_H
