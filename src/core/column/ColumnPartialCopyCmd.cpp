/*
 * The first redo takes snapshots of the source rows and of the rows about to be overwritten, then
 * writes from the former; undo writes the latter back and restores size and validity.
 */
#include "core/column/ColumnPartialCopyCmd.h"

#include <QObject>

ColumnPartialCopyCmd::ColumnPartialCopyCmd(Column::Private *col, const AbstractColumn *source,
                                           int sourceStart, int destStart, int count,
                                           QUndoCommand *parent)
    : QUndoCommand(QObject::tr("%1: change cell value(s)").arg(col->name()), parent),
      m_col(col),
      m_source(source),
      m_sourceStart(sourceStart),
      m_destStart(destStart),
      m_count(count)
{ }

ColumnPartialCopyCmd::~ColumnPartialCopyCmd() = default;

void ColumnPartialCopyCmd::redo()
{
    if (!m_sourceBackup) {
        m_sourceBackup = std::make_unique<Column::Private>(m_col->columnMode());
        // A whole column is kept by sharing its block until one of them is written.
        if (m_sourceStart == 0 && m_count == m_source->rowCount())
            m_sourceBackup->copy(m_source);
        else
            m_sourceBackup->copyRows(m_source, m_sourceStart, 0, m_count);
        // Only the rows that exist are overwritten; undo cuts the rest off again.
        m_backedUpRows = qBound(0, m_col->rowCount() - m_destStart, m_count);
        // With 10 rows, m_destStart 8 and m_count 5, two rows are kept; a start past the end gives
        // a negative difference, which is bounded to 0.
        m_columnBackup = std::make_unique<Column::Private>(m_col->columnMode());
        m_columnBackup->copyRows(*m_col, m_destStart, 0, m_backedUpRows);
        m_oldRowCount = m_col->rowCount();
        m_oldInvalid = m_col->invalidRows();
    }
    m_col->copyRows(*m_sourceBackup, 0, m_destStart, m_count);
}

void ColumnPartialCopyCmd::undo()
{
    m_col->copyRows(*m_columnBackup, 0, m_destStart, m_backedUpRows);
    m_col->resizeTo(m_oldRowCount);
    // Null data keeps the current block and sets only the invalid rows. This comes last because
    // copyRows changes validity, and because its notification then follows the resize, which sends
    // none.
    m_col->replaceData(nullptr, m_oldInvalid);
}
