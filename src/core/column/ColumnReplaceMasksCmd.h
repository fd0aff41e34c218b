#ifndef COLUMNREPLACEMASKSCMD_H
#define COLUMNREPLACEMASKSCMD_H

#include "core/column/ColumnAttributeCmd.h"

#include <QList>
#include <QObject>

//! Masks exactly the given rows of a column and unmasks all others, in one step however many
//! runs of rows there are.
class ColumnReplaceMasksCmd : public ColumnAttributeCmd<ColumnMaskedRows>
{
public:
    ColumnReplaceMasksCmd(Column::Private *col, const QList<Interval<int>> &masked,
                          QUndoCommand *parent = nullptr)
        : ColumnAttributeCmd(col, QObject::tr("%1: mask cells").arg(col->name()), parent)
    {
        m_masked.assign(masked);
    }

protected:
    void apply() override { m_col->replaceMasks(m_masked); }

private:
    RowAttribute<bool> m_masked;
};

#endif // COLUMNREPLACEMASKSCMD_H
