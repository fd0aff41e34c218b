#include "common/ResidentBytes.h"
#include "common/SameBits.h"
#include "core/column/ZeroPageBlock.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestZeroPageBlock : public QObject
{
    Q_OBJECT

private slots:
    void grownBlockKeepsItsNumbersAndAddsZeros_data()
    {
        QTest::addColumn<QVector<double>>("numbers");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("capacity");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("a few rows more") << QVector<double>{1.5, 2.5} << 10 << 10;
        QTest::newRow("far from empty") << QVector<double>() << (1 << 17) << (1 << 17);
        // Zeros, -0 and NaN are numbers of their own: each must come through as it was.
        QTest::newRow("far, with zeros and signs")
            << QVector<double>{1.5, -0.0, nan, 0.0, -2.0} << (1 << 17) << (1 << 18);
        QTest::newRow("capacity below the size") << QVector<double>{3.0} << (1 << 17) << 4;
        QTest::newRow("shorter than the block") << QVector<double>{1.0, 2.0, 3.0} << 2 << 2;
    }

    void grownBlockKeepsItsNumbersAndAddsZeros()
    {
        QFETCH(QVector<double>, numbers);
        QFETCH(int, size);
        QFETCH(int, capacity);
        QVector<double> block = numbers;
        // A copy that shares the block must keep its numbers.
        const QVector<double> shared = block;
        ZeroPageBlock::grow(&block, size, capacity);
        QCOMPARE(shared, numbers);
        QCOMPARE(block.size(), qMax(size, numbers.size()));
        QVERIFY(block.capacity() >= qMax(size, capacity));
        for (int i = 0; i < numbers.size(); ++i)
            QVERIFY2(sameBits(block.at(i), numbers.at(i)), qPrintable(QString::number(i)));
        for (const int row : {numbers.size(), block.size() / 2, block.size() - 1}) {
            if (row >= numbers.size() && row < block.size())
                QVERIFY2(sameBits(block.at(row), 0.0), qPrintable(QString::number(row)));
        }

        // The block is an ordinary one afterwards: it is written, shared, detached and grown.
        block[block.size() - 1] = 7.0;
        const QVector<double> copy = block;
        block.append(8.0);
        QCOMPARE(copy.constLast(), 7.0);
        QCOMPARE(block.constLast(), 8.0);
        QCOMPARE(block.at(block.size() - 2), 7.0);
    }

    // A block of 256 MB whose numbers are all zeros but the last takes a few pages.
    void zerosTakeNoMemoryUntilWritten()
    {
        const qint64 before = residentBytes();
        QVector<double> block{1.0};
        ZeroPageBlock::grow(&block, 1 << 25, 1 << 25);
        block[block.size() - 1] = 2.0;
        const qint64 grown = residentBytes() - before;
        QVERIFY2(grown < (qint64(32) << 20), qPrintable(QString::number(grown)));
        QCOMPARE(block.constFirst(), 1.0);
        QCOMPARE(block.constLast(), 2.0);
    }
};

QTEST_GUILESS_MAIN(TestZeroPageBlock)
#include "tst_ZeroPageBlock.moc"
