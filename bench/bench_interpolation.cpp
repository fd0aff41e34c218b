#include "CurveInLayer.h"
#include "Timing.h"

#include "analysis/Interpolation.h"

#include <QVector>

#include <benchmark/benchmark.h>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_spline.h>

#include <cmath>
#include <vector>

// A cubic interpolation of a 1,000,000-point curve of a layer to 1,000,000 points: the points
// taken from the curve, the spline valued at evenly spaced x, and the result written to its
// hidden worksheet and drawn as a curve; against laying GSL's cubic spline through the same
// arrays and valuing it at the same x, in the same run. ratio = interpolation / bare spline;
// target: below 2.

namespace {

constexpr int Points = 1000000;

// The values go into a fresh vector, inside the timed region as the interpolation's own do.
double bareSplineTime(const QVector<double> &x, const QVector<double> &y)
{
    std::vector<double> values;
    const double seconds = secondsFor([&] {
        values.resize(Points);
        gsl_spline *spline = gsl_spline_alloc(gsl_interp_cspline, Points);
        gsl_interp_accel *accelerator = gsl_interp_accel_alloc();
        gsl_spline_init(spline, x.constData(), y.constData(), Points);
        const double step = (x.last() - x.first()) / (Points - 1);
        for (int i = 0; i < Points; ++i)
            values[size_t(i)] =
                gsl_spline_eval(spline, std::min(x.first() + i * step, x.last()), accelerator);
        gsl_spline_free(spline);
        gsl_interp_accel_free(accelerator);
    });
    benchmark::DoNotOptimize(values.data());
    return seconds;
}

void BM_CubicInterpolation(benchmark::State &state)
{
    gsl_set_error_handler_off();
    QVector<double> x(Points);
    QVector<double> y(Points);
    for (int i = 0; i < Points; ++i) {
        x[i] = 0.01 * i;
        y[i] = std::sin(x[i]);
    }
    CurveInLayer source(x, y);
    source.timeAgainst(
        state,
        [&] {
            Interpolation interpolation(&source.main, source.layer, source.title,
                                        Interpolation::Cubic);
            interpolation.setOutputPoints(Points);
            interpolation.run();
        },
        QStringLiteral("CubicInt1"), Points, [&] { return bareSplineTime(x, y); });
}
BENCHMARK(BM_CubicInterpolation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
