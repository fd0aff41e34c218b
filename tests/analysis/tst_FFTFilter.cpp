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

// The points linearly interpolated at \a points.size() x values a \a points.size()-th of
// their x range apart, from the first x on; \a points in ascending x.
QVector<QPointF> evenGrid(const QVector<QPointF> &points)
{
    const int n = points.size();
    const double step = (points.last().x() - points.first().x()) / n;
    QVector<QPointF> grid;
    for (int j = 0; j < n; ++j) {
        const double x = points.first().x() + j * step;
        const auto right = std::upper_bound(points.cbegin(), points.cend(), x,
                                            [](double value, const QPointF &p) { return value < p.x(); });
        const QPointF &b = *right;
        const QPointF &a = *(right - 1);
        grid << QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    }
    return grid;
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

bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

} // namespace

class TestFFTFilter : public CurveAnalysisTest
{
    Q_OBJECT

private:
    Table *result() const { return m_main->table(QStringLiteral("FFTFiltered1")); }

private slots:
    void initTestCase()
    {
        gsl_set_error_handler_off();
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

        // Eight points: harmonics 0 to 4 on a grid of steps of 7/8, all of them present.
        const QVector<QPointF> eight = sines(8);
        QTest::newRow("low pass at 0 keeps the mean") << eight << int(FFTFilter::LowPass) << 0.0 << 0.0 << true
                                                      << QVector<int>{0};
        QTest::newRow("low pass on a harmonic keeps it")
            << eight << int(FFTFilter::LowPass) << 2.0 << 0.0 << true << QVector<int>{0, 1, 2};
        QTest::newRow("high pass at 0 keeps everything")
            << eight << int(FFTFilter::HighPass) << 0.0 << 0.0 << true << QVector<int>{0, 1, 2, 3, 4};
        QTest::newRow("high pass above 0 removes the mean")
            << eight << int(FFTFilter::HighPass) << 0.5 << 0.0 << true << QVector<int>{1, 2, 3, 4};
        QTest::newRow("high pass on a harmonic keeps it")
            << eight << int(FFTFilter::HighPass) << 2.0 << 0.0 << true << QVector<int>{2, 3, 4};
        QTest::newRow("band pass without its limits, with the mean")
            << eight << int(FFTFilter::BandPass) << 1.0 << 3.0 << true << QVector<int>{0, 2};
        QTest::newRow("band pass without the DC offset")
            << eight << int(FFTFilter::BandPass) << 1.0 << 3.0 << false << QVector<int>{2};
        QTest::newRow("band pass of reversed limits")
            << eight << int(FFTFilter::BandPass) << 3.0 << 1.0 << true << QVector<int>{0, 2};
        QTest::newRow("band pass from 0 without the DC offset")
            << eight << int(FFTFilter::BandPass) << 0.0 << 2.5 << false << QVector<int>{1, 2};
        QTest::newRow("band block keeps its limits")
            << eight << int(FFTFilter::BandBlock) << 1.0 << 3.0 << true << QVector<int>{0, 1, 3, 4};
        QTest::newRow("band block without the DC offset removes the mean")
            << eight << int(FFTFilter::BandBlock) << 1.0 << 3.0 << false << QVector<int>{1, 3, 4};
        QTest::newRow("band block from 0 keeps the mean")
            << eight << int(FFTFilter::BandBlock) << 0.0 << 1.5 << true << QVector<int>{0, 2, 3, 4};
        // The grid of 0, 0.9, ..., 8.1 repeats after 9: its first harmonic is 1/9 = 0.111.
        QTest::newRow("low pass at 0.112 keeps 1/9")
            << diagonal(10) << int(FFTFilter::LowPass) << 0.112 * 9 << 0.0 << true << QVector<int>{0, 1};
        QTest::newRow("high pass at 0.112 removes 1/9")
            << diagonal(10) << int(FFTFilter::HighPass) << 0.112 * 9 << 0.0 << true << QVector<int>{2, 3, 4, 5};
    }

