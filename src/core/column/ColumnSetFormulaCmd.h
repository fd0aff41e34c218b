/*
 * Supplies the formula-setting step to the attribute command base, which is instantiated for the
 * column's formulas.
 */
#ifndef COLUMNSETFORMULACMD_H
#define COLUMNSETFORMULACMD_H

#include "core/column/ColumnAttributeCmd.h"

#include <QObject>

//! Attaches a formula to rows of a column.
class ColumnSetFormulaCmd : public ColumnAttributeCmd<ColumnFormulas>
{
public:
    ColumnSetFormulaCmd(Column::Private *col, const Interval<int> &rows, const QString &formula,
                        QUndoCommand *parent = nullptr)
        : ColumnAttributeCmd(col, QObject::tr("%1: set cell formula").arg(col->name()), parent),
          m_rows(rows),
          m_formula(formula)
    { }

protected:
    // Uses only the stored interval and text, so applying it again gives the same rows the same
    // formula; one call covers the whole interval.
    void apply() override { m_col->setFormula(m_rows, m_formula); }

private:
    Interval<int> m_rows;
    QString m_formula;
};

#endif // COLUMNSETFORMULACMD_H
