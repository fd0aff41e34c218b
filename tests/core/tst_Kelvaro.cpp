/*
 * Checks the version texts of Kelvaro and the lookup between the values and the keys of its enums,
 * where the enum is named by a string. The two directions report failure differently: a lookup by
 * value gives an empty key for a value the enum lacks and "invalid" for an enum it does not know,
 * while a lookup by key gives -1 in either case.
 */
#include "core/Kelvaro.h"

#include <QtTest>

class TestKelvaro : public QObject
{
    Q_OBJECT

private slots:
    void versionTexts()
    {
        QCOMPARE(Kelvaro::version(), 1);
        QCOMPARE(Kelvaro::versionString(), QStringLiteral("Kelvaro 0.0.1"));
        QCOMPARE(Kelvaro::displayVersion(), QStringLiteral("0.01A"));
        QCOMPARE(Kelvaro::extraVersion(), QStringLiteral("-alpha"));
        QCOMPARE(Kelvaro::releaseDateString(), QStringLiteral("March 10, 2016"));
    }

    void enumValueToKey_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("enumName");
        QTest::addColumn<QString>("key");
        QTest::newRow("Y") << 2 << "PlotDesignation"
                           << "Y";
        QTest::newRow("yErr") << 5 << "PlotDesignation"
                              << "yErr";
        QTest::newRow("DateTime") << 6 << "ColumnMode"
                                  << "DateTime";
        // ColumnMode has a gap at 3, although the same number is a key in ColumnDataType below.
        // The value is looked up in the named enum alone.
        QTest::newRow("unused mode") << 3 << "ColumnMode"
                                     << "";
        QTest::newRow("TypeQDateTime") << 3 << "ColumnDataType"
                                       << "TypeQDateTime";
        QTest::newRow("unknown enum") << 1 << "Mode"
                                      << "invalid";
    }

    void enumValueToKey()
    {
        QFETCH(int, value);
        QFETCH(QString, enumName);
        QFETCH(QString, key);
        QCOMPARE(Kelvaro::enumValueToKey(value, enumName), key);
    }

    void enumKeyToValue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("enumName");
        QTest::addColumn<int>("value");
        QTest::newRow("xErr") << "xErr"
                              << "PlotDesignation" << 4;
        // Keys must match exactly: "xErr" gives 4, and a different case gives -1.
        QTest::newRow("case matters") << "xerr"
                                      << "PlotDesignation" << -1;
        // The bare key is the only accepted form, so a prefix makes even a known key fail.
        QTest::newRow("scoped key refused") << "Kelvaro::xErr"
                                            << "PlotDesignation" << -1;
        // "Text" is not searched for in other enums when ColumnDataType lacks it.
        QTest::newRow("key of another enum") << "Text"
                                             << "ColumnDataType" << -1;
        QTest::newRow("Month") << "Month"
                               << "ColumnMode" << 4;
        QTest::newRow("unknown enum") << "X"
                                      << "Designation" << -1;
    }

    void enumKeyToValue()
    {
        QFETCH(QString, key);
        QFETCH(QString, enumName);
        QFETCH(int, value);
        QCOMPARE(Kelvaro::enumKeyToValue(key, enumName), value);
    }
};

QTEST_GUILESS_MAIN(TestKelvaro)
#include "tst_Kelvaro.moc"
