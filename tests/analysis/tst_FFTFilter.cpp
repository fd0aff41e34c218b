/*
 * Checks the FFT filter end to end: a test plots a curve into the layer, runs an FFTFilter on it
 * and reads back the table the filter creates. Expected values come from helpers that rebuild the
 * filter's grid and transform it with GSL, from literals worked out with numpy, or from the input
 * itself. One test compares spectra to see which harmonics survived; the others look at x and y
 * values, labels, the added curve and the error messages. Slots ending in _data supply the rows
 * for the slot of the same name.
 */
#include "analysis/FFTFilter.h"
#include "app/ApplicationWindow.h"
#include "common/ColumnCells.h"
#include "common/CurveAnalysisTest.h"
#include "common/CurveThrough.h"
#include "common/MessageBoxRecorder.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "table/Table.h"

#include <QLocale>
#include <QtTest>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The expected window labels further down spell this title out, so changing it here means changing
// them too.
const QString sourceTitle = QStringLiteral("Table1_B");
const QString errorTitle = QStringLiteral("Kelvaro - Error");

// Two sines on an offset at x = 0, 1, ..., count - 1.
QVector<QPointF> sines(int count)
{
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points << QPointF(i, 2 + std::sin(i) + 0.5 * std::cos(2.3 * i));
    return points;
}

// The points the filter works on: \a points, in ascending x, when their x steps are equal,
// otherwise the points linearly interpolated at as many x evenly spaced from the first x to
// the last.
QVector<QPointF> filterGrid(const QVector<QPointF> &points)
{
    // Needs at least two points, because the step divides by n - 1, and ascending x, because the
    // search below is a binary one.
    const int n = points.size();
    const double step = (points.last().x() - points.first().x()) / (n - 1);
    bool even = true;
    // The tolerance is relative to the step: x values computed as 0.1 * i differ in their last
    // digits from one step to the next and must still count as even.
    for (int i = 0; i + 1 < n; ++i)
        even = even && std::fabs(points[i + 1].x() - points[i].x() - step) <= 1e-9 * step;
    if (even)
        return points;
    QVector<QPointF> grid;
    for (int j = 0; j < n; ++j) {
        // The last x is taken from the data, since first + (n - 1) * step can round to a value
        // beside it.
        const double x = j == n - 1 ? points.last().x() : points.first().x() + j * step;
        // The search leaves out the last point, so for x equal to the last x it still returns that
        // point and not the end. As x is never below the first x, the point before the result
        // exists as well.
        const auto right =
            std::upper_bound(points.cbegin(), points.cend() - 1, x,
                             [](double value, const QPointF &p) { return value < p.x(); });
        const QPointF &b = *right;
        const QPointF &a = *(right - 1);
        // For the points (-1, 3), (0, 1), (0.5, 4), (3, -2) the step is 4/3. The second x is 1/3,
        // between 0 and 0.5, which gives 1 + 3 * (1/3) / 0.5 = 3.
        grid << QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    }
    return grid;
}

// The frequency of the first harmonic: one cycle over the n steps after which the transform
// repeats the n points of \a points.
double firstHarmonic(const QVector<QPointF> &points)
{
    const int n = points.size();
    // The period is n steps, one more than the points span. Ten points at 0 to 9 give 9 / (10 * 9)
    // = 0.1, not 1/9.
    return (n - 1) / (n * (points.last().x() - points.first().x()));
}

QVector<double> ordinates(const QVector<QPointF> &points)
{
    QVector<double> y;
    for (const QPointF &point : points)
        y << point.y();
    return y;
}

// The half-complex transform of \a values: the real part of harmonic 0, then the real and
// imaginary parts of harmonics 1, 2, ..., and for an even number the real part of the last.
QVector<double> spectrum(QVector<double> values)
{
    const size_t n = size_t(values.size());
    // The mixed-radix routines accept any length, not just powers of two. The transform overwrites
    // its input, which is why the values are passed by copy.
    gsl_fft_real_wavetable *wavetable = gsl_fft_real_wavetable_alloc(n);
    gsl_fft_real_workspace *workspace = gsl_fft_real_workspace_alloc(n);
    gsl_fft_real_transform(values.data(), 1, n, wavetable, workspace);
    gsl_fft_real_workspace_free(workspace);
    gsl_fft_real_wavetable_free(wavetable);
    return values;
}

