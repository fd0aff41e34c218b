/*
 * Removes a run of rows, keeping what the first redo() took out in an ownerless Column::Private,
 * from which undo() refills the gap before restoring row count and attributes.
 */
#include "core/column/ColumnRemoveRowsCmd.h"

#include <QObject>

ColumnRemoveRowsCmd::ColumnRemoveRowsCmd(Column::Private *col, int first, int count,
                                         QUndoCommand *parent)
    : QUndoCommand(QObject::tr("%1: remove %2 row(s)").arg(col->name(), QString::number(count)),
                   parent),
      m_col(col),
      m_first(first),
      m_count(count)
{ }

ColumnRemoveRowsCmd::~ColumnRemoveRowsCmd() = default;

void ColumnRemoveRowsCmd::redo()
{
    // Recorded once only: undo() restores this same state, so a later redo can reuse the backup.
    if (!m_backup) {
        m_oldRowCount = m_col->rowCount();
        // Only rows that exist are backed up: removing 5 rows from row 8 of a 10-row column keeps
        // 2, and a start at or past the end keeps 0.
        m_dataRows = m_first >= m_oldRowCount ? 0 : qMin(m_count, m_oldRowCount - m_first);
        m_backup = std::make_unique<Column::Private>(m_col->columnMode());
        m_backup->copyRows(*m_col, m_first, 0, m_dataRows);
        m_masks = m_col->maskedRows();
        m_formulas = m_col->formulas();
        m_invalid = m_col->invalidRows();
    }
    m_col->removeRows(m_first, m_count);
}

void ColumnRemoveRowsCmd::undo()
{
    m_col->insertRows(m_first, m_count);
    m_col->copyRows(*m_backup, 0, m_first, m_dataRows);
    // Trims rows that reinserting the full count may have added past the old end; resizeTo()
    // leaves the row attributes alone, so they are restored separately.
    m_col->resizeTo(m_oldRowCount);
    m_col->replaceMasks(m_masks);
    m_col->replaceFormulas(m_formulas);
    // Rows put back beyond the old end were marked invalid on the way; the recorded rows
    // are exactly those before the removal.
    m_col->replaceData(nullptr, m_invalid);
}
