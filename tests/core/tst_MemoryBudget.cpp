#include "core/MemoryBudget.h"

#include <QtTest>

class TestMemoryBudget : public QObject
{
    Q_OBJECT

private slots:
    void mostRowsIsTheLastSizeAllowed_data()
    {
        QTest::addColumn<qint64>("columns");
        QTest::addColumn<qint64>("cellBytes");
        QTest::addColumn<qint64>("rowBytes");
        QTest::addColumn<qint64>("columnBytes");
        QTest::newRow("one column") << qint64(1) << qint64(8) << qint64(16) << qint64(96);
        QTest::newRow("many costly columns")
            << qint64(1000) << qint64(8) << qint64(16) << qint64(20 * 1024);
        QTest::newRow("no columns") << qint64(0) << qint64(8) << qint64(16) << qint64(20 * 1024);
        QTest::newRow("rows that cost nothing alone")
            << qint64(3) << qint64(8) << qint64(0) << qint64(0);
    }

    void mostRowsIsTheLastSizeAllowed()
    {
        QFETCH(qint64, columns);
        QFETCH(qint64, cellBytes);
        QFETCH(qint64, rowBytes);
        QFETCH(qint64, columnBytes);
        const MemoryBudget::Override budget(qint64(1) << 26);
        const qint64 rows = MemoryBudget::mostRows(columns, cellBytes, rowBytes, columnBytes);
        QVERIFY(rows > 0);
        QVERIFY(MemoryBudget::allows(rows, columns, cellBytes, rowBytes, columnBytes));
        QVERIFY(!MemoryBudget::allows(rows + 1, columns, cellBytes, rowBytes, columnBytes));
    }

    void columnsBeyondTheBudgetLeaveNoRows()
    {
        const MemoryBudget::Override budget(1 << 20);
        QCOMPARE(MemoryBudget::mostRows((1 << 20) / 96 + 1, 8, 16, 96), qint64(0));
        QCOMPARE(MemoryBudget::mostRows(qint64(1) << 62, 8, 16, 96), qint64(0));
        QCOMPARE(MemoryBudget::mostRows(-1, 8, 16, 96), qint64(0));
    }

    void overrideHoldsWhileItLives()
    {
        const qint64 machine = MemoryBudget::bytes();
        QVERIFY(machine > 0);
        {
            const MemoryBudget::Override outer(1000);
            QCOMPARE(MemoryBudget::bytes(), qint64(1000));
            QVERIFY(MemoryBudget::allows(10, 12, 8, 0, 0));
            QVERIFY(!MemoryBudget::allows(10, 13, 8, 0, 0));
            {
                const MemoryBudget::Override inner(50);
                QCOMPARE(MemoryBudget::bytes(), qint64(50));
            }
            QCOMPARE(MemoryBudget::bytes(), qint64(1000));
        }
        QCOMPARE(MemoryBudget::bytes(), machine);
    }
};

QTEST_GUILESS_MAIN(TestMemoryBudget)
#include "tst_MemoryBudget.moc"
