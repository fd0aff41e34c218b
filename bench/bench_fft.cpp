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

#include <cmath>
#include <random>
#include <vector>

// Fourier transforms of 2^20 values, each against the bare GSL calls over the same data in
// the same run.
//
// BM_ForwardFFTOfColumn: a forward transform of a worksheet column into its five-column
// result table and amplitude graph, against a real transform, its unpacking and a loop of
// moduli and angles. BM_LowPassOfCurve: a low pass of a curve of a layer into its result
// table and curve, against a forward and an inverse real transform. The target "ratio" of
// both is below 3.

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

// The real transform and its unpacking with a modulus and an angle per element.
double bareForwardSeconds(const QVector<double> &y)
{
    std::vector<double> data(y.cbegin(), y.cend());
    std::vector<double> z(2 * size_t(Points));
    std::vector<double> modulus(Points);
    std::vector<double> angle(Points);
    return secondsFor([&] {
        gsl_fft_real_workspace *work = gsl_fft_real_workspace_alloc(Points);
        gsl_fft_real_wavetable *table = gsl_fft_real_wavetable_alloc(Points);
        gsl_fft_real_transform(data.data(), 1, Points, table, work);
        gsl_fft_halfcomplex_unpack(data.data(), z.data(), 1, Points);
        gsl_fft_real_wavetable_free(table);
        gsl_fft_real_workspace_free(work);
        for (size_t i = 0; i < size_t(Points); ++i) {
            modulus[i] = std::sqrt(z[2 * i] * z[2 * i] + z[2 * i + 1] * z[2 * i + 1]);
            angle[i] = std::atan(z[2 * i + 1] / z[2 * i]);
        }
        benchmark::DoNotOptimize(modulus.data());
        benchmark::DoNotOptimize(angle.data());
    });
}

// The forward real transform and the inverse half-complex one.
double bareForwardInverseSeconds(const QVector<double> &y)
{
    std::vector<double> data(y.cbegin(), y.cend());
    return secondsFor([&] {
        gsl_fft_real_workspace *work = gsl_fft_real_workspace_alloc(Points);
        gsl_fft_real_wavetable *forward = gsl_fft_real_wavetable_alloc(Points);
        gsl_fft_real_transform(data.data(), 1, Points, forward, work);
        gsl_fft_real_wavetable_free(forward);
        gsl_fft_halfcomplex_wavetable *inverse = gsl_fft_halfcomplex_wavetable_alloc(Points);
        gsl_fft_halfcomplex_inverse(data.data(), 1, Points, inverse, work);
        gsl_fft_halfcomplex_wavetable_free(inverse);
        gsl_fft_real_workspace_free(work);
        benchmark::DoNotOptimize(data.data());
    });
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
BENCHMARK(BM_ForwardFFTOfColumn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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
BENCHMARK(BM_LowPassOfCurve)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