// The harmonic of element \a i of such a transform.
int harmonic(int i)
{
    // Elements 0 to 7 of an eight-point transform map to 0, 1, 1, 2, 2, 3, 3, 4: the mean and the
    // last harmonic of an even length have no imaginary part.
    return (i + 1) / 2;
}

// The line y = x through x = 0, 1, ..., count - 1.
QVector<QPointF> diagonal(int count)
{
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points << QPointF(i, i);
    return points;
}

double mean(const QVector<double> &values)
{
    return std::accumulate(values.cbegin(), values.cend(), 0.0) / values.size();
}

// The tolerance is 1e-12 absolute for values up to 1 in size and relative above that, so an
// element expected to be 0 can still be compared.
bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

} // namespace

// The slots count on a fresh project and layer for each row: they look for a table numbered 1,
// expect exactly two curves after a successful run and no table after a refusal.
class TestFFTFilter : public CurveAnalysisTest
{
    Q_OBJECT

private:
    // Looks the table up at each call, so it finds one created by a run just before. Tests verify
    // the pointer before they dereference it.
    Table *result() const { return m_main->table(QStringLiteral("FFTFiltered1")); }

private slots:
    void initTestCase()
    {
        // GSL's default handler aborts the process on an error; switched off, its functions return
        // error codes instead.
        gsl_set_error_handler_off();
        // Fixes the default locale, so that text formatted with it has a decimal point on whatever
        // system the tests run.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void removesTheHarmonicsOutsideItsRange_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<int>("type");
        // Limits in units of the frequency of the first harmonic, one cycle over the x span.
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("keepDcOffset");
        QTest::addColumn<QVector<int>>("kept");

        // Eight points a unit apart: harmonics 0 to 4, all of them present.
        const QVector<QPointF> eight = sines(8);
        QTest::newRow("low pass at 0 keeps the mean")
            << eight << int(FFTFilter::LowPass) << 0.0 << 0.0 << true << QVector<int>{0};
        // The cutoff itself passes: with a limit of 2, harmonic 2 stays and 3 and 4 go.
        QTest::newRow("low pass on a harmonic keeps it")
            << eight << int(FFTFilter::LowPass) << 2.0 << 0.0 << true << QVector<int>{0, 1, 2};
        QTest::newRow("high pass at 0 keeps everything")
            << eight << int(FFTFilter::HighPass) << 0.0 << 0.0 << true
            << QVector<int>{0, 1, 2, 3, 4};
        // The mean counts as frequency 0, so any cutoff above 0 removes it, even though the DC
        // offset is asked for.
        QTest::newRow("high pass above 0 removes the mean")
            << eight << int(FFTFilter::HighPass) << 0.5 << 0.0 << true << QVector<int>{1, 2, 3, 4};
        QTest::newRow("high pass on a harmonic keeps it")
            << eight << int(FFTFilter::HighPass) << 2.0 << 0.0 << true << QVector<int>{2, 3, 4};
        // A band pass excludes both limits: between 1 and 3 only harmonic 2 is left, and 0 returns
        // through the DC setting.
        QTest::newRow("band pass without its limits, with the mean")
            << eight << int(FFTFilter::BandPass) << 1.0 << 3.0 << true << QVector<int>{0, 2};
        QTest::newRow("band pass without the DC offset")
            << eight << int(FFTFilter::BandPass) << 1.0 << 3.0 << false << QVector<int>{2};
        // Gives the same harmonics as limits 1 and 3, so the order in which they are passed does
        // not matter.
        QTest::newRow("band pass of reversed limits")
            << eight << int(FFTFilter::BandPass) << 3.0 << 1.0 << true << QVector<int>{0, 2};
        QTest::newRow("band pass from 0 without the DC offset")
            << eight << int(FFTFilter::BandPass) << 0.0 << 2.5 << false << QVector<int>{1, 2};
        // The counterpart of the band pass: only what lies strictly between the limits is removed,
        // so 1 and 3 stay.
        QTest::newRow("band block keeps its limits")
            << eight << int(FFTFilter::BandBlock) << 1.0 << 3.0 << true << QVector<int>{0, 1, 3, 4};
        QTest::newRow("band block without the DC offset removes the mean")
            << eight << int(FFTFilter::BandBlock) << 1.0 << 3.0 << false << QVector<int>{1, 3, 4};
        // The lower limit 0 is the mean's own frequency, and the DC setting decides its fate.
        // Harmonic 1 lies inside 0 to 1.5 and is the only one removed.
        QTest::newRow("band block from 0 keeps the mean")
            << eight << int(FFTFilter::BandBlock) << 0.0 << 1.5 << true << QVector<int>{0, 2, 3, 4};
        // The points x = 0, 1, ..., 9 repeat after 10: the first harmonic is 0.1.
        QTest::newRow("low pass at 0.101 keeps 0.1")
            << diagonal(10) << int(FFTFilter::LowPass) << 1.01 << 0.0 << true << QVector<int>{0, 1};
        // Together with the row above, this pins the frequency scale: the limit 0.101 lies between
        // 0.1 and 1/9, the value that one cycle over the span of 9 would give, so a filter using
        // that scale would fail both rows.
        QTest::newRow("high pass at 0.101 removes 0.1")
            << diagonal(10) << int(FFTFilter::HighPass) << 1.01 << 0.0 << true
            << QVector<int>{2, 3, 4, 5};
    }

