#ifndef COLUMNSETVALUECMD_H
#define COLUMNSETVALUECMD_H

#include "core/column/ColumnSetCellCmd.h"

#include <QObject>

//! Writes the number of one cell of a numeric column.
class ColumnSetValueCmd : public ColumnSetCellCmd<double, double, &Column::Private::valueAt,
                                                  &Column::Private::setValueAt>
{
public:
    ColumnSetValueCmd(Column::Private *col, int row, double value, QUndoCommand *parent = nullptr)
        : ColumnSetCellCmd(col, row, value, QObject::tr("%1: set value for row %2"), parent)
    { }
};

#endif // COLUMNSETVALUECMD_H
