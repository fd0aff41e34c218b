#ifndef COLUMNSETMODECMD_H
#define COLUMNSETMODECMD_H

#include "core/column/ColumnPrivate.h"

#include <QUndoCommand>

#include <memory>

/**
 * \brief Changes the mode of a column, converting its values once.
 *
 * The command keeps both mode states, values and filters, so that undo and every later redo
 * exchange them without converting again. It owns the block of values that is not in the
 * column and the conversion filter it was given; the filters belong to the column's children.
 */
class ColumnSetModeCmd : public QUndoCommand
{
public:
    //! Takes over \a conversion.
    ColumnSetModeCmd(Column::Private *col, Kelvaro::ColumnMode mode,
                     AbstractSimpleFilter *conversion = nullptr, QUndoCommand *parent = nullptr);
    ~ColumnSetModeCmd() override;

    void redo() override;
    void undo() override;

private:
    Column::Private *m_col;
    Kelvaro::ColumnMode m_oldMode;
    Kelvaro::ColumnMode m_newMode;
    //! The old values while done, the converted ones while undone; null when the values stay.
    std::unique_ptr<Column::Private::Data> m_heldData;
    AbstractSimpleFilter *m_newInputFilter = nullptr;
    AbstractSimpleFilter *m_newOutputFilter = nullptr;
    AbstractSimpleFilter *m_oldInputFilter = nullptr;
    AbstractSimpleFilter *m_oldOutputFilter = nullptr;
    RowAttribute<bool> m_oldInvalid;
    RowAttribute<bool> m_newInvalid;
    bool m_executed = false;
    std::unique_ptr<AbstractSimpleFilter> m_conversion;
};

#endif // COLUMNSETMODECMD_H
