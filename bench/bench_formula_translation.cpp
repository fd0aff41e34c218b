#include "scripting/MuParserCallTranslator.h"

#include "Timing.h"

#include <benchmark/benchmark.h>

// Formulas may nest worksheet calls deeply (a project file, a template or the formula box
// can hold thousands): translating them must cost in proportion to the text. The benchmark
// translates n nested calls for n = 1,000 and 4,000 and reports the cost per call of the
// large formula against the small one: about 1 when linear, about 4 when quadratic.
// Target: per_call_ratio below 1.5.

namespace {

constexpr int smallDepth = 1000;
constexpr int largeDepth = 4 * smallDepth;

// col(col(...col(B)...)) around a column name, so that every level is rewritten.
QString nestedCalls(int depth)
{
    return QStringLiteral("col(").repeated(depth) + QStringLiteral("B") + QString(depth, QLatin1Char(')'));
}

double translationSeconds(const QString &formula)
{
    MuParserCallTranslator translator([](const QString &name) { return name == QLatin1String("B"); });
    QString text = formula;
    const double seconds = secondsFor([&] {
        if (!translator.translate(text))
            text.clear();
    });
    benchmark::DoNotOptimize(text);
    return seconds;
}

} // namespace

static void BM_TranslateNestedCalls(benchmark::State &state)
{
    const QString small = nestedCalls(smallDepth);
    const QString large = nestedCalls(largeDepth);
    double smallSeconds = 0;
    double largeSeconds = 0;
    for (auto _ : state) {
        smallSeconds += translationSeconds(small);
        largeSeconds += translationSeconds(large);
    }
    state.counters["per_call_ratio"] = (largeSeconds / largeDepth) / (smallSeconds / smallDepth);
}

BENCHMARK(BM_TranslateNestedCalls)->Unit(benchmark::kMillisecond)->MinTime(1.0);
