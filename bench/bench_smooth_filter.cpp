#include "analysis/SmoothFilter.h"

#include "common/BareAnalysisHost.h"
#include "Timing.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

// Smoothing a million noisy points, timed against a baseline in the same run.
//
// BM_MovingAverageWideWindow: a window of 100001 points against one of 5; the target "ratio"
// is below 3.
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

void BM_MovingAverageWideWindow(benchmark::State &state)
{
    BareAnalysisHost host;
    const std::vector<double> y = noisySine();
    Smoothing wide(&host, SmoothFilter::Average, 100001, 0, y);
    Smoothing narrow(&host, SmoothFilter::Average, 5, 0, y);
    std::vector<double> smoothed;
    timeAgainst(
        state, [&] { return wide.seconds(smoothed); }, [&] { return narrow.seconds(smoothed); });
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
