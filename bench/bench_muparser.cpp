#include "scripting/MuParserScript.h"
#include "scripting/MuParserScripting.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <chrono>

// A formula evaluated once per row of a column, the way column formulas run: through a
// script whose variables are set before every row, against a bare parser whose two variables
// are bound by address. "ratio" is script time over parser time (the target is below 3).

namespace {

constexpr int Rows = 1000000;
const char formula[] = "a*2+sin(b)";

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double rowA(int row)
{
    return row;
}

double rowB(int row)
{
    return row * 1e-3;
}

double scriptSum(MuParserScript &script)
{
    double sum = 0;
    for (int row = 1; row <= Rows; ++row) {
        script.setDouble(rowA(row), "a");
        script.setDouble(rowB(row), "b");
        sum += script.eval().toDouble();
    }
    return sum;
}

double parserSum()
{
    double a = 0;
    double b = 0;
    mu::Parser parser;
    parser.DefineVar("a", &a);
    parser.DefineVar("b", &b);
    parser.SetExpr(formula);
    double sum = 0;
    for (int row = 1; row <= Rows; ++row) {
        a = rowA(row);
        b = rowB(row);
        sum += parser.Eval();
    }
    return sum;
}

void BM_ColumnFormula(benchmark::State &state)
{
    double scriptTime = 0;
    double parserTime = 0;
    for (auto _ : state) {
        MuParserScript script(new MuParserScripting(nullptr), QString::fromLatin1(formula),
                              nullptr, QStringLiteral("<bench>"));
        Clock::time_point start = Clock::now();
        const double viaScript = scriptSum(script);
        const double scripted = seconds(start);

        start = Clock::now();
        const double viaParser = parserSum();
        const double plain = seconds(start);

        if (viaScript != viaParser) {
            state.SkipWithError("the script and the bare parser disagree");
            return;
        }
        benchmark::DoNotOptimize(viaScript);
        scriptTime += scripted;
        parserTime += plain;
        state.SetIterationTime(scripted);
    }
    state.counters["ratio"] = scriptTime / parserTime;
}

} // namespace

BENCHMARK(BM_ColumnFormula)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
