/*
 * Empties the mask attribute of a column's storage as one undoable step; this class supplies only
 * the forward change and its label, the base template the rest.
 */
#ifndef COLUMNCLEARMASKSCMD_H
#define COLUMNCLEARMASKSCMD_H

#include "core/column/ColumnAttributeCmd.h"

#include <QObject>

//! Unmasks every row of a column.
class ColumnClearMasksCmd : public ColumnAttributeCmd<ColumnMaskedRows>
{
public:
    explicit ColumnClearMasksCmd(Column::Private *col, QUndoCommand *parent = nullptr)
        : ColumnAttributeCmd(col, QObject::tr("%1: clear masks").arg(col->name()), parent)
    { }

protected:
    void apply() override { m_col->clearMasks(); }
};

#endif // COLUMNCLEARMASKSCMD_H
