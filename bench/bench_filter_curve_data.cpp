/*
 * Builds a curve whose x are a shuffled ramp and y half of x, then times two ways of extracting a
 * sub-range in ascending x. A thin Filter subclass passes the curve to sortedCurveData() and
 * exposes the resulting x array, while a free function does the same job on the raw vectors. Each
 * round runs both sides, and a wrong point count from the reader ends the benchmark with an error.
 */
#include "analysis/Filter.h"
#include "plot2d/PlotCurve.h"

#include "common/BareAnalysisHost.h"
#include "Timing.h"

#include <QVector>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

// Taking the points of a million-point curve whose x are shuffled, over a range that holds
// 90 % of them, in ascending x, against sorting an index vector over the same x values with
// std::sort and copying the points of the range, timed in the same run.
//
// BM_SortedCurveData: the target "ratio" is below 3.

namespace {

constexpr int Points = 1000000;
constexpr double Start = 0.05 * Points;
constexpr double End = 0.95 * Points;

class SortedReader : public Filter
{
public:
    explicit SortedReader(AnalysisHost *host)
        : Filter(host, static_cast<Graph *>(nullptr), QStringLiteral("Reader"))
    { }

    int read(const QwtPlotItem *item) { return sortedCurveData(item, Start, End); }
    const double *data() const { return xData.data(); }
};

double sortAndCopyTime(const QVector<double> &x, const QVector<double> &y)
{
    // Declared outside the timed lambda so that the results outlive it for DoNotOptimize; their
    // allocation is still timed, their release is not.
    std::vector<double> takenX;
    std::vector<double> takenY;
    const double seconds = secondsFor([&] {
        std::vector<int> order(size_t(x.size()));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&x](int a, int b) { return x[a] < x[b]; });
        // Both ends are inclusive: lower_bound keeps an x equal to Start, upper_bound stops just
        // past one equal to End.
        const auto first = std::lower_bound(order.cbegin(), order.cend(), Start,
                                            [&x](int i, double value) { return x[i] < value; });
        const auto last = std::upper_bound(first, order.cend(), End,
                                           [&x](double value, int i) { return value < x[i]; });
        takenX.resize(size_t(last - first));
        takenY.resize(takenX.size());
        for (auto point = first; point != last; ++point) {
            takenX[size_t(point - first)] = x[*point];
            takenY[size_t(point - first)] = y[*point];
        }
    });
    benchmark::DoNotOptimize(takenX.data());
    benchmark::DoNotOptimize(takenY.data());
    return seconds;
}

void BM_SortedCurveData(benchmark::State &state)
{
    QVector<double> x(Points);
    QVector<double> y(Points);
    std::iota(x.begin(), x.end(), 0.0);
    // The fixed seed gives the same shuffle in every run.
    std::shuffle(x.begin(), x.end(), std::mt19937(7));
    std::transform(x.cbegin(), x.cend(), y.begin(), [](double value) { return 0.5 * value; });
    PlotCurve curve;
    curve.setSamples(x, y);

    BareAnalysisHost host;
    SortedReader reader(&host);
    SideBySide sides;
    for (auto _ : state) {
        int taken = 0;
        state.SetIterationTime(
            sides.round([&] { return secondsFor([&] { taken = reader.read(&curve); }); },
                        [&] { return sortAndCopyTime(x, y); }));
        // The x are the integers 0 to 999,999, each once, so the inclusive range 50,000 to 950,000
        // holds 900,001 points.
        if (taken != int(End - Start) + 1) {
            state.SkipWithError("the reader took the wrong points");
            return;
        }
        benchmark::DoNotOptimize(reader.data());
    }
    sides.report(state);
}

} // namespace

BENCHMARK(BM_SortedCurveData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
