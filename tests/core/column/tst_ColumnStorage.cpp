/*
 * Tests the storage behind a column directly, without undo: writing, growing, inserting, removing,
 * copying and marking rows. Each test fills a storage, often clears the signal log, makes the edit
 * and then compares row count, cells, attribute intervals and signals. Invalid marks, masks and
 * formulas are kept as row intervals apart from the cells and may reach beyond the last row. An
 * edit that cannot be done has to stop before the first signal and leave the cells as they were.
 */
#include "common/ColumnStorage.h"
#include "common/FakeColumn.h"
#include "common/ResidentBytes.h"

#include <QtTest>

#include <climits>
#include <new>

namespace {

using Storage = ColumnStorage;

// The pair that one change of cells sends, in this order, however many rows it touches.
const QStringList dataSignals{QStringLiteral("dataAboutToChange"), QStringLiteral("dataChanged")};

QDateTime someTime(int day)
{
    // A time with seconds and milliseconds makes it visible if an edit drops part of it.
    return QDateTime(QDate(2016, 2, day), QTime(14, 5, 9, 7));
}

} // namespace

class TestColumnStorage : public QObject
{
    Q_OBJECT

private slots:
    void writingBeyondTheEndGrowsWithInvalidGap()
    {
        Storage s(Kelvaro::Numeric);
        // Writing row 5 of an empty storage makes six rows. The skipped rows 0 to 4 read as 0.0
        // and are marked invalid, since nobody entered them.
        s.d.setValueAt(5, 2.5);
        QCOMPARE(s.d.rowCount(), 6);
        for (int row = 0; row < 5; ++row)
            QCOMPARE(s.d.valueAt(row), 0.0);
        QCOMPARE(s.d.valueAt(5), 2.5);
        QCOMPARE(s.invalid(), QStringLiteral("0..4"));
        QCOMPARE(s.signalLog.log, dataSignals);
    }

    // A number written at row 99999999 of an empty column: the rows before it are empty
    // cells that take a few pages, not 800 MB, until written.
    void writingFarBeyondTheEndTakesNoMemoryForTheGap()
    {
        Storage s(Kelvaro::Numeric);
        // Row 0 gets a value first, so the gap starts at row 1 and the test also sees that
        // existing cells survive the growth.
        s.d.setValueAt(0, 1.5);
        s.signalLog.log.clear();
        // Measured after the small first write, so that its start-up allocations are not counted
        // as growth.
        const qint64 before = residentBytes();
        s.d.setValueAt(99999999, 2.5);
        const qint64 grown = residentBytes() - before;
        // The limit is 64 MiB, far below the 800 MB that the block would take if each of its cells
        // were touched.
        QVERIFY2(grown < (qint64(64) << 20), qPrintable(QString::number(grown)));
        QCOMPARE(s.d.rowCount(), 100000000);
        QCOMPARE(s.d.valueAt(0), 1.5);
        // The gap is read only after the measurement, because reading may bring pages into memory
        // as well.
        QCOMPARE(s.d.valueAt(50000000), 0.0);
        QCOMPARE(s.d.valueAt(99999999), 2.5);
        QCOMPARE(s.invalid(), QStringLiteral("1..99999998"));
        QCOMPARE(s.signalLog.log, dataSignals);
    }

    void writingRightAfterTheEndAppendsAValidRow()
    {
        Storage s(Kelvaro::Numeric);
        s.d.replaceValues(0, {1, 2, 3});
        // Row 3 is exactly the row count, so there is no gap and nothing to mark invalid.
        s.d.setValueAt(3, 4);
        QCOMPARE(s.d.rowCount(), 4);
        QCOMPARE(s.invalid(), QString());
    }

    // A storage takes writes of its own data type and ignores others without a signal. Were they
    // accepted, row 0 would lose its number.
    void writesOfAnotherTypeChangeNothing()
    {
        Storage s(Kelvaro::Numeric);
        s.d.setValueAt(0, 1);
        s.signalLog.log.clear();
        s.d.setTextAt(0, QStringLiteral("x"));
        s.d.replaceTexts(0, {QStringLiteral("x")});
        s.d.setDateTimeAt(0, someTime(1));
        s.d.replaceDateTimes(0, {someTime(1)});
        s.d.setDateAt(0, QDate(2016, 1, 1));
        QCOMPARE(s.d.rowCount(), 1);
        QCOMPARE(s.d.valueAt(0), 1.0);
        QVERIFY(s.signalLog.log.isEmpty());
    }

