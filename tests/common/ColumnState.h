#ifndef COLUMNSTATE_H
#define COLUMNSTATE_H

#include "common/IntervalText.h"
#include "core/column/AbstractColumn.h"

#include <QStringList>

// Everything a column shows, as one text: mode, designation, cells, invalid and masked rows
// and formulas. Two states compare equal when no reader could tell the columns apart.
inline QString columnState(const AbstractColumn &column)
{
    QStringList cells;
    for (int row = 0; row < column.rowCount(); ++row) {
        switch (column.dataType()) {
        case Kelvaro::TypeDouble:
            cells << QString::number(column.valueAt(row), 'g', 17);
            break;
        case Kelvaro::TypeQString:
            cells << column.textAt(row);
            break;
        case Kelvaro::TypeQDateTime:
            cells << column.dateTimeAt(row).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
            break;
        }
    }
    QStringList formulas;
    for (const Interval<int> &interval : column.formulaIntervals())
        formulas << intervalText(interval) + QLatin1Char('=') + column.formulaAt(interval.start());
    return QStringLiteral(
               "mode %1, designation %2, rows %3 [%4], invalid [%5], masked [%6], formulas [%7]")
        .arg(column.columnMode())
        .arg(column.plotDesignation())
        .arg(column.rowCount())
        .arg(cells.join(QLatin1Char(';')), intervalsText(column.invalidIntervals()),
             intervalsText(column.maskedIntervals()), formulas.join(QStringLiteral(", ")));
}

#endif // COLUMNSTATE_H
