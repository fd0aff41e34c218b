/*
 * Checks the date arithmetic of DateConversion: moving a date by months, rounding a double to an
 * integer and adding milliseconds to a date-time. For ordinary month counts the expected date is
 * asked of QDate; for huge counts, rounding and clock times it is written out by hand. The clock
 * test changes the time zone of the whole process and sets it to UTC as its last step.
 */
#include "core/filters/DateConversion.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestDateConversion : public QObject
{
    Q_OBJECT

private slots:
    // Moving by months must agree with the toolkit's calendar, whose cost grows with the count.
    void addMonthsAgreesWithTheCalendar_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("months");
        QTest::newRow("end of month") << QDate(2010, 1, 31) << 1;
        QTest::newRow("leap day") << QDate(2000, 2, 29) << 12;
        QTest::newRow("leap day back") << QDate(2000, 2, 29) << -48;
        QTest::newRow("into the previous year") << QDate(1900, 1, 1) << -1;
        // QDate has no year 0, so one month after December of year -1 comes January of year 1.
        QTest::newRow("over year zero") << QDate(-1, 12, 15) << 1;
        QTest::newRow("back over year zero") << QDate(1, 1, 31) << -11;
        QTest::newRow("far back") << QDate(2016, 3, 31) << -30011;
        QTest::newRow("far ahead") << QDate(1900, 1, 1) << 123457;
    }

    void addMonthsAgreesWithTheCalendar()
    {
        QFETCH(QDate, date);
        QFETCH(int, months);
        QCOMPARE(DateConversion::addMonths(date, months), date.addMonths(months));
    }

    void addMonthsBeyondTheCalendar()
    {
        QCOMPARE(DateConversion::addMonths(QDate(1900, 1, 1), 12LL * 1000000000),
                 QDate(1000001900, 1, 1));
        QVERIFY(!DateConversion::addMonths(QDate(1900, 1, 1), std::numeric_limits<qint64>::max())
                     .isValid());
        // These months make INT_MAX years; added to 1900 they leave the range of int, in which
        // QDate takes its year.
        QVERIFY(
            !DateConversion::addMonths(QDate(1900, 1, 1), 12LL * std::numeric_limits<int>::max())
                 .isValid());
        QVERIFY(!DateConversion::addMonths(QDate(), 1).isValid());
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("rounded");
        QTest::newRow("half up") << 2.5 << true << 3;
        // Halves go towards positive infinity, not away from zero: -0.5 becomes 0 and -1.5 becomes
        // -1.
        QTest::newRow("minus half up") << -0.5 << true << 0;
        QTest::newRow("minus one and a half up") << -1.5 << true << -1;
        QTest::newRow("below half") << 2.4 << true << 2;
        QTest::newRow("nan") << std::nan("") << false << 0;
        QTest::newRow("infinity") << HUGE_VAL << false << 0;
        QTest::newRow("beyond int") << 3e9 << false << 0;
        QTest::newRow("below int") << -3e9 << false << 0;
    }

    void rounding()
    {
        QFETCH(double, value);
        QFETCH(bool, fits);
        int rounded = 0;
        QCOMPARE(DateConversion::roundHalfUp(value, &rounded), fits);
        QTEST(rounded, "rounded");
        qint64 msecs = 0;
        // 3e9 is too large for an int but fits a qint64, so here only NaN and infinity are
        // refused.
        QCOMPARE(DateConversion::roundHalfUp(value, &msecs), std::isfinite(value));
    }

    void clockArithmeticKeepsTheWallClock()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // Berlin skips the hour from 02:00 to 03:00 in the following night. Eighteen hours on the
        // clock lead to 06:00, while eighteen elapsed hours would lead to 07:00.
        const QDateTime start(QDate(2016, 3, 26), QTime(12, 0));
        QCOMPARE(DateConversion::addClockMSecs(start, 18 * 3600000LL),
                 QDateTime(QDate(2016, 3, 27), QTime(6, 0)));
        QCOMPARE(DateConversion::addClockMSecs(start, -12 * 3600000LL - 1),
                 QDateTime(QDate(2016, 3, 25), QTime(23, 59, 59, 999)));
        qputenv("TZ", "UTC");
        tzset();
    }
};

QTEST_GUILESS_MAIN(TestDateConversion)
#include "tst_DateConversion.moc"
