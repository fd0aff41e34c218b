/*
 * Binds the shared run-writing command to replaceDateTimes(), so that recording, writing and
 * undoing all come from the base class.
 */
#ifndef COLUMNREPLACEDATETIMESCMD_H
#define COLUMNREPLACEDATETIMESCMD_H

#include "core/column/ColumnReplaceCellsCmd.h"

#include <QObject>

//! Writes a run of date-times into a date-time column.
class ColumnReplaceDateTimesCmd
    : public ColumnReplaceCellsCmd<QList<QDateTime>, &Column::Private::replaceDateTimes>
{
public:
    // The base fills in the column name and the first and last row: 3 values from row 4 read "rows
    // 4 to 6".
    ColumnReplaceDateTimesCmd(Column::Private *col, int first, const QList<QDateTime> &dateTimes,
                              QUndoCommand *parent = nullptr)
        : ColumnReplaceCellsCmd(col, first, dateTimes,
                                QObject::tr("%1: replace the values for rows %2 to %3"), parent)
    { }
};

#endif // COLUMNREPLACEDATETIMESCMD_H
