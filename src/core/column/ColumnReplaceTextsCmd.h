/*
 * Binds the shared run-writing command to replaceTexts(), adding only the command text.
 */
#ifndef COLUMNREPLACETEXTSCMD_H
#define COLUMNREPLACETEXTSCMD_H

#include "core/column/ColumnReplaceCellsCmd.h"

#include <QObject>

//! Writes a run of texts into a text column.
class ColumnReplaceTextsCmd
    : public ColumnReplaceCellsCmd<QStringList, &Column::Private::replaceTexts>
{
public:
    // Texts may run past the end: 3 texts from row 9 of a 10-row column save one old text, and
    // undo cuts the column back to 10 rows.
    ColumnReplaceTextsCmd(Column::Private *col, int first, const QStringList &texts,
                          QUndoCommand *parent = nullptr)
        : ColumnReplaceCellsCmd(col, first, texts,
                                QObject::tr("%1: replace the texts for rows %2 to %3"), parent)
    { }
};

#endif // COLUMNREPLACETEXTSCMD_H
