/*
 * Checks the bounding rectangle that ResultPoints reports for x and y values. Where all values are
 * numbers it must equal that of Qwt's own QwtPointArrayData, which serves as the reference. Where
 * some are NaN, each axis is bounded by the numbers it still has, and ranges handed to the
 * constructor replace the search on their axis. Series in which an axis has no number at all must
 * give a rectangle of negative size.
 */
#include "analysis/ResultPoints.h"

#include <QtTest>

#include <limits>

namespace {

// Ordered comparisons with NaN are false, so a plain search for extremes can go wrong depending on
// where the NaN stands. The rows below put it first, inside and last.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

//! Values with their extremes away from the ends, so that a pass that stops early shows.
QVector<double> uneven(int n, double scale)
{
    QVector<double> values(n);
    // The factor i % 5 + 1 runs from 1 to 5 and changes the height of the sine from value to
    // value. The first value is 0 and so never an extreme; at i = 4 the value is about 1.67 times
    // the scale. A negative scale swaps minimum and maximum.
    for (int i = 0; i < n; ++i)
        values[i] = scale * std::sin(0.7 * i) * (i % 5 + 1);
    return values;
}

} // namespace

class TestResultPoints : public QObject
{
    Q_OBJECT

private slots:
    void boundsMatchTheToolkitOnNumbers_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<QVector<double>>("y");
        QTest::newRow("one point") << QVector<double>{2.5} << QVector<double>{-1.0};
        QTest::newRow("rising x") << QVector<double>{1, 2, 3, 4, 5}
                                  << QVector<double>{0.5, -3, 7, 2, 1};
        // 1001 is odd, so a pass that takes values in twos, fours or eights has one left over at
        // the end.
        QTest::newRow("uneven both") << uneven(1001, 3.0) << uneven(1001, -0.25);
        // Only as many points count as the shorter list has: the y value 100 has no x and must not
        // widen the bounds.
        QTest::newRow("longer y than x")
            << QVector<double>{4, 1, 9} << QVector<double>{1, 2, 3, 100};
    }

    void boundsMatchTheToolkitOnNumbers()
    {
        QFETCH(QVector<double>, x);
        QFETCH(QVector<double>, y);
        const ResultPoints points(x, y);
        const QwtPointArrayData plain(x, y);
        QCOMPARE(points.size(), plain.size());
        // The first call finds the rectangle and the second one reads it back, so both have to be
        // checked.
        QCOMPARE(points.boundingRect(), plain.boundingRect());
        // The cached rectangle is the one found.
        QCOMPARE(points.boundingRect(), plain.boundingRect());
    }

    void boundsLeaveOutWhatIsNoNumber_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<QVector<double>>("y");
        QTest::addColumn<QRectF>("bounds");
        // The axes are bounded separately: the last point has no y, yet its x = 3 still sets the
        // right edge.
        QTest::newRow("nan y at the end") << QVector<double>{1, 2, 3} << QVector<double>{4, 6, NaN}
                                          << QRectF(QPointF(1, 4), QPointF(3, 6));
        QTest::newRow("nan y first") << QVector<double>{1, 2, 3} << QVector<double>{NaN, -2, 5}
                                     << QRectF(QPointF(1, -2), QPointF(3, 5));
        QTest::newRow("nan x inside") << QVector<double>{1, NaN, 7} << QVector<double>{0, 1, 2}
                                      << QRectF(QPointF(1, 0), QPointF(7, 2));
        // Longer than the passes take side by side, with the rest after them.
        QVector<double> x(19);
        QVector<double> y(19);
        for (int i = 0; i < 19; ++i) {
            x[i] = i;
            // The smallest y is 0 at i = 5. The largest would be 169 at i = 18, but that one
            // becomes NaN, which leaves 144 at i = 17.
            y[i] = (i - 5) * (i - 5);
        }
        x[9] = NaN;
        y[0] = NaN;
        y[18] = NaN;
        QTest::newRow("nan among many") << x << y << QRectF(QPointF(0, 0), QPointF(18, 144));
    }

    void boundsLeaveOutWhatIsNoNumber()
    {
        QFETCH(QVector<double>, x);
        QFETCH(QVector<double>, y);
        QFETCH(QRectF, bounds);
        QCOMPARE(ResultPoints(x, y).boundingRect(), bounds);
    }

    void knownRangesAreTakenAsTheyAre_data()
    {
        QTest::addColumn<QwtInterval>("xRange");
        QTest::addColumn<QwtInterval>("yRange");
        QTest::addColumn<QRectF>("bounds");
        // A default QwtInterval is invalid and stands for a range that is not known, so that axis
        // is searched.
        QTest::newRow("the rows' own x")
            << QwtInterval(1, 4) << QwtInterval() << QRectF(QPointF(1, -2), QPointF(4, 6));
        // Not looked through: a range beyond the numbers stays.
        QTest::newRow("x wider than the numbers")
            << QwtInterval(0, 10) << QwtInterval() << QRectF(QPointF(0, -2), QPointF(10, 6));
        QTest::newRow("y known too")
            << QwtInterval(1, 4) << QwtInterval(-5, 9) << QRectF(QPointF(1, -5), QPointF(4, 9));
        QTest::newRow("neither known")
            << QwtInterval() << QwtInterval() << QRectF(QPointF(1, -2), QPointF(4, 6));
    }

    void knownRangesAreTakenAsTheyAre()
    {
        QFETCH(QwtInterval, xRange);
        QFETCH(QwtInterval, yRange);
        QFETCH(QRectF, bounds);
        const QVector<double> x{1, 2, 3, 4};
        // Searched, these give -2 to 6 with the NaN left out; only a given y range can lead to
        // other bounds.
        const QVector<double> y{0, 6, NaN, -2};
        QCOMPARE(ResultPoints(x, y, xRange, yRange).boundingRect(), bounds);
    }

    void noNumbersGiveNoBounds_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<QVector<double>>("y");
        QTest::newRow("no points") << QVector<double>() << QVector<double>();
        // The x values alone would give a width of 1, but without any y the rectangle must be
        // invalid in both directions.
        QTest::newRow("only nan y") << QVector<double>{1, 2} << QVector<double>{NaN, NaN};
    }

    void noNumbersGiveNoBounds()
    {
        QFETCH(QVector<double>, x);
        QFETCH(QVector<double>, y);
        const QRectF bounds = ResultPoints(x, y).boundingRect();
        QVERIFY(bounds.width() < 0 && bounds.height() < 0);
    }
};

// Only values are compared and no window is opened, so the test runs without an application
// object.
QTEST_APPLESS_MAIN(TestResultPoints)
#include "tst_ResultPoints.moc"
