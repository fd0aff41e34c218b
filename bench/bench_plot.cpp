#include "plot2d/Plot.h"
#include "plot2d/PlotCurve.h"

#include "Timing.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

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
//
// BM_DenseLine/0 and /1: drawing a line of a million points that jump across an 800 x 600
// canvas from one point to the next (y = sin(x) at whole x), all of them shown (/0) or zoomed
// in on a hundred (/1), against the toolkit's own line drawing of the same samples with the
// same point filter, into the same image. The target "ratio" is below 0.2 for /0 and below 1.2
// for /1.

namespace {

constexpr int Points = 1000000;

struct Samples {
    Samples() : x(Points), y(Points)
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

    timeAgainst(
        state, [&] { return replotTime(plot); }, [&] { return replotTime(plain); });
}

void BM_DenseLine(benchmark::State &state)
{
    QVector<double> x(Points);
    QVector<double> y(Points);
    for (int i = 0; i < Points; ++i) {
        x[i] = i;
        y[i] = std::sin(i);
    }
    PlotCurve curve;
    QwtPlotCurve toolkit;
    for (QwtPlotCurve *line : {static_cast<QwtPlotCurve *>(&curve), &toolkit}) {
        line->setSamples(x, y);
        line->setPaintAttribute(QwtPlotCurve::FilterPoints);
    }
    QImage image(800, 600, QImage::Format_RGB32);
    QwtScaleMap xMap;
    xMap.setScaleInterval(0, state.range(0) ? 100 : Points);
    xMap.setPaintInterval(0, image.width() - 1);
    QwtScaleMap yMap;
    yMap.setScaleInterval(-1, 1);
    yMap.setPaintInterval(image.height() - 1, 0);
    const auto drawing = [&](const QwtPlotCurve &line) {
        return [&] {
            image.fill(Qt::white);
            QPainter painter(&image);
            line.draw(&painter, xMap, yMap, QRectF(image.rect()));
        };
    };

    SideBySide sides;
    for (auto _ : state)
        state.SetIterationTime(sides.roundOf(drawing(curve), drawing(toolkit)));
    sides.report(state);
}

} // namespace

BENCHMARK(BM_ClosestCurve)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Replot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DenseLine)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
