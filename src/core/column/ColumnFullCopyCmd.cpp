/*
 * Swaps whole blocks between the column and an ownerless backup storage, so that after the first
 * redo both directions are the same exchange.
 */
#include "core/column/ColumnFullCopyCmd.h"

#include "core/column/AbstractColumn.h"

#include <QObject>

ColumnFullCopyCmd::ColumnFullCopyCmd(Column::Private *col, const AbstractColumn *source,
                                     QUndoCommand *parent)
    : QUndoCommand(QObject::tr("%1: change cell value(s)").arg(col->name()), parent),
      m_col(col),
      m_source(source)
{ }

ColumnFullCopyCmd::~ColumnFullCopyCmd() = default;

void ColumnFullCopyCmd::redo()
{
    if (m_backup) {
        exchange();
        return;
    }
    m_backup = std::make_unique<Column::Private>(m_source->columnMode());
    m_backup->copy(*m_col);
    m_col->copy(m_source);
}

void ColumnFullCopyCmd::undo()
{
    exchange();
}

void ColumnFullCopyCmd::exchange()
{
    const RowAttribute<bool> columnInvalid = m_col->invalidRows();
    const RowAttribute<bool> backupInvalid = m_backup->invalidRows();
    // Null data would make replaceData leave the old block in place, so an empty one stands in
    // while the kept block moves over. The invalid rows are copied beforehand because these calls
    // overwrite them.
    std::unique_ptr<Column::Private::Data> kept =
        m_backup->replaceData(Column::Private::emptyData(m_backup->dataType()), columnInvalid);
    m_backup->replaceData(m_col->replaceData(std::move(kept), backupInvalid), columnInvalid);
}
