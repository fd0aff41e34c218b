/*
 * Supplies the masking or unmasking step for one interval to the attribute command base, with a
 * command text to match the direction.
 */
#ifndef COLUMNSETMASKEDCMD_H
#define COLUMNSETMASKEDCMD_H

#include "core/column/ColumnAttributeCmd.h"

#include <QObject>

//! Masks or unmasks rows of a column.
class ColumnSetMaskedCmd : public ColumnAttributeCmd<ColumnMaskedRows>
{
public:
    ColumnSetMaskedCmd(Column::Private *col, const Interval<int> &rows, bool masked,
                       QUndoCommand *parent = nullptr)
        : ColumnAttributeCmd(col, textFor(masked).arg(col->name()), parent),
          m_rows(rows),
          m_masked(masked)
    { }

protected:
    // Passes on just the stored interval, unlike ColumnReplaceMasksCmd, which also unmasks all
    // rows it is not given.
    void apply() override { m_col->setMasked(m_rows, m_masked); }

private:
    static QString textFor(bool masked)
    {
        return masked ? QObject::tr("%1: mask cells") : QObject::tr("%1: unmask cells");
    }

    Interval<int> m_rows;
    bool m_masked;
};

#endif // COLUMNSETMASKEDCMD_H