    void removesTheHarmonicsOutsideItsRange()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(int, type);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, keepDcOffset);
        QFETCH(QVector<int>, kept);
        const QVector<QPointF> grid = evenGrid(points);
        const QVector<double> expected = spectrum(ordinates(grid));
        for (double element : expected)
            QVERIFY(std::fabs(element) > 1e-3);
        const double g = 1.0 / (points.last().x() - points.first().x());
        plotCurveThrough(m_layer, points, sourceTitle);

        FFTFilter filter(m_main.get(), m_layer, sourceTitle, type);
        if (type == FFTFilter::LowPass || type == FFTFilter::HighPass)
            filter.setCutoff(low * g);
        else
            filter.setBand(low * g, high * g);
        filter.setKeepDcOffset(keepDcOffset);
        QVERIFY(filter.run());

        QVERIFY(result());
        const QVector<double> filtered = spectrum(values(*result()->column(1)));
        for (int i = 0; i < expected.size(); ++i) {
            const double element = kept.contains(harmonic(i)) ? expected[i] : 0.0;
            if (!near(filtered[i], element))
                QFAIL(qPrintable(QStringLiteral("element %1 is %2 instead of %3").arg(i).arg(filtered[i]).arg(element)));
        }
    }

    void resultIsOverTheEvenGrid_data()
    {
        QTest::addColumn<QVector<QPointF>>("stored");
        QTest::addColumn<QVector<double>>("gridX");

        const QVector<QPointF> ascending = sines(10);
        QVector<QPointF> descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QVector<double> tenths;
        for (int j = 0; j < 10; ++j)
            tenths << 0.9 * j;
        QTest::newRow("ascending") << ascending << tenths;
        QTest::newRow("stored descending") << descending << tenths;
        QTest::newRow("unequal spacing")
            << QVector<QPointF>{{-1, 3}, {0, 1}, {0.5, 4}, {3, -2}} << QVector<double>{-1, 0, 1, 2};
    }

    void resultIsOverTheEvenGrid()
    {
        QFETCH(QVector<QPointF>, stored);
        QFETCH(QVector<double>, gridX);
        plotCurveThrough(m_layer, stored, sourceTitle);

        // A high pass at 0 removes nothing.
        FFTFilter filter(m_main.get(), m_layer, sourceTitle, FFTFilter::HighPass);
        filter.setOutputPoints(2);
        QVERIFY(filter.run());

        QVERIFY(result());
        QVERIFY(m_main->hidden(result()));
        QCOMPARE(result()->windowLabel(), QStringLiteral("0 Hz High Pass FFT Filter of Table1_B"));
        const QVector<double> x = values(*result()->column(0));
        const QVector<double> y = values(*result()->column(1));
        QCOMPARE(x.size(), stored.size());
        QVector<QPointF> sorted = stored;
        std::sort(sorted.begin(), sorted.end(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
        const QVector<QPointF> grid = evenGrid(sorted);
        for (int j = 0; j < x.size(); ++j) {
            QVERIFY(near(x[j], gridX[j]));
            QVERIFY(near(y[j], grid[j].y()));
        }

        QCOMPARE(m_layer->curves(), 2);
        auto *curve = dynamic_cast<DataCurve *>(m_layer->curve(1));
        QVERIFY(curve);
        QCOMPARE(curve->title().text(), QStringLiteral("FFTFiltered1_2"));
        QCOMPARE(int(curve->dataSize()), stored.size());
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    void lowPassAtZeroGivesTheMean()
    {
        const QVector<QPointF> points = sines(25);
        plotCurveThrough(m_layer, points, sourceTitle);
        QVERIFY(FFTFilter(m_main.get(), m_layer, sourceTitle, FFTFilter::LowPass).run());
        QVERIFY(FFTFilter(m_main.get(), m_layer, sourceTitle, 2, 20, FFTFilter::LowPass).run());

        const double whole = mean(ordinates(evenGrid(points)));
        for (double value : values(*result()->column(1)))
            QVERIFY(near(value, whole));
        const double part = mean(ordinates(evenGrid(points.mid(2, 19))));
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
        QTest::newRow("band pass, limits reversed") << int(FFTFilter::BandPass) << 9.0 << 5.0 << 1.0
                                                    << "1 to 5 Hz Band Pass FFT Filter of Table1_B";
        QTest::newRow("band block, six digits") << int(FFTFilter::BandBlock) << 0.0 << 2.5 << 1234567.8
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

        const QString unknown = QStringLiteral("Unknown filter type. Valid values are: 1 - Low pass, 2 - "
                                               "High Pass, 3 - Band Pass, 4 - Band block.");
        QTest::newRow("equal band limits") << int(FFTFilter::BandPass) << sines(10)
                                           << "Please enter different values for the band limits.";
        QTest::newRow("type 0") << 0 << sines(10) << unknown;
        QTest::newRow("type 5") << 5 << sines(10) << unknown;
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
        filter.setBand(2, 2);
        QVERIFY(!filter.run());

        QCOMPARE(recorder.texts(), QStringList{errorTitle + QStringLiteral(": ") + message});
        QVERIFY(m_main->projectTableNames().isEmpty());
        QCOMPARE(m_layer->curves(), 1);
    }
};

QTEST_MAIN(TestFFTFilter)
#include "tst_FFTFilter.moc"
