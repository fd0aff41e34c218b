#ifndef COLUMNFULLCOPYCMD_H
#define COLUMNFULLCOPYCMD_H

#include "core/column/ColumnPrivate.h"

#include <QUndoCommand>

#include <memory>

class AbstractColumn;

/**
 * \brief Replaces the values and invalid rows of a column by those of another column.
 *
 * The first redo copies; afterwards undo and redo exchange the column's block with the one
 * the command keeps, without copying again. Masks and formulas are not touched.
 */
class ColumnFullCopyCmd : public QUndoCommand
{
public:
    ColumnFullCopyCmd(Column::Private *col, const AbstractColumn *source,
                      QUndoCommand *parent = nullptr);
    ~ColumnFullCopyCmd() override;

    void redo() override;
    void undo() override;

private:
    void exchange();

    Column::Private *m_col;
    const AbstractColumn *m_source;
    std::unique_ptr<Column::Private> m_backup;
};

#endif // COLUMNFULLCOPYCMD_H
