/*
 * Empties the set of invalid rows as one undoable step. The cells are not written, so a row that
 * was invalid keeps whatever value its cell holds.
 */
#ifndef COLUMNCLEARVALIDITYCMD_H
#define COLUMNCLEARVALIDITYCMD_H

#include "core/column/ColumnAttributeCmd.h"

#include <QObject>

//! Marks every row of a column valid.
class ColumnClearValidityCmd : public ColumnAttributeCmd<ColumnInvalidRows>
{
public:
    explicit ColumnClearValidityCmd(Column::Private *col, QUndoCommand *parent = nullptr)
        : ColumnAttributeCmd(col, QObject::tr("%1: mark all cells valid").arg(col->name()), parent)
    { }

protected:
    void apply() override { m_col->clearValidity(); }
};

#endif // COLUMNCLEARVALIDITYCMD_H
