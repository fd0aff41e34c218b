#include "scripting/MuParserCallTranslator.h"

#include "Timing.h"

#include <benchmark/benchmark.h>

// Formulas may nest worksheet calls deeply (a project file, a template or the formula box
// can hold thousands): translating them must cost in proportion to the text. Each round
// translates one formula of n nested calls, for n = 4,000 and 16,000, against the formula of
// 1,000 calls translated n / 1,000 times, so that both sides translate as many calls, in
// rounds long enough for the clock; "per_call_ratio" is the cost per call of the large formula
// against the small one: about 1 when linear, about n / 1,000 when quadratic.
// Target: per_call_ratio below 1.5.

namespace {

constexpr int smallDepth = 1000;
// The rounds repeat each side, so that even the shortest takes milliseconds.
constexpr int repeats = 4;

// col(col(...col(B)...)) around a column name, so that every level is rewritten.
QString nestedCalls(int depth)
{
    return QStringLiteral("col(").repeated(depth) + QStringLiteral("B")
           + QString(depth, QLatin1Char(')'));
}

// Translates \a formula \a times times.
void translate(const QString &formula, int times)
{
    MuParserCallTranslator translator(
        [](const QString &name) { return name == QLatin1String("B"); });
    for (int i = 0; i < times; ++i) {
        QString text = formula;
        if (!translator.translate(text))
            text.clear();
        benchmark::DoNotOptimize(text);
    }
}

} // namespace

static void BM_TranslateNestedCalls(benchmark::State &state)
{
    const int largeDepth = int(state.range(0));
    const QString small = nestedCalls(smallDepth);
    const QString large = nestedCalls(largeDepth);
    SideBySide sides;
    for (auto _ : state) {
        state.SetIterationTime(
            sides.roundOf([&] { translate(large, repeats); },
                          [&] { translate(small, repeats * largeDepth / smallDepth); }));
    }
    sides.report(state, "per_call_ratio");
}

BENCHMARK(BM_TranslateNestedCalls)
    ->Arg(4000)
    ->Arg(16000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
