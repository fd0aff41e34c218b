/*
 * Checks Savitzky-Golay, moving average and FFT smoothing of a plotted curve, along with the
 * messages for settings that cannot work. A typical test plots the points as the only curve of the
 * layer, runs a SmoothFilter on it by title, and reads the result from the table Smoothed1, with x
 * in column 0 and the smoothed y in column 1. Expected values are the data itself where smoothing
 * must not change it, means worked out by hand, or reference numbers. Comparisons go through
 * mismatch(), whose text says which value is off.
 */
#include "analysis/SmoothFilter.h"
#include "app/ApplicationWindow.h"
#include "common/CurveAnalysisTest.h"
#include "common/CurveThrough.h"
#include "common/MessageBoxRecorder.h"
#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "table/Table.h"

#include <QtTest>

#include <gsl/gsl_errno.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The curve title is also part of the result tables' labels, so changing it here means changing
// the expected labels too.
const QString sourceTitle = QStringLiteral("Table1_B");
const QString errorTitle = QStringLiteral("Kelvaro - Error");

// Where two series differ by more than \a relative of the larger value; empty when they agree.
QString mismatch(const QVector<double> &actual, const QVector<double> &expected, double relative)
{
    // The lengths are compared first: the loop indexes both lists by the same i, and a smoothing
    // that failed arrives here as an empty list and is reported as such.
    if (actual.size() != expected.size())
        return QStringLiteral("%1 values instead of %2").arg(actual.size()).arg(expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        // The bound grows with the values: 7.0 with a relative bound of 1e-13 may be off by 7e-13.
        // Where both values are zero the bound is zero too, and they still agree because only a
        // larger difference counts.
        const double bound = relative * std::max(std::fabs(actual[i]), std::fabs(expected[i]));
        if (std::fabs(actual[i] - expected[i]) > bound)
            return QStringLiteral("value %1 is %2 instead of %3")
                .arg(i)
                .arg(actual[i], 0, 'g', 17)
                .arg(expected[i], 0, 'g', 17);
    }
    return QString();
}

// The x values go up in steps of 1, so evenX(21, 10) runs from 10 to 30.
QVector<double> evenX(int count, double first = 0.0)
{
    QVector<double> x(count);
    std::iota(x.begin(), x.end(), first);
    return x;
}

} // namespace

class TestSmoothFilter : public CurveAnalysisTest
{
    Q_OBJECT

private:
    // The layer's only curve, through the stored points (x[i], y[i]).
    void plot(const QVector<double> &x, const QVector<double> &y)
    {
        // The loop runs over x, so y needs at least as many values.
        QVector<QPointF> points;
        for (int i = 0; i < x.size(); ++i)
            points << QPointF(x[i], y[i]);
        plotCurveThrough(m_layer, points, sourceTitle);
    }

    QVector<double> values(const QString &tableName, int column) const
    {
        const Table *result = m_main->table(tableName);
        // A missing table gives an empty list instead of a crash, and the caller then sees a wrong
        // number of values.
        if (!result)
            return {};
        QVector<double> values;
        for (int row = 0; row < result->column(column)->rowCount(); ++row)
            values << result->column(column)->valueAt(row);
        return values;
    }

    // The first result of smoothing the plotted curve by \a method with the window
    // (\a right, \a left) and, for Savitzky-Golay, \a order.
    QVector<double> smoothed(int method, int right, int left, int order = 2)
    {
        SmoothFilter smoothing(m_main.get(), m_layer, sourceTitle, method);
        // The window is set before the order, because an order is judged against the window it is
        // to be used with. Note that the right side comes first in this call.
        smoothing.setSmoothPoints(right, left);
        if (method == SmoothFilter::SavitzkyGolay)
            smoothing.setPolynomOrder(order);
        if (!smoothing.run())
            return {};
        // Smoothed1 is the name of the first result in a project. A second call in the same test
        // would read the first result again, so this is meant to be called once for each row.
        return values(QStringLiteral("Smoothed1"), 1);
    }

private slots:
    void initTestCase() { gsl_set_error_handler_off(); }

