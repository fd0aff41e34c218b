#ifndef TABLESETNUMBEROFROWSCMD_H
#define TABLESETNUMBEROFROWSCMD_H

#include "core/FieldSwapCmd.h"
#include "table/future_TablePrivate.h"

#include <QObject>

/**
 * \brief Sets a table's row count; undo gives back the count from before.
 *
 * The columns' data is not touched: the table's operations cut or grow the columns through
 * column commands of the same macro.
 */
class TableSetNumberOfRowsCmd
    : public FieldSwapCmd<future::Table::Private, int, &future::Table::Private::rowCount,
                          &future::Table::Private::setRowCount>
{
public:
    TableSetNumberOfRowsCmd(future::Table::Private *d, int rows) : FieldSwapCmd(d, rows)
    {
        setText(QObject::tr("%1: set the number of rows to %2").arg(d->owner()->name()).arg(rows));
    }
};

#endif // TABLESETNUMBEROFROWSCMD_H
