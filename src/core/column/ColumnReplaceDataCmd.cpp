/*
 * Swaps a held block of values and its invalid rows with those in the column; redo() and undo()
 * are the same exchange, since swapping twice restores the start.
 */
#include "core/column/ColumnReplaceDataCmd.h"

#include <utility>

ColumnReplaceDataCmd::ColumnReplaceDataCmd(Column::Private *col,
                                           std::unique_ptr<Column::Private::Data> data,
                                           const RowAttribute<bool> &invalid, const QString &text,
                                           QUndoCommand *parent)
    : QUndoCommand(text, parent), m_col(col), m_heldData(std::move(data)), m_heldInvalid(invalid)
{ }

ColumnReplaceDataCmd::~ColumnReplaceDataCmd() = default;

void ColumnReplaceDataCmd::redo()
{
    exchange();
}

void ColumnReplaceDataCmd::undo()
{
    exchange();
}

void ColumnReplaceDataCmd::exchange()
{
    // Copied first, because replaceData() overwrites the column's invalid rows, which must be held
    // alongside the displaced block for the next exchange.
    const RowAttribute<bool> invalid = m_col->invalidRows();
    m_heldData = m_col->replaceData(std::move(m_heldData), m_heldInvalid);
    m_heldInvalid = invalid;
}
