#ifndef NUMBERSTABLE_H
#define NUMBERSTABLE_H

#include "common/TableWindow.h"
#include "core/column/Column.h"

#include <QList>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>

// Numbers from row 0 on; NaN leaves a cell empty.
inline void setCells(Column *column, const QVector<double> &cells)
{
    for (int row = 0; row < cells.size(); ++row) {
        if (std::isnan(cells.at(row)))
            column->setInvalidAt(row);
        else
            column->setValueAt(row, cells.at(row));
    }
}

// Makes \a column a Text column holding \a texts from row 0 on.
inline void setTexts(Column *column, const QStringList &texts)
{
    column->setColumnMode(Kelvaro::Text);
    for (int row = 0; row < texts.size(); ++row)
        column->setTextAt(row, texts.at(row));
}

// A worksheet window named Table1 with a column A (designated X), B, C, ... per list of
// numbers, as many rows as the longest list.
struct NumbersTable : TableWindow {
    explicit NumbersTable(const QList<QVector<double>> &columns)
        : TableWindow(letters(columns.size()), longest(columns))
    {
        window->setName(QStringLiteral("Table1"));
        for (int i = 0; i < columns.size(); ++i)
            setCells(window->column(i), columns.at(i));
    }

    Column *column(int index) const { return window->column(index); }

    static QStringList letters(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QString(QChar('A' + i));
        return names;
    }

    static int longest(const QList<QVector<double>> &columns)
    {
        int rows = 0;
        for (const QVector<double> &column : columns)
            rows = std::max(rows, int(column.size()));
        return rows;
    }
};

#endif // NUMBERSTABLE_H
