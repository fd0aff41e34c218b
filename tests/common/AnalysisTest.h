#ifndef ANALYSISTEST_H
#define ANALYSISTEST_H

#include "app/ApplicationWindow.h"
#include "common/ColumnCells.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "core/column/Column.h"
#include "table/Table.h"

#include <QObject>
#include <QStringList>
#include <QtTest>

#include <memory>

// The base of tests of analysis operations: before every test a fresh main window, shown, in
// which the test makes its worksheets; settings of their own for the whole test.
class AnalysisTest : public QObject
{
    Q_OBJECT

protected:
    TemporarySettings m_settings;
    std::unique_ptr<ApplicationWindow> m_main;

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

protected slots:
    void init()
    {
        QVERIFY(m_settings.isValid());
        m_main = shownMainWindow();
        QVERIFY(m_main);
    }

    void cleanup() { m_main.reset(); }
};

#endif // ANALYSISTEST_H
