#include "CurveInLayer.h"
#include "Timing.h"

#include "analysis/FFT.h"
#include "analysis/FFTFilter.h"
#include "app/ApplicationWindow.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QCoreApplication>
#include <QEvent>
#include <QUndoStack>
#include <QVector>

#include <benchmark/benchmark.h>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

// Fourier transforms of 2^20 values, each against the bare GSL calls over the same data in
// the same run, every array of the baseline made inside its timed region.
//
// BM_ForwardFFTOfColumn: a forward transform of a worksheet column into its five-column
// hidden result table and amplitude graph (not drawn), against the real radix-2 transform of
// a fresh copy of the column's values and five fresh result arrays filled once, with the
// frequencies, the parts, the moduli and the angles; the target "ratio" is below 1.5.
// BM_LowPassOfCurve: a low pass of a curve of a layer into its result table and curve,
// against a forward and an inverse real transform of a fresh copy; the target "ratio" is
// below 3.

namespace {

constexpr int Points = 1 << 20;

QVector<double> noisySine()
{
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 0.1);
    QVector<double> y(Points);
    for (int i = 0; i < Points; ++i)
        y[i] = std::sin(1e-3 * i) + noise(random);
    return y;
}

// The real transform of a copy and the five result arrays, each filled once: the
// frequencies, the real and imaginary parts, the moduli and the angles, in the transform's
// order.
double bareForwardSeconds(const QVector<double> &y)
{
    std::vector<std::unique_ptr<double[]>> results;
    const double seconds = secondsFor([&] {
        std::vector<double> data(y.cbegin(), y.cend());
        gsl_fft_real_radix2_transform(data.data(), 1, Points);
        for (int i = 0; i < 5; ++i)
            results.emplace_back(new double[Points]);
        double *frequency = results[0].get();
        double *real = results[1].get();
        double *imaginary = results[2].get();
        double *modulus = results[3].get();
        double *angle = results[4].get();
        // Half-complex order: the real part of element k at k, its imaginary part at n - k.
        for (size_t k = 0; k < size_t(Points); ++k) {
            const size_t j = std::min(k, Points - k);
            const double re = data[j];
            const double im =
                j == 0 || 2 * j == size_t(Points) ? 0.0 : (k == j ? 1 : -1) * data[Points - j];
            frequency[k] = double(k) / Points;
            real[k] = re;
            imaginary[k] = im;
            modulus[k] = std::sqrt(re * re + im * im);
            angle[k] = std::atan(im / re);
        }
    });
    for (const auto &result : results)
        benchmark::DoNotOptimize(result.get());
    return seconds;
}

// The forward real transform and the inverse half-complex one of a copy.
double bareForwardInverseSeconds(const QVector<double> &y)
{
    std::vector<double> data;
    const double seconds = secondsFor([&] {
        data.assign(y.cbegin(), y.cend());
        gsl_fft_real_workspace *work = gsl_fft_real_workspace_alloc(Points);
        gsl_fft_real_wavetable *forward = gsl_fft_real_wavetable_alloc(Points);
        gsl_fft_real_transform(data.data(), 1, Points, forward, work);
        gsl_fft_real_wavetable_free(forward);
        gsl_fft_halfcomplex_wavetable *inverse = gsl_fft_halfcomplex_wavetable_alloc(Points);
        gsl_fft_halfcomplex_inverse(data.data(), 1, Points, inverse, work);
        gsl_fft_halfcomplex_wavetable_free(inverse);
        gsl_fft_real_workspace_free(work);
    });
    benchmark::DoNotOptimize(data.data());
    return seconds;
}

void BM_ForwardFFTOfColumn(benchmark::State &state)
{
    gsl_set_error_handler_off();
    const QVector<double> y = noisySine();
    ApplicationWindow main;
    Table *data = main.newTable(QStringLiteral("Data"), Points, 1);
    data->column(0)->replaceValues(0, y);
    const QString column = data->colName(0);

    timeAgainst(
        state,
        [&] {
            const double seconds = secondsFor([&] { FFT(&main, data, column).run(); });
            Table *result = main.table(QStringLiteral("FFT1"));
            auto *plot = qobject_cast<MultiLayer *>(main.window(QStringLiteral("Graph1")));
            if (!result || result->numRows() != Points || !plot) {
                state.SkipWithError("the transform made no result of every row");
                return seconds;
            }
            // The results and the history of their removal go, so that every round starts alike.
            main.closeWindow(plot);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            result->table()->remove();
            main.project()->undoStack()->clear();
            return seconds;
        },
        [&] { return bareForwardSeconds(y); });
}
BENCHMARK(BM_ForwardFFTOfColumn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_LowPassOfCurve(benchmark::State &state)
{
    gsl_set_error_handler_off();
    const QVector<double> y = noisySine();
    QVector<double> x(Points);
    for (int i = 0; i < Points; ++i)
        x[i] = 1e-3 * i;
    CurveInLayer source(x, y);
    source.timeAgainst(
        state,
        [&] {
            FFTFilter filter(&source.main, source.layer, source.title, FFTFilter::LowPass);
            filter.setCutoff(10);
            filter.run();
        },
        QStringLiteral("FFTFiltered1"), Points, [&] { return bareForwardInverseSeconds(y); });
}
BENCHMARK(BM_LowPassOfCurve)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
