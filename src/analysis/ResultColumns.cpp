#include "analysis/ResultColumns.h"

#include "core/column/Column.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QObject>
#include <QStringList>

namespace {

//! The smallest number from 1 for which neither \a xWord nor \a yWord followed by it names a
//! column of \a table.
int freeNumber(const Table *table, const QString &xWord, const QString &yWord)
{
    const QStringList names = table->colNames();
    int number = 1;
    while (names.contains(xWord + QString::number(number))
           || names.contains(yWord + QString::number(number)))
        ++number;
    return number;
}

} // namespace

ResultColumns::ResultColumns(Table *table, const QString &xWord, const QString &yWord,
                             const QVector<double> &x, const QVector<double> &y)
{
    const QString number = QString::number(freeNumber(table, xWord, yWord));
    future::Table *part = table->table();
    part->beginMacro(QObject::tr("%1: add the result columns %2 and %3")
                         .arg(part->name(), xWord + number, yWord + number));
    const int first = table->numCols();
    table->addCol(Kelvaro::Y);
    table->addCol(Kelvaro::Y);
    table->setColName(first, xWord + number);
    table->setColName(first + 1, yWord + number);
    table->setColPlotDesignation(first, Kelvaro::X);
    table->column(first)->replaceValues(0, x);
    table->column(first + 1)->replaceValues(0, y);
    part->endMacro();
    // The worksheet has the last word on names: a curve follows the names the columns got.
    m_xName = table->colName(first);
    m_yName = table->colName(first + 1);
}
