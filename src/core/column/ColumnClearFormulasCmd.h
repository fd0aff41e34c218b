/*
 * Supplies only the undo text and the clearing step; the base class records the formulas and
 * restores them on undo.
 */
#ifndef COLUMNCLEARFORMULASCMD_H
#define COLUMNCLEARFORMULASCMD_H

#include "core/column/ColumnAttributeCmd.h"

#include <QObject>

//! Takes every formula off a column.
class ColumnClearFormulasCmd : public ColumnAttributeCmd<ColumnFormulas>
{
public:
    explicit ColumnClearFormulasCmd(Column::Private *col, QUndoCommand *parent = nullptr)
        : ColumnAttributeCmd(col, QObject::tr("%1: clear all formulas").arg(col->name()), parent)
    { }

protected:
    // Runs on every redo, after the first has saved the formulas.
    void apply() override { m_col->clearFormulas(); }
};

#endif // COLUMNCLEARFORMULASCMD_H