    void readsOutsideGiveEmptyValues()
    {
        Storage s(Kelvaro::Text);
        s.d.setTextAt(0, QStringLiteral("a"));
        // A read of the wrong type gives that type's empty value: 0.0, a null text or an invalid
        // date-time. Rows -1 and 1 do the same for the right type.
        QCOMPARE(s.d.valueAt(0), 0.0);
        QVERIFY(s.d.textAt(-1).isNull());
        QVERIFY(s.d.textAt(1).isNull());
        QVERIFY(!s.d.dateTimeAt(0).isValid());
        QCOMPARE(s.d.textAt(0), QStringLiteral("a"));
    }

    void dateTimeValidityFollowsTheValue()
    {
        Storage s(Kelvaro::DateTime);
        s.d.replaceDateTimes(0, {someTime(1), someTime(2), someTime(3)});
        // For date-times the mark follows the value written, so storing an invalid QDateTime marks
        // the row without a call to setInvalid().
        s.d.setDateTimeAt(2, QDateTime());
        QCOMPARE(s.d.rowCount(), 3);
        QCOMPARE(s.invalid(), QStringLiteral("2..2"));
        // Appends rows 3 and 4, of which just row 4 has no valid value, so a new run 4..4 appears
        // beside 2..2.
        s.d.replaceDateTimes(3, {someTime(4), QDateTime()});
        QCOMPARE(s.invalid(), QStringLiteral("2..2, 4..4"));
        QVERIFY(!s.d.invalidRows().isSet(3));
    }

    void runsOfInvalidDateTimesAreMarkedAsRuns()
    {
        Storage s(Kelvaro::DateTime);
        s.d.replaceDateTimes(2, {QDateTime(), QDateTime(), someTime(1), QDateTime()});
        QCOMPARE(s.d.rowCount(), 6);
        // The gap 0..1 and the invalid values in rows 2 and 3 join into one run. Row 4 is valid,
        // which leaves row 5 a run of its own.
        QCOMPARE(s.invalid(), QStringLiteral("0..3, 5..5"));
        QCOMPARE(s.signalLog.log, dataSignals);
    }

    void setDateAndTimeKeepTheOtherPart()
    {
        Storage s(Kelvaro::DateTime);
        s.d.setDateTimeAt(0, someTime(3));
        s.d.setDateAt(0, QDate(2000, 1, 2));
        QCOMPARE(s.d.dateTimeAt(0), QDateTime(QDate(2000, 1, 2), QTime(14, 5, 9, 7)));
        s.d.setTimeAt(0, QTime(1, 2));
        // QTime(1, 2) has no seconds or milliseconds, so the old 9.007 seconds must be gone while
        // the date stays.
        QCOMPARE(s.d.dateTimeAt(0), QDateTime(QDate(2000, 1, 2), QTime(1, 2)));
    }

    void replacingARunBeyondTheEnd()
    {
        Storage s(Kelvaro::Text);
        s.d.replaceTexts(0, {QStringLiteral("a")});
        // Marks ten rows although one exists, so the write below lands in the middle of an invalid
        // run.
        s.d.setInvalid(Interval<int>(0, 9));
        s.signalLog.log.clear();
        s.d.replaceTexts(3, {QStringLiteral("d"), QString()});
        QCOMPARE(s.d.rowCount(), 5);
        QCOMPARE(s.d.textAt(3), QStringLiteral("d"));
        // Writing rows 3 and 4 cuts them out of 0..9, and the gap rows 1 and 2 stay invalid. The
        // null text in row 4 still counts as a valid cell. The part after the cut is listed first,
        // an order the comparison relies on.
        QCOMPARE(s.invalid(), QStringLiteral("5..9, 0..2"));
        QCOMPARE(s.signalLog.log, dataSignals);
    }

