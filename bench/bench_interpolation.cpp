#include "Timing.h"

#include "analysis/Interpolation.h"
#include "app/ApplicationWindow.h"
#include "core/Project.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/PlotCurve.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QUndoStack>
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

double bareSplineTime(const QVector<double> &x, const QVector<double> &y)
{
    std::vector<double> values(Points);
    const double seconds = secondsFor([&] {
        gsl_spline *spline = gsl_spline_alloc(gsl_interp_cspline, Points);
        gsl_interp_accel *accelerator = gsl_interp_accel_alloc();
        gsl_spline_init(spline, x.constData(), y.constData(), Points);
        const double step = (x.last() - x.first()) / (Points - 1);
        for (int i = 0; i < Points; ++i)
            values[size_t(i)] = gsl_spline_eval(spline, std::min(x.first() + i * step, x.last()), accelerator);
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
    ApplicationWindow main;
    Graph *layer = main.newGraph(QStringLiteral("Graph"))->activeGraph();
    auto *source = new PlotCurve;
    source->setSamples(x, y);
    source->setTitle(QStringLiteral("Table1_B"));
    layer->insertPlotItem(source, Graph::Line);

    double interpolationTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const double seconds = secondsFor([&] {
            Interpolation interpolation(&main, layer, QStringLiteral("Table1_B"), Interpolation::Cubic);
            interpolation.setOutputPoints(Points);
            interpolation.run();
        });
        Table *result = main.table(QStringLiteral("CubicInt1"));
        if (!result || result->numRows() != Points || layer->curves() != 2) {
            state.SkipWithError("the interpolation made no result of every point");
            return;
        }
        // The result and the history of its removal go, so that every round starts alike.
        layer->removeCurve(1);
        result->table()->remove();
        main.project()->undoStack()->clear();
        interpolationTotal += seconds;
        bareTotal += bareSplineTime(x, y);
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = interpolationTotal / bareTotal;
}
BENCHMARK(BM_CubicInterpolation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