    void savitzkyGolayKeepsPolynomialsOfItsOrder_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("order");
        QTest::addColumn<double>("relative");
        // A least-squares polynomial of order n reproduces data that is itself a polynomial of
        // degree n or less, so the smoothed values must equal the input. The cubic is fitted with
        // order 9, where the higher coefficients have to come out as zero.
        QTest::newRow("parabola, 2 + 2, order 2") << 12 << 2 << 2 << 1e-13;
        QTest::newRow("cubic, 25 + 25, order 9") << 200 << 25 << 9 << 1e-9;
    }

    void savitzkyGolayKeepsPolynomialsOfItsOrder()
    {
        QFETCH(int, points);
        QFETCH(int, side);
        QFETCH(int, order);
        QFETCH(double, relative);
        // Away from its zeros, so that relative differences mean something.
        QVector<double> x(points);
        QVector<double> y(points);
        for (int i = 0; i < points; ++i) {
            // x starts at 2, while x^3 - 2x has its largest zero at about 1.41. The smallest y is
            // therefore 4, and no relative bound shrinks to nothing.
            x[i] = 2.0 + 0.01 * i;
            y[i] = order == 2 ? x[i] * x[i] : x[i] * x[i] * x[i] - 2.0 * x[i];
        }
        plot(x, y);

        const QVector<double> result = smoothed(SmoothFilter::SavitzkyGolay, side, side, order);
        QCOMPARE(result.size(), points);
        // The ends too: the polynomials through the end windows are the data's own.
        const QString differs = mismatch(result, y, relative);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // Near the ends the points take the polynomial through the first or last window of the
    // data, as scipy.signal.savgol_filter(y, L + R + 1, order, mode="interp") gives them; for
    // the uneven window, numpy.polyfit over the same windows.
    void savitzkyGolayFitsTheEndWindows_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("order");
        QTest::addColumn<QVector<double>>("expected");
        // The columns are left, right, order, whereas smoothed() takes the right side before the
        // left. Only the uneven row 3 + 1 would show the two being swapped.
        QTest::newRow("10 + 10, order 2")
            << 10 << 10 << 2
            << QVector<double>{0.51695539785689071, 0.50904536775236031, 0.49076104957924838,
                               0.49410000014049704, 1.4005945378360161,  0.4924310815209495,
                               0.4872885792903453,  0.52447841415128227};
        QTest::newRow("5 + 5, order 3")
            << 5 << 5 << 3
            << QVector<double>{0.49998660768544567, 0.50001078658587161, 0.49999535864390598,
                               0.49998852082421641, 1.4882696659419614,  0.49997886712519368,
                               0.49999110462250523, 0.49997265919747919};
        QTest::newRow("3 + 1, order 2")
            << 3 << 1 << 2
            << QVector<double>{0.50000006162453947, 0.49999996329926572, 0.50000013540231536,
                               0.50000057793368857, 1.4984719760201508,  0.49999992792063463,
                               0.50000017129848229, 0.50000017129848229};
    }

    void savitzkyGolayFitsTheEndWindows()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, order);
        QFETCH(QVector<double>, expected);
        // A peak on a baseline of 0.5, whose ends are flat.
        const int n = 60;
        QVector<double> y(n);
        for (int i = 0; i < n; ++i)
            y[i] = 0.5 + std::exp(-0.5 * std::pow((i - 30) / 5.0, 2));
        plot(evenX(n), y);

        const QVector<double> result = smoothed(SmoothFilter::SavitzkyGolay, right, left, order);
        QCOMPARE(result.size(), n);
        QVector<double> picked;
        // These indices lie on both sides of each change of method: left - 1 still takes the first
        // window's polynomial, left is the first point with a full window around it, n - right - 1
        // is the last such point, and n - right takes the last window. For 10 + 10 they are 0, 1,
        // 9, 10, 30, 49, 50 and 59. For 3 + 1 both n - right and n - 1 are 59, so the last two
        // expected values are the same.
        for (int i : {0, 1, left - 1, left, 30, n - right - 1, n - right, n - 1})
            picked << result.at(i);
        const QString differs = mismatch(picked, expected, 1e-12);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    void savitzkyGolayKeepsAConstantUpToTheEnds()
    {
        // With 2 + 2 points, four of the eight values lie too near an end for a full window, so
        // half of the result tests the end windows. The order is left at the helper's default of
        // 2.
        plot(evenX(8), QVector<double>(8, 35.0));
        const QVector<double> result = smoothed(SmoothFilter::SavitzkyGolay, 2, 2);
        const QString differs = mismatch(result, QVector<double>(8, 35.0), 1e-13);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // Where the full window fits, the means are those of a centred rolling mean of as many
    // points (pandas' rolling(N, center=True).mean()); near the ends the windows grow.
    void movingAverageCentresGrowingWindows_data()
    {
        QTest::addColumn<QVector<double>>("y");
        QTest::addColumn<int>("points");
        QTest::addColumn<QVector<double>>("expected");
        const QVector<double> digits{3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
        // The window is cut to the same reach on both sides near an end: point 0 stays 3, point 1
        // is (3 + 1 + 4) / 3, and point 2 is the first with all five, 14 / 5.
        QTest::newRow("5 points") << digits << 5
                                  << QVector<double>{3,        8.0 / 3,  14.0 / 5, 20.0 / 5,
                                                     21.0 / 5, 23.0 / 5, 27.0 / 5, 25.0 / 5,
                                                     14.0 / 3, 3};
        // Point 3 averages points 1 to 4: (1 + 4 + 1 + 5) / 4 = 11 / 4. The last point has no
        // neighbour after it, so its window shrinks to itself and it stays 3.
        QTest::newRow("4 points, two before and one after")
            << digits << 4 << QVector<double>{3,        8.0 / 3,  9.0 / 4,  11.0 / 4, 19.0 / 4,
                                              17.0 / 4, 22.0 / 4, 22.0 / 4, 16.0 / 4, 3};
        QTest::newRow("2 points, the point and the one before")
            << digits << 2 << QVector<double>{3, 2, 2.5, 2.5, 3, 7, 5.5, 4, 5.5, 4};
        // The spike at point 4 is in the windows of points 3 to 6, each of which gets 4 / 4 = 1.
        // This shows which side has the extra point.
        QTest::newRow("4 points over a spike") << QVector<double>{0, 0, 0, 0, 4, 0, 0, 0, 0} << 4
                                               << QVector<double>{0, 0, 0, 1, 1, 1, 1, 0, 0};
        // Ten points have no place with five neighbours on both sides, so every window is cut.
        // Point 4 has four before it and averages nine values, 36 / 9 = 4.
        QTest::newRow("widest window that fits")
            << digits << 11 << QVector<double>{3, 8.0 / 3,  14.0 / 5, 25.0 / 7, 4,
                                               4, 31.0 / 7, 25.0 / 5, 14.0 / 3, 3};
    }

    void movingAverageCentresGrowingWindows()
    {
        QFETCH(QVector<double>, y);
        QFETCH(int, points);
        QFETCH(QVector<double>, expected);
        plot(evenX(y.size()), y);
        // For the moving average the first number is the whole window and the second stays 0,
        // unlike the two sides of Savitzky-Golay.
        const QString differs =
            mismatch(smoothed(SmoothFilter::Average, points, 0), expected, 1e-14);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    void fftKeepsTheLowFrequencies_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<QVector<double>>("y");
        QTest::addColumn<int>("points");
        // 8 and 6 by turns are a mean of 7 plus the highest frequency there is, half a cycle a
        // step. With 4 points the cut-off is a quarter of a cycle a step, so only the mean is
        // left.
        QVector<double> alternating(16);
        for (int i = 0; i < alternating.size(); ++i)
            alternating[i] = i % 2 ? 6.0 : 8.0;
        // Here the x step is -1. The cut-off must not depend on its sign, so the result is the
        // same as for ascending x.
        QVector<double> descending = evenX(16);
        std::reverse(descending.begin(), descending.end());
        // Harmonic 17 of 100 points, 0.17 cycles a step, lies above the cut-off of 1/6.
        QVector<double> cosine(100);
        // 17 whole periods fit into the 100 points, so the cosine sits in a single harmonic and
        // adds nothing to the mean. Removing that harmonic leaves exactly 7, up to rounding.
        for (int j = 0; j < cosine.size(); ++j)
            cosine[j] = 7.0 + std::cos(2 * M_PI * 17 * j / 100);
        QTest::newRow("constant") << evenX(16) << QVector<double>(16, 7.0) << 4;
        QTest::newRow("alternating, x ascending") << evenX(16) << alternating << 4;
        QTest::newRow("alternating, x descending") << descending << alternating << 4;
        QTest::newRow("cosine just above the cut-off") << evenX(100) << cosine << 6;
    }

    void fftKeepsTheLowFrequencies()
    {
        QFETCH(QVector<double>, x);
        QFETCH(QVector<double>, y);
        QFETCH(int, points);
        plot(x, y);
        // The high frequencies go, the mean stays.
        const QString differs =
            mismatch(smoothed(SmoothFilter::FFT, points, 0), QVector<double>(x.size(), 7.0), 1e-13);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        // The x column has to keep the values and the order of the data, also when x descends.
        QCOMPARE(values(QStringLiteral("Smoothed1"), 0), x);
    }

    void refusesWhatItCannotSmooth_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("messages");
        // Two outcomes are told apart: with true the filter reports the problem but still delivers
        // a curve, which must equal the input; with false it delivers nothing.
        QTest::addColumn<bool>("ran");

        const QString order =
            errorTitle
            + QStringLiteral(": The polynomial order must be lower than the number of "
                             "left points plus the number of right points!");
        const QVector<double> x = evenX(5);
        // A negative order in a row means that setPolynomOrder() is not called at all.
        const int none = -1;
        QTest::newRow("Savitzky-Golay window larger than the data")
            << x << int(SmoothFilter::SavitzkyGolay) << 3 << 3 << 2
            << QStringList{errorTitle
                           + ": Tried to smooth over more points (left+right+1=7) than given as input (5)."}
            << true;
        // The 8 is the whole moving window, and the message counts it as left + right + 1 = 8.
        QTest::newRow("moving average window larger than the data")
            << x << int(SmoothFilter::Average) << 8 << 0 << none
            << QStringList{errorTitle
                           + ": Tried to smooth over more points (left+right+1=8) than given as input (5)."}
            << true;
        // No order is set in this row, so a window of 1 + 0 is refused on account of the filter's
        // default order.
        QTest::newRow("window smaller than the order") << x << int(SmoothFilter::SavitzkyGolay) << 1
                                                       << 0 << none << QStringList{order} << false;
        QTest::newRow("order above the window")
            << x << int(SmoothFilter::SavitzkyGolay) << 2 << 2 << 5 << QStringList{order} << false;
        QTest::newRow("negative window")
            << x << int(SmoothFilter::SavitzkyGolay) << 3 << -1 << none
            << QStringList{errorTitle + ": The number of points must be positive!"} << false;
        // The order is ignored and the FFT still runs. Its cut-off for 2 points is half a cycle a
        // step, while five points hold no frequency above 2/5, so nothing is removed and the
        // values come back unchanged.
        QTest::newRow("order of an FFT smoothing")
            << x << int(SmoothFilter::FFT) << 2 << 0 << 3
            << QStringList{errorTitle
                           + ": Setting polynomial order is only available for Savitzky-Golay smooth "
                             "filters! Ignored option!"}
            << true;
        QTest::newRow("unknown method")
            << x << 4 << 2 << 0 << none
            << QStringList{errorTitle
                           + ": Unknown smooth filter. Valid values are: 1 - Savitky-Golay, 2 - FFT, "
                             "3 - Moving Window Average."}
            << false;
        // The step is taken from the first two x values, here 1 and 1. The later ones differ, but
        // that does not help.
        QTest::newRow("FFT of points without an x step")
            << QVector<double>{1, 1, 2, 3, 4} << int(SmoothFilter::FFT) << 2 << 0 << none
            << QStringList{errorTitle
                           + ": FFT smoothing needs different x values for the first two points "
                             "of the curve!"}
            << false;
    }

    void refusesWhatItCannotSmooth()
    {
        QFETCH(QVector<double>, x);
        QFETCH(int, method);
        QFETCH(int, right);
        QFETCH(int, left);
        QFETCH(int, order);
        QFETCH(bool, ran);
        // Smoothing these by any window changes them.
        const QVector<double> y{1, 4, 2, 8, 5};
        plot(x, y);
        // The recorder is there before the filter, so it catches boxes from the constructor and
        // the setters as well as from run().
        MessageBoxRecorder recorder;
        SmoothFilter smoothing(m_main.get(), m_layer, sourceTitle, method);
        smoothing.setSmoothPoints(right, left);
        if (order >= 0)
            smoothing.setPolynomOrder(order);

        // A setting refused earlier must still make run() return false here, even though the
        // message has already been shown.
        QCOMPARE(smoothing.run(), ran);
        QTEST(recorder.texts(), "messages");
        if (ran) {
            // The second curve is the smoothed one, drawn next to its source.
            QCOMPARE(m_layer->curves(), 2);
            const QString differs = mismatch(values(QStringLiteral("Smoothed1"), 1), y, 1e-13);
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
        } else {
            // A refused run must leave the project as it was: no result table and no further
            // curve.
            QCOMPARE(m_main->projectTableNames(), QStringList());
            QCOMPARE(m_layer->curves(), 1);
        }
    }

    void resultTablesTellHowTheyWereSmoothed()
    {
        plot(evenX(60), QVector<double>(60, 1.0));
        struct Smoothing {
            int method;
            int right;
            int left;
        };
        // The order of this list decides which table gets which number, and the checks below rely
        // on it.
        for (const Smoothing &setup :
             {Smoothing{SmoothFilter::FFT, 25, 0}, Smoothing{SmoothFilter::SavitzkyGolay, 3, 1},
              Smoothing{SmoothFilter::Average, 5, 0}}) {
            // The two numbers after the title limit the smoothing to x from 10 to 30, both ends
            // included, which gives 21 of the 60 points.
            SmoothFilter smoothing(m_main.get(), m_layer, sourceTitle, 10, 30, setup.method);
            smoothing.setSmoothPoints(setup.right, setup.left);
            QVERIFY(smoothing.run());
        }

        QCOMPARE(m_main->projectTableNames(), (QStringList{"Smoothed1", "Smoothed2", "Smoothed3"}));
        QCOMPARE(m_main->table(QStringLiteral("Smoothed1"))->windowLabel(),
                 QStringLiteral("25 points FFT smoothing of Table1_B"));
        // The label counts the whole window: one point before, three after and the point itself
        // make 5.
        QCOMPARE(m_main->table(QStringLiteral("Smoothed2"))->windowLabel(),
                 QStringLiteral("5 points Savitzky-Golay smoothing of Table1_B"));
        QCOMPARE(m_main->table(QStringLiteral("Smoothed3"))->windowLabel(),
                 QStringLiteral("5 points average smoothing of Table1_B"));
        QCOMPARE(values(QStringLiteral("Smoothed3"), 0), evenX(21, 10));
        // The source curve and one result from each of the three runs.
        QCOMPARE(m_layer->curves(), 4);
    }
};

QTEST_MAIN(TestSmoothFilter)
#include "tst_SmoothFilter.moc"
