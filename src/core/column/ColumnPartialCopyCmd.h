#ifndef COLUMNPARTIALCOPYCMD_H
#define COLUMNPARTIALCOPYCMD_H

#include "core/column/ColumnPrivate.h"

#include <QUndoCommand>

#include <memory>

class AbstractColumn;

/**
 * \brief Copies rows of another column into a column, with their validity.
 *
 * The first redo keeps the source rows and the rows they overwrite, so that every redo
 * writes the source as it was then, whatever happened to it since, and undo writes back
 * the column's own rows, row count and invalid rows.
 */
class ColumnPartialCopyCmd : public QUndoCommand
{
public:
    ColumnPartialCopyCmd(Column::Private *col, const AbstractColumn *source, int sourceStart,
                         int destStart, int count, QUndoCommand *parent = nullptr);
    ~ColumnPartialCopyCmd() override;

    void redo() override;
    void undo() override;

private:
    Column::Private *m_col;
    const AbstractColumn *m_source;
    std::unique_ptr<Column::Private> m_columnBackup;
    std::unique_ptr<Column::Private> m_sourceBackup;
    int m_sourceStart;
    int m_destStart;
    int m_count;
    int m_backedUpRows = 0;
    int m_oldRowCount = 0;
    RowAttribute<bool> m_oldInvalid;
};

#endif // COLUMNPARTIALCOPYCMD_H
