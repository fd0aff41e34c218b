#ifndef COLUMNWORKSHEET_H
#define COLUMNWORKSHEET_H

#include "core/column/Column.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QList>
#include <QVector>

// A worksheet window named Table1 that holds \a columns, for benchmarks of what curves read;
// it frees its table.
struct ColumnWorksheet {
    explicit ColumnWorksheet(const QList<Column *> &columns)
        : window(new Table(new MuParserScripting(nullptr), 0, 0, QString()))
    {
        window->setName(QStringLiteral("Table1"));
        window->table()->appendColumns(columns);
    }

    ~ColumnWorksheet() { delete window->table(); }

    Table *window;
};

//! \a count values from 0 to 1000 in no order, so that sorting and binning have work to do.
inline QVector<double> scatteredValues(int count)
{
    QVector<double> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = (qint64(i) * 7919 % 1000003) * 1e-3;
    return values;
}

#endif // COLUMNWORKSHEET_H
