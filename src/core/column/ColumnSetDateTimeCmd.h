/*
 * Pairs dateTimeAt() with setDateTimeAt() for the shared one-cell command, which saves through the
 * first and writes through the second.
 */
#ifndef COLUMNSETDATETIMECMD_H
#define COLUMNSETDATETIMECMD_H

#include "core/column/ColumnSetCellCmd.h"

#include <QObject>

//! Writes the date-time of one cell of a date-time column.
class ColumnSetDateTimeCmd
    : public ColumnSetCellCmd<QDateTime, const QDateTime &, &Column::Private::dateTimeAt,
                              &Column::Private::setDateTimeAt>
{
public:
    // For a row beyond the end the saved value is an empty date-time; undo writes it back, then
    // drops the added rows.
    ColumnSetDateTimeCmd(Column::Private *col, int row, const QDateTime &dateTime,
                         QUndoCommand *parent = nullptr)
        : ColumnSetCellCmd(col, row, dateTime, QObject::tr("%1: set value for row %2"), parent)
    { }
};

#endif // COLUMNSETDATETIMECMD_H
