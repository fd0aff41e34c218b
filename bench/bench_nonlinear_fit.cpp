#include "CurveInLayer.h"
#include "Timing.h"

#include "analysis/NonLinearFit.h"

#include <QVector>

#include <benchmark/benchmark.h>

#include <muParser.h>

#include <gsl/gsl_deriv.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlin.h>

#include <cmath>
#include <random>

// A user-formula fit of a*exp(-x/b)+c to a 10,000-point curve of a layer, for a fixed number
// of Levenberg-Marquardt iterations, with its report and a function curve of 100 points;
// against a bare gsl_multifit_fdfsolver loop from the same start for as many iterations,
// whose residuals and central-difference Jacobian come from one mu::Parser with its variables
// bound by address, in the same run.
//
// BM_NonLinearFit: ratio = user-formula fit / bare solver loop; target: below 3.

namespace {

constexpr int Points = 10000;
constexpr int Iterations = 10;
const double Start[] = {1.0, 1.0, 1.0};

// The parser and the variables it reads, with the data of the fit.
struct BareModel {
    const QVector<double> *x;
    const QVector<double> *y;
    mu::Parser parser;
    double a = 0, b = 0, c = 0, xv = 0;
    double *varied = nullptr;
};

double variedValue(double v, void *record)
{
    auto *model = static_cast<BareModel *>(record);
    *model->varied = v;
    return model->parser.Eval();
}

int bareF(const gsl_vector *p, void *record, gsl_vector *f)
{
    auto *model = static_cast<BareModel *>(record);
    model->a = gsl_vector_get(p, 0);
    model->b = gsl_vector_get(p, 1);
    model->c = gsl_vector_get(p, 2);
    for (int i = 0; i < Points; ++i) {
        model->xv = (*model->x)[i];
        gsl_vector_set(f, size_t(i), model->parser.Eval() - (*model->y)[i]);
    }
    return GSL_SUCCESS;
}

int bareDf(const gsl_vector *p, void *record, gsl_matrix *J)
{
    auto *model = static_cast<BareModel *>(record);
    double *variables[] = {&model->a, &model->b, &model->c};
    for (size_t j = 0; j < 3; ++j)
        *variables[j] = gsl_vector_get(p, j);
    gsl_function function{variedValue, model};
    for (int i = 0; i < Points; ++i) {
        model->xv = (*model->x)[i];
        for (size_t j = 0; j < 3; ++j) {
            model->varied = variables[j];
            double derivative = 0, error = 0;
            gsl_deriv_central(&function, gsl_vector_get(p, j), 1e-8, &derivative, &error);
            gsl_matrix_set(J, size_t(i), j, derivative);
        }
    }
    return GSL_SUCCESS;
}

int bareFdf(const gsl_vector *p, void *record, gsl_vector *f, gsl_matrix *J)
{
    bareF(p, record, f);
    return bareDf(p, record, J);
}

double bareSolverTime(const QVector<double> &x, const QVector<double> &y)
{
    BareModel model;
    model.x = &x;
    model.y = &y;
    model.parser.DefineVar("a", &model.a);
    model.parser.DefineVar("b", &model.b);
    model.parser.DefineVar("c", &model.c);
    model.parser.DefineVar("x", &model.xv);
    model.parser.SetExpr("a*exp(-x/b)+c");
    return secondsFor([&] {
        gsl_multifit_function_fdf function{bareF, bareDf, bareFdf, Points, 3, &model, 0, 0};
        gsl_multifit_fdfsolver *s =
            gsl_multifit_fdfsolver_alloc(gsl_multifit_fdfsolver_lmsder, Points, 3);
        const gsl_vector_const_view start = gsl_vector_const_view_array(Start, 3);
        gsl_multifit_fdfsolver_set(s, &function, &start.vector);
        for (int i = 0; i < Iterations; ++i)
            if (gsl_multifit_fdfsolver_iterate(s)
                || gsl_multifit_test_delta(s->dx, s->x, 0.0, 0.0) != GSL_CONTINUE)
                break;
        benchmark::DoNotOptimize(gsl_vector_get(s->x, 0));
        gsl_multifit_fdfsolver_free(s);
    });
}

void BM_NonLinearFit(benchmark::State &state)
{
    gsl_set_error_handler_off();
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 0.01);
    QVector<double> x(Points);
    QVector<double> y(Points);
    for (int i = 0; i < Points; ++i) {
        x[i] = 10.0 * i / (Points - 1);
        y[i] = 3.0 * std::exp(-x[i] / 2.0) + 0.5 + noise(random);
    }
    CurveInLayer source(x, y);
    timeAgainst(
        state,
        [&] {
            const double seconds = secondsFor([&] {
                NonLinearFit fit(&source.main, source.layer, source.title);
                fit.setParametersList({"a", "b", "c"});
                fit.setFormula(QStringLiteral("a*exp(-x/b)+c"));
                fit.setInitialGuesses(Start);
                fit.setTolerance(0.0);
                fit.setMaximumIterations(Iterations);
                fit.setGenerateFunction(true, 100);
                fit.fit();
            });
            // A solve cut short by the iteration limit draws no curve, so nothing is left to
            // remove between rounds.
            return seconds;
        },
        [&] { return bareSolverTime(x, y); });
}

} // namespace

BENCHMARK(BM_NonLinearFit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
