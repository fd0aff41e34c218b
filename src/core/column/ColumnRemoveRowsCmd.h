#ifndef COLUMNREMOVEROWSCMD_H
#define COLUMNREMOVEROWSCMD_H

#include "core/column/ColumnPrivate.h"

#include <QUndoCommand>

#include <memory>

/**
 * \brief Removes rows from a column.
 *
 * The first redo keeps the removed values with the masks, formulas and invalid rows, so
 * that undo puts the rows back as they were.
 */
class ColumnRemoveRowsCmd : public QUndoCommand
{
public:
    ColumnRemoveRowsCmd(Column::Private *col, int first, int count, QUndoCommand *parent = nullptr);
    ~ColumnRemoveRowsCmd() override;

    void redo() override;
    void undo() override;

private:
    Column::Private *m_col;
    int m_first;
    int m_count;
    //! How many of the removed rows held values.
    int m_dataRows = 0;
    int m_oldRowCount = 0;
    std::unique_ptr<Column::Private> m_backup;
    RowAttribute<bool> m_masks;
    RowAttribute<QString> m_formulas;
    RowAttribute<bool> m_invalid;
};

#endif // COLUMNREMOVEROWSCMD_H
