#ifndef COLUMNSETTEXTCMD_H
#define COLUMNSETTEXTCMD_H

#include "core/column/ColumnSetCellCmd.h"

#include <QObject>

//! Writes the text of one cell of a text column.
class ColumnSetTextCmd : public ColumnSetCellCmd<QString, const QString &, &Column::Private::textAt,
                                                 &Column::Private::setTextAt>
{
public:
    ColumnSetTextCmd(Column::Private *col, int row, const QString &text,
                     QUndoCommand *parent = nullptr)
        : ColumnSetCellCmd(col, row, text, QObject::tr("%1: set text for row %2"), parent)
    { }
};

#endif // COLUMNSETTEXTCMD_H
