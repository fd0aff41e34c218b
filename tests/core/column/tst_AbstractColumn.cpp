/*
 * Checks what a column does when its class supplies nothing but its type, mode, row count and
 * designation. A small subclass with a fixed row count is read, edited and destroyed, and the
 * tests compare the inherited return values, the row count and the signals caught by a recorder.
 * Each test builds its own columns, so the tests share no state and can run in any order.
 */
#include "common/ColumnSignalRecorder.h"
#include "common/FakeColumn.h"
#include "core/column/AbstractColumn.h"

#include <QtTest>

namespace {

// Only what a column must provide: every other operation keeps the interface's default.
class MinimalColumn : public AbstractColumn
{
public:
    explicit MinimalColumn(int rows) : AbstractColumn(QStringLiteral("minimal")), m_rows(rows) { }
    Kelvaro::ColumnDataType dataType() const override { return Kelvaro::TypeDouble; }
    Kelvaro::ColumnMode columnMode() const override { return Kelvaro::Numeric; }
    int rowCount() const override { return m_rows; }
    Kelvaro::PlotDesignation plotDesignation() const override { return Kelvaro::Y; }

private:
    int m_rows;
};

} // namespace

class TestAbstractColumn : public QObject
{
    Q_OBJECT

private slots:
    void rowsOutsideAreInvalid_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("first row") << "0..0" << false;
        QTest::newRow("last row") << "2..2" << false;
        QTest::newRow("all rows") << "0..2" << false;
        QTest::newRow("before the first") << "-1..-1" << true;
        QTest::newRow("after the last") << "3..3" << true;
        QTest::newRow("reaching past the end") << "0..3" << true;
    }

    void rowsOutsideAreInvalid()
    {
        QFETCH(QString, rows);
        QFETCH(bool, invalid);
        const MinimalColumn column(3);
        const QStringList ends = rows.split(QStringLiteral(".."));
        const Interval<int> interval(ends.at(0).toInt(), ends.at(1).toInt());
        // The whole interval must lie within rows 0 to 2: 0..3 counts as invalid because of its
        // last row, although its first three rows are valid.
        QCOMPARE(column.isInvalid(interval), invalid);
        // Only a one-row interval has a matching single-row question, so 0..2 and 0..3 skip this
        // second check.
        if (interval.start() == interval.end())
            QCOMPARE(column.isInvalidAt(interval.start()), invalid);
    }

    void readsNeverFail()
    {
        MinimalColumn column(3);
        QVERIFY(column.isReadOnly());
        QCOMPARE(column.valueAt(1), 0.0);
        QVERIFY(column.textAt(1).isEmpty());
        QVERIFY(column.formulaAt(1).isNull());
        QVERIFY(!column.dateAt(1).isValid());
        QVERIFY(!column.timeAt(1).isValid());
        QVERIFY(!column.dateTimeAt(1).isValid());
        QVERIFY(!column.isMaskedAt(1));
        QVERIFY(column.invalidIntervals().isEmpty() && column.maskedIntervals().isEmpty());
        QVERIFY(column.formulaIntervals().isEmpty());
        QVERIFY(!column.copy(&column));
        QVERIFY(!column.copyRows(&column, 0, 0, 1));

        // From here on the edits must do nothing: the recorder starts empty and has to stay so,
        // and the row count must still be 3.
        ColumnSignalRecorder recorder(&column);
        column.insertRows(0, 2);
        column.removeRows(0, 1);
        column.clear();
        column.replaceValues(0, {1.0});
        QCOMPARE(column.rowCount(), 3);
        QVERIFY(recorder.log.isEmpty());
    }

    void announceReplacementOnlyTells()
    {
        MinimalColumn column(3);
        const FakeColumn replacement(QStringList{QStringLiteral("a")}, QStringLiteral("new"));
        ColumnSignalRecorder recorder(&column);
        column.announceReplacement(&replacement);
        QCOMPARE(recorder.log, QStringList{"aboutToBeReplaced(new)"});
        QCOMPARE(column.rowCount(), 3);
    }

    void destructionIsAnnounced()
    {
        auto *column = new MinimalColumn(1);
        // The address is kept as a number because the pointer may no longer be used once the
        // column is deleted.
        const quintptr identity = quintptr(column);
        quintptr announced = 0;
        // The connection ends with this local object, which is destroyed before the number that
        // the lambda writes to.
        QObject guard;
        connect(column, &AbstractColumn::aboutToBeDestroyed, &guard,
                [&announced](const AbstractColumn *source) { announced = quintptr(source); });
        delete column;
        QCOMPARE(announced, identity);
    }
};

QTEST_GUILESS_MAIN(TestAbstractColumn)
#include "tst_AbstractColumn.moc"
