/*
 * Binds the shared run-writing command to replaceValues(), adding only the command text.
 */
#ifndef COLUMNREPLACEVALUESCMD_H
#define COLUMNREPLACEVALUESCMD_H

#include "core/column/ColumnReplaceCellsCmd.h"

#include <QObject>

//! Writes a run of numbers into a numeric column.
class ColumnReplaceValuesCmd
    : public ColumnReplaceCellsCmd<QVector<double>, &Column::Private::replaceValues>
{
public:
    // QVector<double> is also the column's own vector type for numbers, so the base keeps the
    // covered old values as a slice without converting them to another list.
    ColumnReplaceValuesCmd(Column::Private *col, int first, const QVector<double> &values,
                           QUndoCommand *parent = nullptr)
        : ColumnReplaceCellsCmd(col, first, values,
                                QObject::tr("%1: replace the values for rows %2 to %3"), parent)
    { }
};

#endif // COLUMNREPLACEVALUESCMD_H