    void insertingRows_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("invalid");
        QTest::addColumn<QString>("masked");
        // Ten rows with invalid and masked rows 2..6 before each insertion.
        QTest::newRow("inside a run") << 4 << 2 << 12 << "2..8"
                                      << "6..8, 2..3";
        // Row 10 is the row count, so this appends: the new rows 10 to 12 are invalid and the
        // masks do not move.
        QTest::newRow("at the end") << 10 << 3 << 13 << "2..6, 10..12"
                                    << "2..6";
        // Row 12 lies beyond the ten rows, so no row is added and both attributes stay.
        QTest::newRow("past the end") << 12 << 3 << 10 << "2..6"
                                      << "2..6";
        // The old run moves down by one, and the new row 0 is a separate invalid run.
        QTest::newRow("at the start") << 0 << 1 << 11 << "3..7, 0..0"
                                      << "3..7";
    }

    void insertingRows()
    {
        QFETCH(int, before);
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(QString, invalid);
        QFETCH(QString, masked);
        Storage s(Kelvaro::Numeric);
        // Cells of 1.0 make an inserted empty cell, which reads 0.0, easy to tell apart.
        s.d.replaceValues(0, QVector<double>(10, 1.0));
        s.d.setInvalid(Interval<int>(2, 6));
        s.d.setMasked(Interval<int>(2, 6));
        s.signalLog.log.clear();
        s.d.insertRows(before, count);
        QCOMPARE(s.d.rowCount(), rows);
        // Inserted rows are empty and thus invalid, but not masked. Two rows put before row 4
        // extend the invalid run 2..6 to 2..8, while the mask splits into 2..3 and 6..8.
        QCOMPARE(s.invalid(), invalid);
        QCOMPARE(s.masked(), masked);
        const QString args = QStringLiteral("(%1,%2)").arg(before).arg(count);
        // The row signals carry the arguments as given and are sent even when the insertion lies
        // past the end and adds no row.
        QCOMPARE(s.signalLog.log,
                 (QStringList{"rowsAboutToBeInserted" + args, "rowsInserted" + args}));
        // Past the end nothing was inserted, so there is no new cell to look at.
        if (before <= 10)
            QCOMPARE(s.d.valueAt(before), 0.0);
    }

    void insertingRowsSplitsFormulas()
    {
        Storage s(Kelvaro::Numeric);
        s.d.replaceValues(0, QVector<double>(10, 1.0));
        s.d.setFormula(Interval<int>(0, 9), QStringLiteral("t"));
        s.d.insertRows(5, 2);
        // New rows get no formula, so 0..9 splits around rows 5 and 6, and the later half moves
        // down by two. Intervals and values are parallel lists, hence "t" twice.
        QCOMPARE(intervalsText(s.d.formulas().intervals()), QStringLiteral("7..11, 0..4"));
        QCOMPARE(s.d.formulas().values(), (QList<QString>{"t", "t"}));
        QVERIFY(s.d.formulas().value(5).isNull());
        QVERIFY(s.d.formulas().value(6).isNull());
    }

    void removingRowsJoinsInvalidRuns()
    {
        Storage s(Kelvaro::Numeric);
        s.d.replaceValues(0, {0, 1, 2, 3, 4, 5, 6});
        s.d.setInvalid(Interval<int>(0, 1));
        s.d.setInvalid(Interval<int>(4, 5));
        s.signalLog.log.clear();
        s.d.removeRows(2, 2);
        // Without rows 2 and 3, the run 4..5 moves up to 2..3 and touches 0..1. Touching runs have
        // to merge into 0..3.
        QCOMPARE(s.invalid(), QStringLiteral("0..3"));
        QCOMPARE(s.d.rowCount(), 5);
        QCOMPARE(s.d.valueAt(2), 4.0);
        QCOMPARE(s.signalLog.log, (QStringList{"rowsAboutToBeRemoved(2,2)", "rowsRemoved(2,2)"}));
    }

    void removingRowsPastTheEndOnlyMovesAttributes()
    {
        Storage s(Kelvaro::Numeric);
        s.d.replaceValues(0, {0, 1, 2});
        s.d.setMasked(Interval<int>(8, 9));
        s.signalLog.log.clear();
        // Rows 4 to 6 do not exist, so no cell goes. The mask at 8..9 still moves up by three to
        // 5..6, and the signals are sent.
        s.d.removeRows(4, 3);
        QCOMPARE(s.d.rowCount(), 3);
        QCOMPARE(s.masked(), QStringLiteral("5..6"));
        QCOMPARE(s.signalLog.log, (QStringList{"rowsAboutToBeRemoved(4,3)", "rowsRemoved(4,3)"}));
        // The count reaches past the end and is cut to the rows present: rows 1 and 2 go, row 0
        // stays.
        s.d.removeRows(1, 10);
        QCOMPARE(s.d.rowCount(), 1);
    }

    void copyingAWholeColumn()
    {
        Storage s(Kelvaro::Numeric);
        // The storage's own mask and formula, set while it has no rows. Copying brings in cells
        // and invalid marks and must leave these two alone.
        s.d.setMasked(Interval<int>(0, 0));
        s.d.setFormula(Interval<int>(0, 3), QStringLiteral("f"));
        FakeColumn source(QVector<double>{1, 2, 3});
        source.setInvalid(Interval<int>(1, 1));
        s.signalLog.log.clear();
        QVERIFY(s.d.copy(&source));
        QCOMPARE(s.d.rowCount(), 3);
        QCOMPARE(s.d.valueAt(2), 3.0);
        QCOMPARE(s.invalid(), QStringLiteral("1..1"));
        QCOMPARE(s.masked(), QStringLiteral("0..0"));
        QCOMPARE(s.d.formulas().value(3), QStringLiteral("f"));
        QCOMPARE(s.signalLog.log, dataSignals);
    }

    void copiesBetweenStoragesShareUntilWritten()
    {
        Storage s(Kelvaro::Numeric);
        s.d.replaceValues(0, {1, 2});
        Column::Private backup(Kelvaro::Numeric);
        QVERIFY(backup.copy(s.d));
        // Writing to one storage after the copy must not show in the other, whatever cells they
        // share until then.
        s.d.setValueAt(0, 9);
        QCOMPARE(backup.valueAt(0), 1.0);
        QCOMPARE(s.d.valueAt(0), 9.0);
    }

    void copyingAnotherDataTypeFails()
    {
        Storage s(Kelvaro::Numeric);
        s.d.setValueAt(0, 1);
        s.signalLog.log.clear();
        FakeColumn texts(QStringList{"a", "b"});
        // The type is checked before anything is announced, so a refused copy returns false with
        // an empty log.
        QVERIFY(!s.d.copy(&texts));
        QVERIFY(!s.d.copyRows(&texts, 0, 0, 1));
        QCOMPARE(s.d.rowCount(), 1);
        QVERIFY(s.signalLog.log.isEmpty());
    }

    void copyingRows()
    {
        Storage s(Kelvaro::Text);
        s.d.replaceTexts(0, {"a", "b"});
        s.d.setInvalid(Interval<int>(0, 0));
        FakeColumn source(QStringList{"p", "q", "r", "s"});
        source.setInvalid(Interval<int>(2, 2));
        s.signalLog.log.clear();
        // Takes source rows 1 to 3 into rows 4 to 6, two rows past the end of the storage.
        QVERIFY(s.d.copyRows(&source, 1, 4, 3));
        QCOMPARE(s.d.rowCount(), 7);
        QCOMPARE(s.d.textAt(4), QStringLiteral("q"));
        QCOMPARE(s.d.textAt(6), QStringLiteral("s"));
        // Three sources meet here: 0..0 was marked before, 2..3 is the gap, and 5..5 is the
        // source's invalid row 2 moved by three.
        QCOMPARE(s.invalid(), QStringLiteral("0..0, 2..3, 5..5"));
        QCOMPARE(s.signalLog.log, dataSignals);
    }

    void copyingRowsFromAStorageTakesItsInvalidRuns()
    {
        Storage s(Kelvaro::Numeric);
        Column::Private source(Kelvaro::Numeric);
        source.replaceValues(0, {1, 2, 3, 4, 5});
        source.setInvalid(Interval<int>(0, 2));
        // The run reaches beyond the source's five rows and beyond the range copied below, so it
        // has to be cut at both.
        source.setInvalid(Interval<int>(4, 9));
        QVERIFY(s.d.copyRows(source, 2, 0, 3));
        QCOMPARE(s.d.rowCount(), 3);
        QCOMPARE(s.d.valueAt(1), 4.0);
        // Source rows 2 to 4 become rows 0 to 2. Rows 2 and 4 were invalid there, which marks rows
        // 0 and 2 here.
        QCOMPARE(s.invalid(), QStringLiteral("0..0, 2..2"));
    }

    void copyingRowsWithinTheStorageReadsThemAsTheyWere()
    {
        Storage s(Kelvaro::Numeric);
        s.d.replaceValues(0, {1, 2, 3, 4});
        s.d.setInvalid(Interval<int>(1, 1));
        // Source and target overlap. Copying cell by cell from the front would spread the 1 from
        // row 0; the result must be 1, 1, 2, 3, 4 and an empty cell.
        QVERIFY(s.d.copyRows(s.d, 0, 1, 5));
        QCOMPARE(s.d.rowCount(), 6);
        QCOMPARE(s.d.valueAt(1), 1.0);
        QCOMPARE(s.d.valueAt(4), 4.0);
        // The row beyond the end of the block read is an empty cell.
        QCOMPARE(s.d.valueAt(5), 0.0);
        // The mark moves with its cell from row 1 to row 2, and row 1 takes over the valid state
        // of row 0.
        QCOMPARE(s.invalid(), QStringLiteral("2..2"));
    }

    void copyingNoRowsDoesNothing()
    {
        Storage s(Kelvaro::Numeric);
        FakeColumn source(QVector<double>{1});
        // A count of zero succeeds, and the target row 5 must not make the storage grow.
        QVERIFY(s.d.copyRows(&source, 0, 5, 0));
        QCOMPARE(s.d.rowCount(), 0);
        QVERIFY(s.signalLog.log.isEmpty());
    }

    void markingRowsAlwaysSignals()
    {
        Storage s(Kelvaro::Numeric);
        s.d.setInvalid(Interval<int>(0, 9));
        s.signalLog.log.clear();
        // Rows 2 and 3 are invalid already. The signals come all the same, as the storage does not
        // compare old and new marks.
        s.d.setInvalid(Interval<int>(2, 3));
        QCOMPARE(s.invalid(), QStringLiteral("0..9"));
        QCOMPARE(s.signalLog.log, dataSignals);
        s.d.setMasked(4, true);
        s.d.clearMasks();
        // Skips the two data signals checked above; masks have signals of their own.
        QCOMPARE(s.signalLog.log.mid(2), (QStringList{"maskingAboutToChange", "maskingChanged",
                                                      "maskingAboutToChange", "maskingChanged"}));
    }

    void replacingDataHandsBackTheOldBlock()
    {
        Storage s(Kelvaro::Numeric);
        s.d.replaceValues(0, {1, 2});
        RowAttribute<bool> invalid;
        invalid.setValue(Interval<int>(0, 0));
        auto block = std::make_unique<Column::Private::Data>(QVector<double>{7});
        // The new block is moved in and the old one moved out, so a caller can keep it and put it
        // back later.
        std::unique_ptr<Column::Private::Data> old = s.d.replaceData(std::move(block), invalid);
        QCOMPARE(std::get<QVector<double>>(*old), (QVector<double>{1, 2}));
        QCOMPARE(s.d.rowCount(), 1);
        QCOMPARE(s.invalid(), QStringLiteral("0..0"));
        // Without a block only the invalid rows change.
        QVERIFY(!s.d.replaceData(nullptr, RowAttribute<bool>()));
        QCOMPARE(s.d.valueAt(0), 7.0);
        QCOMPARE(s.invalid(), QString());
    }

    void plotDesignationAlwaysSignals()
    {
        Storage s(Kelvaro::Numeric);
        QCOMPARE(s.d.plotDesignation(), Kelvaro::noDesignation);
        s.d.setPlotDesignation(Kelvaro::noDesignation);
        s.d.setPlotDesignation(Kelvaro::yErr);
        QCOMPARE(s.d.plotDesignation(), Kelvaro::yErr);
        // Two calls with two signals each, although the first sets the value already there.
        // Column::setPlotDesignation() is the one that skips an equal value.
        QCOMPARE(s.signalLog.log.size(), 4);
    }

    // Negative rows, counts and sizes are all refused before any signal. The copy calls also
    // report this by returning false, while the other calls just do nothing.
    void negativeRowsWriteNothing()
    {
        Storage s(Kelvaro::Numeric);
        s.d.replaceValues(0, {1, 2});
        s.signalLog.log.clear();
        FakeColumn source(QVector<double>{5});
        s.d.setValueAt(-1, 3);
        s.d.replaceValues(-2, {3, 4, 5});
        s.d.insertRows(-1, 2);
        s.d.insertRows(0, -2);
        s.d.removeRows(-1, 2);
        s.d.removeRows(0, -1);
        s.d.resizeTo(-4);
        QVERIFY(!s.d.copyRows(&source, 0, -1, 1));
        QVERIFY(!s.d.copyRows(&source, -1, 0, 1));
        QVERIFY(!s.d.copyRows(&source, 0, 0, -1));
        QCOMPARE(s.d.rowCount(), 2);
        QCOMPARE(s.d.valueAt(0), 1.0);
        QVERIFY(s.signalLog.log.isEmpty());
    }

    void rowsBeyondTheIntegerRangeWriteNothing()
    {
        Storage s(Kelvaro::Text);
        s.d.setTextAt(0, QStringLiteral("a"));
        s.signalLog.log.clear();
        // Row INT_MAX would need INT_MAX + 1 rows, more than an int can count, so the write is
        // ignored instead of overflowing.
        s.d.setTextAt(INT_MAX, QStringLiteral("x"));
        // The start row still fits, but INT_MAX - 1 plus two texts ends one past the limit.
        s.d.replaceTexts(INT_MAX - 1, {"x", "y"});
        // Here the row already present tips the sum over: 1 + INT_MAX.
        s.d.insertRows(0, INT_MAX);
        QCOMPARE(s.d.rowCount(), 1);
        QVERIFY(s.signalLog.log.isEmpty());
    }

    void failedGrowthLeavesTheColumnAsItWas_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("numbers") << int(Kelvaro::Numeric);
        QTest::newRow("texts") << int(Kelvaro::Text);
        QTest::newRow("date-times") << int(Kelvaro::DateTime);
    }

    void failedGrowthLeavesTheColumnAsItWas()
    {
        QFETCH(int, mode);
        Storage s{Kelvaro::ColumnMode(mode)};
        // A mark on a storage without rows, there to show later that the failed edits left the
        // attributes alone.
        s.d.setInvalid(Interval<int>(7, 7));
        s.signalLog.log.clear();
        // No block of this many rows can be allocated: the edit fails before it starts.
        QVERIFY_EXCEPTION_THROWN(s.d.insertRows(0, INT_MAX - 1), std::bad_alloc);
        // Writes of another type are ignored without an exception, so each data type needs a call
        // of its own to reach the allocation.
        switch (s.d.dataType()) {
        case Kelvaro::TypeDouble:
            QVERIFY_EXCEPTION_THROWN(s.d.setValueAt(INT_MAX - 1, 1.0), std::bad_alloc);
            break;
        case Kelvaro::TypeQString:
            // Ends at INT_MAX - 1 rows, which an int can still count. The range check lets it
            // through and the allocation is what fails.
            QVERIFY_EXCEPTION_THROWN(s.d.replaceTexts(INT_MAX - 2, {"a"}), std::bad_alloc);
            break;
        case Kelvaro::TypeQDateTime:
            QVERIFY_EXCEPTION_THROWN(s.d.setDateTimeAt(INT_MAX - 1, someTime(1)), std::bad_alloc);
            break;
        }
        QCOMPARE(s.d.rowCount(), 0);
        QCOMPARE(s.invalid(), QStringLiteral("7..7"));
        // The memory has to be obtained before the first signal; otherwise listeners would hear of
        // a change that never ends.
        QVERIFY(s.signalLog.log.isEmpty());
    }
};

QTEST_MAIN(TestColumnStorage)
#include "tst_ColumnStorage.moc"