    void removesTheHarmonicsOutsideItsRange()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(int, type);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, keepDcOffset);
        QFETCH(QVector<int>, kept);
        const QVector<double> expected = spectrum(ordinates(filterGrid(points)));
        // Every element has to be clearly non-zero, or a harmonic that was wrongly kept or removed
        // would go unnoticed.
        for (double element : expected)
            QVERIFY(std::fabs(element) > 1e-3);
        // Turns the limits of the rows, given in harmonics, into frequencies: for eight points a
        // unit apart, a limit of 2 becomes 2 * 1/8 = 0.25.
        const double g = firstHarmonic(points);
        plotCurveThrough(m_layer, points, sourceTitle);

        FFTFilter filter(m_main.get(), m_layer, sourceTitle, type);
        if (type == FFTFilter::LowPass || type == FFTFilter::HighPass)
            filter.setCutoff(low * g);
        else
            filter.setBand(low * g, high * g);
        filter.setKeepDcOffset(keepDcOffset);
        QVERIFY(filter.run());

        QVERIFY(result());
        // Transforming the filtered y again shows the harmonics one by one: kept ones must match
        // the input's in both real and imaginary part, the others must be 0.
        const QVector<double> filtered = spectrum(values(*result()->column(1)));
        for (int i = 0; i < expected.size(); ++i) {
            const double element = kept.contains(harmonic(i)) ? expected[i] : 0.0;
            if (!near(filtered[i], element))
                QFAIL(qPrintable(QStringLiteral("element %1 is %2 instead of %3")
                                     .arg(i)
                                     .arg(filtered[i])
                                     .arg(element)));
        }
    }

    void resultIsAtTheDataXOrOnAnEvenGrid_data()
    {
        QTest::addColumn<QVector<QPointF>>("stored");
        QTest::addColumn<QVector<double>>("gridX");

        const QVector<QPointF> ascending = sines(10);
        QVector<QPointF> descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QVector<double> units(10);
        std::iota(units.begin(), units.end(), 0.0);
        // Products of 0.1 whose steps are not exactly equal; the result is still expected at these
        // x values, without resampling.
        QVector<QPointF> tenths;
        for (int i = 0; i < 30; ++i)
            tenths << QPointF(0.1 * i, std::sin(0.1 * i));
        QVector<double> tenthsX;
        for (const QPointF &point : tenths)
            tenthsX << point.x();
        QTest::newRow("ascending") << ascending << units;
        QTest::newRow("stored descending") << descending << units;
        QTest::newRow("steps equal but for rounding") << tenths << tenthsX;
        // The span of 4 is divided into three steps of 4/3, so the inner points move from 0 and
        // 0.5 to 1/3 and 5/3.
        QTest::newRow("unequal spacing") << QVector<QPointF>{{-1, 3}, {0, 1}, {0.5, 4}, {3, -2}}
                                         << QVector<double>{-1, 1.0 / 3, 5.0 / 3, 3};
    }

    void resultIsAtTheDataXOrOnAnEvenGrid()
    {
        QFETCH(QVector<QPointF>, stored);
        QFETCH(QVector<double>, gridX);
        plotCurveThrough(m_layer, stored, sourceTitle);

        // A high pass at 0 removes nothing.
        FFTFilter filter(m_main.get(), m_layer, sourceTitle, FFTFilter::HighPass);
        // The number of output points has no effect here: the size check below expects as many
        // rows as there are data points.
        filter.setOutputPoints(2);
        QVERIFY(filter.run());

        QVERIFY(result());
        QVERIFY(m_main->hidden(result()));
        // No cutoff was set, so the 0 Hz in the label also pins the default.
        QCOMPARE(result()->windowLabel(), QStringLiteral("0 Hz High Pass FFT Filter of Table1_B"));
        const QVector<double> x = values(*result()->column(0));
        const QVector<double> y = values(*result()->column(1));
        QCOMPARE(x.size(), stored.size());
        // The result comes in ascending x even for data stored descending, and filterGrid needs
        // that order too.
        QVector<QPointF> sorted = stored;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
        const QVector<QPointF> grid = filterGrid(sorted);
        for (int j = 0; j < x.size(); ++j) {
            QVERIFY(near(x[j], gridX[j]));
            QVERIFY(near(y[j], grid[j].y()));
        }
        // The last point is the last x.
        QCOMPARE(x.last(), gridX.last());

        // The source curve is at index 0 and the filtered one is added after it.
        QCOMPARE(m_layer->curves(), 2);
        auto *curve = dynamic_cast<DataCurve *>(m_layer->curve(1));
        QVERIFY(curve);
        QCOMPARE(curve->title().text(), QStringLiteral("FFTFiltered1_2"));
        QCOMPARE(int(curve->dataSize()), stored.size());
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    // Filters that remove no harmonic give the data back bit for bit.
    void passingEveryHarmonicGivesTheDataBack_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("cutoff");

        QVector<QPointF> halves;
        for (int i = 0; i < 12; ++i)
            halves << QPointF(0.5 * i, 2 + std::sin(1.3 * i) + 0.1 * i);
        // Steps of 0.1 that rounding makes unequal in their last digits.
        QVector<QPointF> tenths;
        for (int i = 0; i < 30; ++i)
            tenths << QPointF(0.1 * i, std::cos(0.7 * i));
        // Steps of 0.5 put the Nyquist frequency at 1 / (2 * 0.5) = 1, which is harmonic 6 of
        // twelve points. It lies exactly on the cutoff and has to pass.
        QTest::newRow("low pass at the Nyquist frequency")
            << halves << int(FFTFilter::LowPass) << 1.0;
        QTest::newRow("low pass above the Nyquist frequency")
            << halves << int(FFTFilter::LowPass) << 7.0;
        // Harmonic 15 of 30 points lies at 15 / (30 * 0.1) = 5. Rounding in the x values must not
        // push it above the cutoff, or the data would change.
        QTest::newRow("low pass at the Nyquist frequency of rounded steps")
            << tenths << int(FFTFilter::LowPass) << 5.0;
        QTest::newRow("high pass at 0") << halves << int(FFTFilter::HighPass) << 0.0;
    }

    void passingEveryHarmonicGivesTheDataBack()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(int, type);
        QFETCH(double, cutoff);
        plotCurveThrough(m_layer, points, sourceTitle);

        FFTFilter filter(m_main.get(), m_layer, sourceTitle, type);
        filter.setCutoff(cutoff);
        QVERIFY(filter.run());

        QVERIFY(result());
        QVector<double> x;
        for (const QPointF &point : points)
            x << point.x();
        // Vectors are compared element by element with ==, without the tolerance of near(), so a
        // round trip through the transform that altered a last digit would fail.
        QCOMPARE(values(*result()->column(0)), x);
        QCOMPARE(values(*result()->column(1)), ordinates(points));
    }

    // numpy.fft.irfft of numpy.fft.rfft with the elements outside the pass band set to 0;
    // the uneven points first resampled by numpy.interp onto numpy.linspace(first, last, n).
    void agreesWithNumpy_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QVector<double>>("expected");

        QVector<double> halves;
        for (int i = 0; i < 12; ++i)
            halves << 0.5 * i;
        // Twelve steps of 0.5 make harmonics at multiples of 1/6, so 0.35 keeps 0, 1/6 and 1/3.
        QTest::newRow("low pass at 0.35 of steps of 0.5")
            << halves << int(FFTFilter::LowPass) << 0.35 << 0.0
            << QVector<double>{2.5693045745382155, 2.5704325622952879, 2.8371750271415195,
                               3.0678055993984721, 2.8747151868899175, 2.2140833347594668,
                               1.4931787559155549, 1.2309790666693567, 1.5932993369643311,
                               2.2528032013377093, 2.7069653153353892, 2.7385344323246343};
        // Keeps the harmonics at 1/3 and 1/2 and the mean. The test never sets the DC option, so
        // this row relies on its being on by default.
        QTest::newRow("band pass from 0.2 to 0.6 with the mean")
            << halves << int(FFTFilter::BandPass) << 0.2 << 0.6
            << QVector<double>{2.334143143677502,  1.8082495351468966, 1.9123357036023081,
                               2.7527606797035169, 3.0937417295632703, 2.3838526042066244,
                               1.7283401867762684, 1.9931620938177483, 2.5181386605035421,
                               2.5678481210326649, 2.4879387726620363, 2.5687651628774768};
        // Eight points over a span of 4 have their first harmonic at 7 / (8 * 4) = 0.21875 and the
        // second at 0.4375, so 0.3 keeps the mean and one harmonic.
        QTest::newRow("low pass at 0.3 of uneven points")
            << QVector<double>{0, 0.3, 1.0, 1.4, 2.0, 3.1, 3.5, 4.0} << int(FFTFilter::LowPass)
            << 0.3 << 0.0
            << QVector<double>{2.2676748832885414, 2.8060602204159197, 3.0444481765517533,
                               2.8431943200980734, 2.3201904306855576, 1.7818050935581795,
                               1.5434171374223458, 1.7446709938760256};
        // No harmonic is removed, yet the y values differ from the data: the second one belongs to
        // x = 4/7, interpolated between 0.3 and 1.0.
        QTest::newRow("high pass at 0 of uneven points resamples them")
            << QVector<double>{0, 0.3, 1.0, 1.4, 2.0, 3.1, 3.5, 4.0} << int(FFTFilter::HighPass)
            << 0.0 << 0.0
            << QVector<double>{2.5,
                               2.6528364037415271,
                               2.6937040616239369,
                               3.077303779242099,
                               2.6498013972296293,
                               1.5218593510227409,
                               1.2463147676171842,
                               2.0096414954192787};
    }

    void agreesWithNumpy()
    {
        QFETCH(QVector<double>, x);
        QFETCH(int, type);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QVector<double>, expected);
        QVector<QPointF> points;
        for (double value : x)
            points << QPointF(value, 2 + std::sin(1.3 * value) + 0.5 * std::cos(3.1 * value)
                                         + 0.1 * value);
        plotCurveThrough(m_layer, points, sourceTitle);

        FFTFilter filter(m_main.get(), m_layer, sourceTitle, type);
        // Both settings are made for every row; the filter uses the one that fits its type. The
        // last row's band of 0 to 0 would be refused for a band type.
        filter.setCutoff(low);
        filter.setBand(low, high);
        QVERIFY(filter.run());

        QVERIFY(result());
        const QVector<double> y = values(*result()->column(1));
        QCOMPARE(y.size(), expected.size());
        for (int i = 0; i < y.size(); ++i) {
            // The message prints 17 significant digits, enough to identify a double exactly when a
            // difference is tiny.
            if (!near(y[i], expected[i]))
                QFAIL(qPrintable(QStringLiteral("value %1 is %2 instead of %3")
                                     .arg(i)
                                     .arg(y[i], 0, 'g', 17)
                                     .arg(expected[i], 0, 'g', 17)));
        }
    }

    void lowPassAtZeroGivesTheMean()
    {
        const QVector<QPointF> points = sines(25);
        plotCurveThrough(m_layer, points, sourceTitle);
        // Relies on the default cutoff of 0, which leaves only harmonic 0, so every row of the
        // table holds the mean.
        QVERIFY(FFTFilter(m_main.get(), m_layer, sourceTitle, FFTFilter::LowPass).run());
        // Limits the filter to x from 2 to 20, both included: 20 - 2 + 1 = 19 points, starting at
        // element 2 because x equals the index.
        QVERIFY(FFTFilter(m_main.get(), m_layer, sourceTitle, 2, 20, FFTFilter::LowPass).run());

        const double whole = mean(ordinates(filterGrid(points)));
        for (double value : values(*result()->column(1)))
            QVERIFY(near(value, whole));
        // The mean must come from the selected points alone; the first run's mean covers all 25.
        const double part = mean(ordinates(filterGrid(points.mid(2, 19))));
        Table *second = m_main->table(QStringLiteral("FFTFiltered2"));
        QVERIFY(second);
        QCOMPARE(second->numRows(), 19);
        for (double value : values(*second->column(1)))
            QVERIFY(near(value, part));
    }

    void explanationNamesTheFrequencies_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("cutoff");
        QTest::addColumn<double>("bandLow");
        QTest::addColumn<double>("bandHigh");
        QTest::addColumn<QString>("label");

        // A low or high pass ignores the band, even one that a band type would refuse.
        QTest::newRow("low pass") << int(FFTFilter::LowPass) << 0.5 << 3.0 << 3.0
                                  << "0.5 Hz Low Pass FFT Filter of Table1_B";
        QTest::newRow("high pass") << int(FFTFilter::HighPass) << 0.25 << 1.0 << 9.0
                                   << "0.25 Hz High Pass FFT Filter of Table1_B";
        // The limits appear in ascending order whichever way they were set, and the cutoff of 9
        // does not show up.
        QTest::newRow("band pass, limits reversed") << int(FFTFilter::BandPass) << 9.0 << 5.0 << 1.0
                                                    << "1 to 5 Hz Band Pass FFT Filter of Table1_B";
        // Numbers are shortened to six significant digits, so 1234567.8 becomes 1.23457e+06.
        QTest::newRow("band block, six digits")
            << int(FFTFilter::BandBlock) << 0.0 << 2.5 << 1234567.8
            << "2.5 to 1.23457e+06 Hz Band Block FFT Filter of Table1_B";
    }

    void explanationNamesTheFrequencies()
    {
        QFETCH(int, type);
        QFETCH(double, cutoff);
        QFETCH(double, bandLow);
        QFETCH(double, bandHigh);
        QFETCH(QString, label);
        plotCurveThrough(m_layer, sines(20), sourceTitle);
        // Has to exist before run(), so that a message raised during the run is recorded.
        MessageBoxRecorder recorder;

        FFTFilter filter(m_main.get(), m_layer, sourceTitle, type);
        filter.setCutoff(cutoff);
        filter.setBand(bandLow, bandHigh);
        QVERIFY(filter.run());

        QVERIFY(recorder.boxes.isEmpty());
        QVERIFY(result());
        QCOMPARE(result()->windowLabel(), label);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<QString>("message");

        const QString unknown =
            QStringLiteral("Unknown filter type. Valid values are: 1 - Low pass, 2 - "
                           "High Pass, 3 - Band Pass, 4 - Band block.");
        QTest::newRow("equal band limits") << int(FFTFilter::BandPass) << sines(10)
                                           << "Please enter different values for the band limits.";
        // The type column is an int so that rows can pass values on either side of the valid 1 to
        // 4.
        QTest::newRow("type 0") << 0 << sines(10) << unknown;
        QTest::newRow("type 5") << 5 << sines(10) << unknown;
        // With a span of 0 there is no step and so no frequency to assign to the harmonics.
        QTest::newRow("every x the same")
            << int(FFTFilter::LowPass) << QVector<QPointF>{{1, 0}, {1, 2}, {1, 5}}
            << "All data points have the same x value, which gives no frequency scale, operation aborted!";
    }

    void refusals()
    {
        QFETCH(int, type);
        QFETCH(QVector<QPointF>, points);
        QFETCH(QString, message);
        plotCurveThrough(m_layer, points, sourceTitle);
        MessageBoxRecorder recorder;

        FFTFilter filter(m_main.get(), m_layer, sourceTitle, type);
        // Equal limits are set for every row, but only the band pass row may complain about them;
        // the others must report their own problem.
        filter.setBand(2, 2);
        QVERIFY(!filter.run());

        // Comparing the whole list also makes sure that exactly one message appears.
        QCOMPARE(recorder.texts(), QStringList{errorTitle + QStringLiteral(": ") + message});
        // A refused run leaves nothing behind: no table is created and the layer keeps only the
        // source curve.
        QVERIFY(m_main->projectTableNames().isEmpty());
        QCOMPARE(m_layer->curves(), 1);
    }
};

// Generates the main function that runs the slots. Because the class with Q_OBJECT is defined in a
// source file, its moc output has to be included after it.
QTEST_MAIN(TestFFTFilter)
#include "tst_FFTFilter.moc"
