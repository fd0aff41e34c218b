#include "plot2d/FunctionCurve.h"

#include "Timing.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <vector>

// Loading a plain function curve of 10^5 points over a range, against a bare parser that
// evaluates the same formula with its variable bound by address, stepping the variable the
// same way and keeping both coordinates in arrays, timed in the same run. "ratio" is curve
// time over parser time (the target is below 3).

namespace {

constexpr int Points = 100000;
constexpr double RangeStart = -5.0;
constexpr double RangeEnd = 5.0;

double parserSum(const char *formula)
{
    double x = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.SetExpr(formula);
    std::vector<double> xs(Points);
    std::vector<double> ys(Points);
    const double step = (RangeEnd - RangeStart) / (Points - 1);
    x = RangeStart;
    for (int i = 0; i < Points; ++i) {
        xs[size_t(i)] = x;
        ys[size_t(i)] = parser.Eval();
        x += step;
    }
    double sum = 0;
    for (const double y : ys)
        sum += y;
    return sum + xs.back();
}

void compareWithParser(benchmark::State &state, const char *formula)
{
    FunctionCurve curve(nullptr, FunctionCurve::Normal, QStringLiteral("F1"));
    curve.setFormulas({QString::fromLatin1(formula)});
    curve.setRange(RangeStart, RangeEnd);

    SideBySide sides;
    for (auto _ : state) {
        bool loaded = false;
        double viaParser = 0;
        state.SetIterationTime(sides.roundOf([&] { loaded = curve.loadData(Points); },
                                             [&] { viaParser = parserSum(formula); }));
        if (!loaded) {
            state.SkipWithError("the curve did not load");
            return;
        }
        double viaCurve = 0;
        for (size_t i = 0; i < curve.dataSize(); ++i)
            viaCurve += curve.sample(i).y();
        if (viaCurve + curve.sample(Points - 1).x() != viaParser) {
            state.SkipWithError("the curve and the bare parser disagree");
            return;
        }
    }
    sides.report(state);
}

void BM_FunctionCurveSquare(benchmark::State &state)
{
    compareWithParser(state, "x*x");
}

void BM_FunctionCurveDampedWave(benchmark::State &state)
{
    compareWithParser(state, "sin(3*x)*exp(-x*x/10)");
}

} // namespace

BENCHMARK(BM_FunctionCurveSquare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_FunctionCurveDampedWave)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
