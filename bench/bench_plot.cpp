#include "plot2d/Plot.h"
#include "plot2d/PlotCurve.h"

#include "Timing.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>

#include <cmath>

// One curve of a million points on a laid-out plot widget of 500 x 400 pixels.
//
// BM_ClosestCurve: finding the nearest data point to a pixel, against a bare loop that maps
// the same points from plain arrays with the same scale maps and keeps the nearest. The
// target "ratio" is below 2.
//
// BM_Replot: replotting the curve as the plot widget holds it, against a plain toolkit plot
// with a plain curve of the same samples. The target "ratio" is below 1.2.

namespace {

constexpr int Points = 1000000;

struct Samples
{
    Samples()
        : x(Points), y(Points)
    {
        for (int i = 0; i < Points; ++i) {
            x[i] = i * 1e-3;
            y[i] = std::sin(i * 1e-4) * 10;
        }
    }

    QVector<double> x;
    QVector<double> y;
};

const Samples &samples()
{
    static const Samples points;
    return points;
}

void layOut(QwtPlot &plot)
{
    plot.resize(500, 400);
    plot.updateAxes();
    plot.updateLayout();
}

int bareClosest(const QwtPlot &plot, int x, int y)
{
    const QwtScaleMap xMap = plot.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = plot.canvasMap(QwtPlot::yLeft);
    const double *xs = samples().x.constData();
    const double *ys = samples().y.constData();
    double best = 1e10;
    int nearest = -1;
    for (int i = 0; i < Points; ++i) {
        const double dx = xMap.transform(xs[i]) - x;
        const double dy = yMap.transform(ys[i]) - y;
        const double distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void BM_ClosestCurve(benchmark::State &state)
{
    Plot plot;
    auto *curve = new PlotCurve;
    curve->setSamples(samples().x, samples().y);
    plot.insertCurve(curve);
    layOut(plot);

    SideBySide sides;
    for (auto _ : state) {
        int dist = 0;
        int point = -1;
        int bare = -1;
        state.SetIterationTime(sides.roundOf([&] { plot.closestCurve(250, 200, dist, point); },
                                             [&] { bare = bareClosest(plot, 250, 200); }));
        if (point != bare) {
            state.SkipWithError("the plot and the bare loop found different points");
            return;
        }
    }
    sides.report(state);
}

//! The seconds one replot of \a plot takes, with the painting it leaves.
double replotTime(QwtPlot &plot)
{
    return secondsFor([&] {
        plot.replot();
        QApplication::processEvents();
    });
}

void BM_Replot(benchmark::State &state)
{
    Plot plot;
    auto *curve = new PlotCurve;
    curve->setSamples(samples().x, samples().y);
    plot.insertCurve(curve);

    QwtPlot plain;
    auto *plainCurve = new QwtPlotCurve;
    plainCurve->setSamples(samples().x, samples().y);
    plainCurve->attach(&plain);

    for (QwtPlot *shown : {static_cast<QwtPlot *>(&plot), &plain}) {
        layOut(*shown);
        shown->show();
        replotTime(*shown);
    }

    timeAgainst(state, [&] { return replotTime(plot); }, [&] { return replotTime(plain); });
}

} // namespace

BENCHMARK(BM_ClosestCurve)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Replot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
