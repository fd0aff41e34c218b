/*
 * Supplies the step that marks an interval invalid or valid to the attribute command base; the
 * flag picks both the direction and the command text.
 */
#ifndef COLUMNSETINVALIDCMD_H
#define COLUMNSETINVALIDCMD_H

#include "core/column/ColumnAttributeCmd.h"

#include <QObject>

//! Marks rows of a column invalid or valid.
class ColumnSetInvalidCmd : public ColumnAttributeCmd<ColumnInvalidRows>
{
public:
    ColumnSetInvalidCmd(Column::Private *col, const Interval<int> &rows, bool invalid,
                        QUndoCommand *parent = nullptr)
        : ColumnAttributeCmd(col, textFor(invalid).arg(col->name()), parent),
          m_rows(rows),
          m_invalid(invalid)
    { }

protected:
    void apply() override { m_col->setInvalid(m_rows, m_invalid); }

private:
    // Static because the constructor calls it to build the base class argument, before m_rows and
    // m_invalid are initialized.
    static QString textFor(bool invalid)
    {
        return invalid ? QObject::tr("%1: mark cells invalid")
                       : QObject::tr("%1: mark cells valid");
    }

    Interval<int> m_rows;
    bool m_invalid;
};

#endif // COLUMNSETINVALIDCMD_H
