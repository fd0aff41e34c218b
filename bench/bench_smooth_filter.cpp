#include "analysis/SmoothFilter.h"

#include "common/BareAnalysisHost.h"
#include "Timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

// Smoothing a million noisy points, timed against a baseline in the same run.
//
// BM_MovingAverageWideWindow: a window of 100001 points against a bare running sum over the
// same windows (the full window where it fits, the widest centred one near the ends) into a
// fresh block copied back over the values, as the filter does; the target "ratio" is below
// 1.5.
// BM_SavitzkyGolay: 25 + 25 points of order 4 against a bare loop of the same 51
// multiplications per point; the target "ratio" is below 2.

namespace {

constexpr int Points = 1000000;

std::vector<double> noisySine()
{
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 0.1);
    std::vector<double> y(Points);
    for (int i = 0; i < Points; ++i)
        y[size_t(i)] = std::sin(1e-4 * i) + noise(random);
    return y;
}

// A smoothing of the given values, with no curve to take them from.
class Smoothing : public SmoothFilter
{
public:
    Smoothing(AnalysisHost *host, int method, int right, int left, const std::vector<double> &y)
        : SmoothFilter(host, nullptr, QStringLiteral("noise"), method)
    {
        setSmoothPoints(right, left);
        pointCount = int(y.size());
        yData = y;
    }

    //! The seconds that smoothing a fresh copy of the values takes.
    double seconds(std::vector<double> &y)
    {
        y = yData;
        return secondsFor([&] {
            if (method == Average)
                smoothByMovingAverage(nullptr, y.data());
            else
                smoothBySavitzkyGolay(nullptr, y.data());
            benchmark::DoNotOptimize(y.data());
        });
    }
};

// The moving average of a fresh copy of \a y over windows of \a points points, kept in
// extended precision as the filter keeps it, so that both give the same values.
double bareMovingAverageSeconds(const std::vector<double> &y, int points,
                                std::vector<double> &result)
{
    result = y;
    return secondsFor([&] {
        const int before = points / 2;
        const int after = (points - 1) / 2;
        const int n = int(result.size());
        std::vector<double> mean(result.size());
        long double sum = 0.0L;
        int low = 0;
        int high = -1;
        for (int i = 0; i < n; ++i) {
            const int width = std::min(i, n - 1 - i);
            const bool fits = i >= before && i + after < n;
            const int first = fits ? i - before : i - width;
            const int last = fits ? i + after : i + width;
            while (high < last)
                sum += result[size_t(++high)];
            while (low < first)
                sum -= result[size_t(low++)];
            mean[size_t(i)] = double(sum / (last - first + 1));
        }
        std::copy(mean.cbegin(), mean.cend(), result.begin());
        benchmark::DoNotOptimize(result.data());
    });
}

void BM_MovingAverageWideWindow(benchmark::State &state)
{
    constexpr int Window = 100001;
    BareAnalysisHost host;
    const std::vector<double> y = noisySine();
    Smoothing wide(&host, SmoothFilter::Average, Window, 0, y);
    std::vector<double> smoothed;
    std::vector<double> bare;
    timeAgainst(
        state, [&] { return wide.seconds(smoothed); },
        [&] { return bareMovingAverageSeconds(y, Window, bare); });
    if (smoothed != bare)
        state.SkipWithError("the filter and the bare running sum disagree");
}

// The interior of the smoothing alone: each point a weighted sum of its 51 neighbours.
double bareLoopSeconds(const std::vector<double> &y, std::vector<double> &result)
{
    constexpr int Side = 25;
    constexpr int Window = 2 * Side + 1;
    std::vector<double> weights(Window);
    for (int k = 0; k < Window; ++k)
        weights[size_t(k)] = 1.0 / (1 + k);
    result.assign(y.size(), 0.0);
    return secondsFor([&] {
        for (int i = Side; i < Points - Side; ++i) {
            double sum = 0.0;
            for (int k = 0; k < Window; ++k)
                sum += weights[size_t(k)] * y[size_t(i - Side + k)];
            result[size_t(i)] = sum;
        }
        benchmark::DoNotOptimize(result.data());
    });
}

void BM_SavitzkyGolay(benchmark::State &state)
{
    BareAnalysisHost host;
    const std::vector<double> y = noisySine();
    Smoothing smoothing(&host, SmoothFilter::SavitzkyGolay, 25, 25, y);
    smoothing.setPolynomOrder(4);
    std::vector<double> smoothed;
    std::vector<double> bare;
    timeAgainst(
        state, [&] { return smoothing.seconds(smoothed); },
        [&] { return bareLoopSeconds(y, bare); });
}

} // namespace

BENCHMARK(BM_MovingAverageWideWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_SavitzkyGolay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
