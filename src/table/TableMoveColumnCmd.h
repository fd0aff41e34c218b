#ifndef TABLEMOVECOLUMNCMD_H
#define TABLEMOVECOLUMNCMD_H

#include "core/column/Column.h"
#include "table/future_TablePrivate.h"

#include <QObject>
#include <QUndoCommand>

//! Moves a column of a table, with its width, to another position; undo moves it back.
class TableMoveColumnCmd : public QUndoCommand
{
public:
    //! Both positions must be column indices of the table.
    TableMoveColumnCmd(future::Table::Private *d, int from, int to) : m_d(d), m_from(from), m_to(to)
    {
        setText(QObject::tr("%1: move column %2 from position %3 to %4")
                    .arg(d->owner()->name(), d->column(from)->name())
                    .arg(from + 1)
                    .arg(to + 1));
    }

    void redo() override { m_d->moveColumn(m_from, m_to); }
    void undo() override { m_d->moveColumn(m_to, m_from); }

private:
    future::Table::Private *const m_d;
    const int m_from;
    const int m_to;
};

#endif // TABLEMOVECOLUMNCMD_H
