#include "CurveInLayer.h"
#include "Timing.h"

#include "analysis/PolynomialFit.h"

#include <QVector>

#include <benchmark/benchmark.h>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit.h>

#include <cmath>
#include <random>

// A polynomial fit of order 9 to a 1,000,000-point curve of a layer: the points taken from
// the curve, the design matrix built, the least squares solved, the report written and the
// polynomial drawn as a function curve of 100 points; against building the same design matrix,
// each power as the one before times x, and solving it with a bare gsl_multifit_linear, in the
// same run.
//
// BM_PolynomialFit: ratio = polynomial fit / bare least squares; target: below 2.

namespace {

constexpr int Points = 1000000;
constexpr int Order = 9;

double bareLeastSquaresTime(const QVector<double> &x, const QVector<double> &y)
{
    const size_t n = Points;
    const size_t p = Order + 1;
    gsl_vector *coefficients = gsl_vector_alloc(p);
    gsl_matrix *covariance = gsl_matrix_alloc(p, p);
    const double seconds = secondsFor([&] {
        gsl_matrix *design = gsl_matrix_alloc(n, p);
        // Each power is the one before it times x, written along the row.
        for (size_t i = 0; i < n; ++i) {
            double *row = gsl_matrix_ptr(design, i, 0);
            double power = 1.0;
            for (size_t j = 0; j < p; ++j) {
                row[j] = power;
                power *= x[int(i)];
            }
        }
        gsl_multifit_linear_workspace *work = gsl_multifit_linear_alloc(n, p);
        const gsl_vector_const_view values = gsl_vector_const_view_array(y.constData(), n);
        double chiSquare = 0.0;
        gsl_multifit_linear(design, &values.vector, coefficients, covariance, &chiSquare, work);
        gsl_multifit_linear_free(work);
        gsl_matrix_free(design);
        benchmark::DoNotOptimize(chiSquare);
    });
    gsl_matrix_free(covariance);
    gsl_vector_free(coefficients);
    return seconds;
}

void BM_PolynomialFit(benchmark::State &state)
{
    gsl_set_error_handler_off();
    std::mt19937 random(5);
    std::normal_distribution<double> noise(0.0, 0.01);
    QVector<double> x(Points);
    QVector<double> y(Points);
    for (int i = 0; i < Points; ++i) {
        x[i] = -1.0 + 2.0 * i / (Points - 1);
        y[i] = 1.0 - 2.0 * x[i] + 0.5 * std::pow(x[i], 9) + noise(random);
    }
    CurveInLayer source(x, y);
    timeAgainst(
        state,
        [&] {
            const double seconds = secondsFor([&] {
                PolynomialFit fit(&source.main, source.layer, source.title, Order, false);
                fit.setGenerateFunction(true, 100);
                fit.fit();
            });
            if (source.layer->curves() != 2 || source.layer->curve(1)->dataSize() != 100) {
                state.SkipWithError("the fit drew no curve of 100 points");
                return seconds;
            }
            source.layer->removeCurve(1);
            return seconds;
        },
        [&] { return bareLeastSquaresTime(x, y); });
}

} // namespace

BENCHMARK(BM_PolynomialFit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
