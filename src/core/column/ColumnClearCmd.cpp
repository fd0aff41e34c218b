/*
 * Clears a column by swapping its data block with one the command holds, so undo needs no copy of
 * the values.
 */
#include "core/column/ColumnClearCmd.h"

#include <QObject>

ColumnClearCmd::ColumnClearCmd(Column::Private *col, QUndoCommand *parent)
    : QUndoCommand(QObject::tr("%1: clear column").arg(col->name()), parent), m_col(col)
{
}

ColumnClearCmd::~ColumnClearCmd() = default;

void ColumnClearCmd::redo()
{
    // Later redos skip this: m_heldData then already holds the empty block that undo took back
    // out.
    if (!m_started) {
        m_heldData = Column::Private::emptyData(m_col->dataType());
        m_oldInvalid = m_col->invalidRows();
        m_started = true;
    }
    m_heldData = m_col->replaceData(std::move(m_heldData), RowAttribute<bool>());
}

void ColumnClearCmd::undo()
{
    m_heldData = m_col->replaceData(std::move(m_heldData), m_oldInvalid);
}
