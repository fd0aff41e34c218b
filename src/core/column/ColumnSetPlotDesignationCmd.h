/*
 * Builds on the generic field swap command, giving it the plot designation's getter and setter,
 * and adds a command text where one is wanted.
 */
#ifndef COLUMNSETPLOTDESIGNATIONCMD_H
#define COLUMNSETPLOTDESIGNATIONCMD_H

#include "core/FieldSwapCmd.h"
#include "core/column/ColumnPrivate.h"

#include <QObject>

//! Gives a column another role in plots.
class ColumnSetPlotDesignationCmd
    : public FieldSwapCmd<Column::Private, Kelvaro::PlotDesignation,
                          &Column::Private::plotDesignation, &Column::Private::setPlotDesignation>
{
public:
    ColumnSetPlotDesignationCmd(Column::Private *col, Kelvaro::PlotDesignation designation)
        : FieldSwapCmd(col, designation)
    {
        // The text is set only for a column with an undo stack; owner() is tested first because a
        // storage may have no column.
        if (col->owner() && col->owner()->undoStack())
            setText(QObject::tr("%1: set plot designation").arg(col->name()));
    }
};

#endif // COLUMNSETPLOTDESIGNATIONCMD_H
