#ifndef ANALYSISTEST_H
#define ANALYSISTEST_H

#include "app/ApplicationWindow.h"
#include "common/ColumnCells.h"
#include "common/MainWindowTest.h"
#include "core/column/Column.h"
#include "table/Table.h"

#include <QStringList>

// The base of tests of analysis operations: before every test a fresh main window, shown, in
// which the test makes its worksheets; settings of their own for the whole test.
class AnalysisTest : public MainWindowTest
{
    Q_OBJECT

protected:
    //! A worksheet Table1 of the numeric columns A, B, ..., one for each entry of \a cells,
    //! filled as setCells() reads it; shorter columns end in empty cells.
    Table *worksheet(const QStringList &cells)
    {
        QList<Column *> columns;
        for (int i = 0; i < cells.size(); ++i) {
            auto *column = new Column(QString(QLatin1Char('A' + i)), Kelvaro::Numeric);
            setCells(column, cells.at(i));
            columns << column;
        }
        return m_main->newTable(QStringLiteral("Table1"), QString(), columns);
    }
};

#endif // ANALYSISTEST_H
