/*
 * Changes a column's mode by converting once, on the first redo(); afterwards undo() and redo()
 * trade the held block and reinstall the filters and invalid rows recorded for each mode.
 */
#include "core/column/ColumnSetModeCmd.h"

#include "core/filters/AbstractSimpleFilter.h"

#include <QObject>

ColumnSetModeCmd::ColumnSetModeCmd(Column::Private *col, Kelvaro::ColumnMode mode,
                                   AbstractSimpleFilter *conversion, QUndoCommand *parent)
    : QUndoCommand(QObject::tr("%1: change column type").arg(col->name()), parent),
      m_col(col),
      m_oldMode(col->columnMode()),
      m_newMode(mode),
      m_conversion(conversion)
{ }

ColumnSetModeCmd::~ColumnSetModeCmd() = default;

void ColumnSetModeCmd::redo()
{
    // A null held block means the values stayed in place, and replaceModeData() then keeps the
    // present block.
    if (m_executed) {
        m_heldData = m_col->replaceModeData(m_newMode, std::move(m_heldData), m_newInputFilter,
                                            m_newOutputFilter, m_newInvalid);
        return;
    }
    // The old state must be read before setColumnMode(), which installs other filters;
    // inputFilter() also makes the filter if it does not exist yet, so undo has one to reinstall.
    m_oldMode = m_col->columnMode();
    m_oldInputFilter = m_col->inputFilter();
    m_oldOutputFilter = m_col->outputFilter();
    m_oldInvalid = m_col->invalidRows();
    m_heldData = m_col->setColumnMode(m_newMode, m_conversion.get());
    // Read after the conversion, so that later redos reinstall these same filters.
    m_newInputFilter = m_col->inputFilter();
    m_newOutputFilter = m_col->outputFilter();
    m_newInvalid = m_col->invalidRows();
    m_executed = true;
}

void ColumnSetModeCmd::undo()
{
    m_heldData = m_col->replaceModeData(m_oldMode, std::move(m_heldData), m_oldInputFilter,
                                        m_oldOutputFilter, m_oldInvalid);
}
