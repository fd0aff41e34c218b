#ifndef COLUMNCLEARCMD_H
#define COLUMNCLEARCMD_H

#include "core/column/ColumnPrivate.h"

#include <QUndoCommand>

#include <memory>

/**
 * \brief Empties a column of its values and invalid rows; masks and formulas stay.
 *
 * The command keeps the block that is not in the column: the old values while done, the
 * empty block while undone.
 */
class ColumnClearCmd : public QUndoCommand
{
public:
    explicit ColumnClearCmd(Column::Private *col, QUndoCommand *parent = nullptr);
    ~ColumnClearCmd() override;

    void redo() override;
    void undo() override;

private:
    Column::Private *m_col;
    std::unique_ptr<Column::Private::Data> m_heldData;
    RowAttribute<bool> m_oldInvalid;
    bool m_started = false;
};

#endif // COLUMNCLEARCMD_H
