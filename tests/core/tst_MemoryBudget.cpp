/*
 * Checks how the memory budget limits the size of a table, from the cost of its cells, rows and
 * columns. An Override replaces the budget for as long as it lives, so the tests can work out
 * limits by hand whatever machine they run on. Without one, the budget must stay within half of
 * what processLimit() finds. One test starts this program again under a lower limit to show that
 * the budget follows the process.
 */
#include "core/MemoryBudget.h"

#include <QProcess>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>

namespace {

//! The lowest of the machine's memory and the process's address-space and data limits.
qint64 processLimit()
{
    qint64 least = qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        // An unlimited resource has to be left out. RLIM_INFINITY is a huge unsigned value that
        // can turn negative as a qint64, and qMin() would then choose it.
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            least = qMin(least, qint64(limit.rlim_cur));
    }
    return least;
}

} // namespace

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
        // The columns alone take 1000 * 20480 = 20480000 of the 67108864 bytes, before the first
        // row is counted.
        QTest::newRow("many costly columns")
            << qint64(1000) << qint64(8) << qint64(16) << qint64(20 * 1024);
        // With no columns there are no cells, so only the cost of a row bounds the count.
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
        // The limit has to be exact: one more row must be refused, or mostRows() would be giving
        // away space that allows() grants.
        QVERIFY(!MemoryBudget::allows(rows + 1, columns, cellBytes, rowBytes, columnBytes));
    }

    void columnsBeyondTheBudgetLeaveNoRows()
    {
        const MemoryBudget::Override budget(1 << 20);
        // 1048576 / 96 is 10922, and one column more costs 10923 * 96 = 1048608 bytes, just over
        // the budget.
        QCOMPARE(MemoryBudget::mostRows((1 << 20) / 96 + 1, 8, 16, 96), qint64(0));
        // 2^62 columns times 96 does not fit into 64 bits. A product that wrapped around could
        // look affordable.
        QCOMPARE(MemoryBudget::mostRows(qint64(1) << 62, 8, 16, 96), qint64(0));
        QCOMPARE(MemoryBudget::mostRows(-1, 8, 16, 96), qint64(0));
    }

    void largeShareIsMoreThanAnEighth_data()
    {
        QTest::addColumn<qint64>("cells");
        QTest::addColumn<bool>("large");
        // 8000 bytes of budget, cells of 8 bytes: an eighth holds 125 of them.
        QTest::newRow("an eighth") << qint64(125) << false;
        // 126 * 8 is 1008, over the eighth of 1000 bytes. Exactly 1000 does not yet count as
        // large.
        QTest::newRow("a cell more") << qint64(126) << true;
        QTest::newRow("beyond the budget") << qint64(2000) << true;
        QTest::newRow("none") << qint64(0) << false;
    }

    void largeShareIsMoreThanAnEighth()
    {
        QFETCH(qint64, cells);
        const MemoryBudget::Override budget(8000);
        QTEST(MemoryBudget::isLargeShare(cells, 1, 8, 0, 0), "large");
    }

    void budgetTakesHalfTheProcessLimitAtMost()
    {
        QVERIFY(MemoryBudget::bytes() > 0);
        QVERIFY2(
            MemoryBudget::bytes() <= processLimit() / 2,
            qPrintable(QStringLiteral("%1 of %2").arg(MemoryBudget::bytes()).arg(processLimit())));
    }

    // A process limited far below the machine's memory, as a container or a shell's limit
    // may hold it: its budget follows the limit, not the machine.
    void budgetFollowsALimitOfTheProcess()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer maps more than a limited process may have");
#endif
        QProcess limited;
        limited.setProcessChannelMode(QProcess::MergedChannels);
        // The shell sets a data limit of 2097152 KiB, which is 2 GiB, and exec then replaces it
        // with this test program. The argument after the script becomes $0, the program's path,
        // and the function name makes the new process run that one test.
        limited.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("ulimit -d 2097152 && exec \"$0\" "
                                      "budgetTakesHalfTheProcessLimitAtMost"),
                       QCoreApplication::applicationFilePath()});
        QVERIFY(limited.waitForFinished(60000));
        QVERIFY2(limited.exitStatus() == QProcess::NormalExit && limited.exitCode() == 0,
                 limited.readAll().constData());
    }

    void overrideHoldsWhileItLives()
    {
        const qint64 machine = MemoryBudget::bytes();
        QVERIFY(machine > 0);
        {
            const MemoryBudget::Override outer(1000);
            QCOMPARE(MemoryBudget::bytes(), qint64(1000));
            // 10 * 12 * 8 is 960 bytes and fits into 1000, while 13 columns need 1040.
            QVERIFY(MemoryBudget::allows(10, 12, 8, 0, 0));
            QVERIFY(!MemoryBudget::allows(10, 13, 8, 0, 0));
            {
                // Overrides nest: the end of the inner one brings back the 1000 of the outer one,
                // not the budget of the machine.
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
