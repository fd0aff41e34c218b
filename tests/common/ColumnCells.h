#ifndef COLUMNCELLS_H
#define COLUMNCELLS_H

#include "core/column/Column.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

#include <cmath>

// A column's cells as one line of text: numbers in their shortest form, "nan" for NaN,
// "-" for an invalid cell and a trailing "*" for a masked one.
inline QString cells(const Column &column)
{
    QStringList texts;
    for (int row = 0; row < column.rowCount(); ++row) {
        QString text;
        if (column.isInvalidAt(row))
            text = QStringLiteral("-");
        else if (column.dataType() == Kelvaro::TypeDouble)
            text = QString::number(column.valueAt(row));
        else if (column.dataType() == Kelvaro::TypeQDateTime)
            text = column.dateTimeAt(row).toString(QStringLiteral("yyyy"));
        else
            text = column.textAt(row);
        if (column.isMaskedAt(row))
            text += QLatin1Char('*');
        texts << text;
    }
    return texts.join(QLatin1Char(' '));
}

// Fills \a column from blank-separated \a text: numbers into a numeric column ("nan" and "-"
// for NaN and an invalid cell), years into a date-time column, texts otherwise; a trailing
// "*" masks the cell.
inline void setCells(Column *column, const QString &text)
{
    const QStringList items = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int row = 0; row < items.size(); ++row) {
        QString item = items.at(row);
        if (item.endsWith(QLatin1Char('*'))) {
            item.chop(1);
            column->setMaskedAt(row);
        }
        if (item == QLatin1String("-")) {
            column->setInvalidAt(row);
            continue;
        }
        switch (column->dataType()) {
        case Kelvaro::TypeDouble:
            column->setValueAt(row, item == QLatin1String("nan") ? std::nan("") : item.toDouble());
            break;
        case Kelvaro::TypeQDateTime:
            column->setDateTimeAt(row, QDateTime(QDate(item.toInt(), 1, 1), QTime(0, 0)));
            break;
        case Kelvaro::TypeQString:
            column->setTextAt(row, item);
            break;
        }
    }
}

// The numbers of a numeric column, row by row.
inline QVector<double> values(const Column &column)
{
    QVector<double> numbers;
    for (int row = 0; row < column.rowCount(); ++row)
        numbers << column.valueAt(row);
    return numbers;
}

#endif // COLUMNCELLS_H
