#include "table/Table.h"

#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "scripting/Script.h"
#include "scripting/ScriptEdit.h"
#include "table/future_Table.h"
#include "widgets/WaitCursor.h"

#include <QLocale>
#include <QMessageBox>
#include <QVector>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <new>

namespace {

//! The formula rows of \a formulas that lie in \a selected rows.
QList<Interval<int>> selectedFormulaRows(QList<Interval<int>> formulas,
                                         const QList<Interval<int>> &selected)
{
    if (formulas.isEmpty())
        return formulas;
    // Formulas may reach beyond the column's data, so the rows left out run to their end.
    int last = 0;
    for (const Interval<int> &rows : qAsConst(formulas))
        last = std::max(last, rows.end());
    for (const Interval<int> &unselected :
         IntervalBase<int>::difference(Interval<int>(0, last), selected))
        IntervalBase<int>::cutFromList(formulas, unselected);
    return formulas;
}

} // namespace

bool Table::computeOrChangeNothing(const QString &macro, const std::function<bool()> &compute)
{
    const int start = m_table->undoIndex();
    if (!macro.isEmpty())
        m_table->beginMacro(macro);
    bool computed = false;
    bool outOfMemory = false;
    try {
        computed = compute();
    } catch (const std::bad_alloc &) {
        outOfMemory = true;
    }
    if (!macro.isEmpty())
        m_table->endMacro();
    // A formula that fails, for its text or for memory, changes nothing, not even the
    // intervals and columns computed before it, and leaves no undo step.
    if (!computed)
        m_table->discardUndoStepsSince(start);
    if (outOfMemory)
        reportLackOfMemory();
    return computed;
}

bool Table::recalculate(int index, bool onlySelectedRows)
{
    return computeOrChangeNothing(QString(),
                                  [&] { return recalculateColumn(index, onlySelectedRows); });
}

bool Table::recalculateColumn(int index, bool onlySelectedRows)
{
    WaitCursor wait;
    Column *target = column(index);
    if (!target)
        return false;
    QList<Interval<int>> intervals = target->formulaIntervals();
    if (onlySelectedRows)
        intervals = selectedFormulaRows(intervals, selectedRowIntervals());
    const QString scriptName = QStringLiteral("<%1>").arg(colName(index));
    for (const Interval<int> &rows : qAsConst(intervals)) {
        const QString formula = target->formulaAt(rows.start());
        if (formula.isEmpty())
            continue;
        const std::unique_ptr<Script> script = newScript(formula, this, scriptName);
        // The column number is known before the formula compiles, which refuses any name that
        // has no value.
        if (!script || !script->setInt(index + 1, "j") || !script->compile(true))
            return false;
        if (!evaluateRows(*script, target, rows))
            return false;
    }
    return true;
}

bool Table::recalculate(int index)
{
    return recalculate(index, true);
}

bool Table::recalculate()
{
    return computeOrChangeNothing(tr("%1: apply formula to selection").arg(name()), [&] {
        bool computed = true;
        for (int index = firstSelectedColumn(); index <= lastSelectedColumn() && computed; ++index)
            computed = recalculateColumn(index, true);
        return computed;
    });
}

void Table::reportLackOfMemory()
{
    // Results are written only once they are all computed, and a write that cannot be
    // allocated changes nothing: the interval that ran out of memory stays as it was.
    QMessageBox::critical(this, tr("Not Enough Memory"),
                          tr("There is not enough memory to compute the values of the formula. "
                             "The cells stay as they were."));
}

bool Table::evaluateRows(Script &script, Column *column, const Interval<int> &rows)
{
    Script::RowValues results;
    if (!script.evalRows(rows, results))
        return false;
    if (column->columnMode() == Kelvaro::Numeric) {
        for (auto other = results.others.cbegin(); other != results.others.cend(); ++other) {
            bool ok = false;
            const double value = other.value().toDouble(&ok);
            results.numbers[other.key()] = ok ? value : std::numeric_limits<double>::quiet_NaN();
        }
        column->replaceValues(rows.start(), results.numbers);
        return true;
    }
    const QLocale locale;
    QStringList texts;
    texts.reserve(rows.size());
    for (int k = 0; k < rows.size(); ++k) {
        const auto other = results.others.constFind(k);
        if (other == results.others.cend())
            texts << locale.toString(results.numbers.at(k), 'g', 14);
        else
            texts << (other->canConvert<QString>() ? other->toString() : QString());
    }
    // Texts go in as typed, so that a column of dates or months reads them as such.
    column->stringIO()->replaceTexts(rows.start(), texts);
    return true;
}

void Table::applyFormula()
{
    WaitCursor wait;
    const QString formula = m_formulaBox->toPlainText();
    // A formula that fails takes the formulas given to the columns along.
    computeOrChangeNothing(tr("%1: apply formula to column").arg(name()), [&] {
        bool computed = true;
        for (int index = firstSelectedColumn(); index <= lastSelectedColumn() && computed;
             ++index) {
            Column *target = column(index);
            // A short column is not first lengthened with empty rows: inserting rows at its
            // end would move the formulas and masks it keeps beyond its data. The results of
            // all rows lengthen it anyway.
            if (numRows() > 0)
                target->setFormula(Interval<int>(0, numRows() - 1), formula);
            computed = recalculateColumn(index, false);
        }
        return computed;
    });
}
