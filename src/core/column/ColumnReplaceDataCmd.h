#ifndef COLUMNREPLACEDATACMD_H
#define COLUMNREPLACEDATACMD_H

#include "core/column/ColumnPrivate.h"

#include <QUndoCommand>

#include <memory>

/**
 * \brief Puts a block of values with its invalid rows into a column in place of the present
 * ones; masks and formulas stay.
 *
 * The block is moved in, never copied. The command keeps the block that is not in the
 * column: the old values while done, the new ones while undone.
 */
class ColumnReplaceDataCmd : public QUndoCommand
{
public:
    //! \a data must hold the column's data type.
    ColumnReplaceDataCmd(Column::Private *col, std::unique_ptr<Column::Private::Data> data,
                         const RowAttribute<bool> &invalid, const QString &text,
                         QUndoCommand *parent = nullptr);
    ~ColumnReplaceDataCmd() override;

    void redo() override;
    void undo() override;

private:
    void exchange();

    Column::Private *m_col;
    std::unique_ptr<Column::Private::Data> m_heldData;
    RowAttribute<bool> m_heldInvalid;
};

#endif // COLUMNREPLACEDATACMD_H
