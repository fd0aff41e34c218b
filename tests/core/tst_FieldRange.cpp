#include "core/FieldRange.h"

#include <QtTest>

class TestFieldRange : public QObject
{
    Q_OBJECT

private slots:
    void fieldsOfARun_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("inside") << "3" << true;
        QTest::newRow("lowest") << "-5" << true;
        QTest::newRow("highest") << "5" << true;
        QTest::newRow("below") << "-5.5" << false;
        QTest::newRow("above") << "6" << false;
        QTest::newRow("no number") << "nan" << false;
        QTest::newRow("infinite") << "-inf" << false;
        // It reads as infinite, though it does not count as read.
        QTest::newRow("beyond a double") << "1e400" << false;
        // These read as 0, as the readers always took them.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("a word") << "abc" << true;
        QTest::newRow("below the smallest double") << "1e-400" << true;
    }

    void fieldsOfARun()
    {
        QFETCH(QString, text);
        QFETCH(bool, admitted);
        const FieldRange range{2, 3, -5, 5};
        QCOMPARE(range.admits({"key", "99", text, "0"}), admitted);
        QCOMPARE(range.admits({"key", "99", "0", text}), admitted);
        // Fields outside the run, and those beyond the line's end, are not looked at.
        QVERIFY(range.admits({text, text, "0"}));
    }

    void everyRangeMustAdmit()
    {
        const QStringList fields{"scale", "2", "0", "10"};
        QVERIFY(FieldRange::allAdmit(fields, {}));
        QVERIFY(FieldRange::allAdmit(
            fields, {FieldRange::codes(1, 1, 0, 3), FieldRange::coordinates(2, 3)}));
        QVERIFY(!FieldRange::allAdmit(
            fields, {FieldRange::codes(1, 1, 0, 1), FieldRange::coordinates(2, 3)}));
        // Coordinates are finite and so are their differences.
        QVERIFY(!FieldRange::coordinates(1, 1).admits({"x", "1e301"}));
        QVERIFY(FieldRange::coordinates(1, 1).admits({"x", "-1e300"}));
    }
};

QTEST_MAIN(TestFieldRange)
#include "tst_FieldRange.moc"
