#include "core/column/Column.h"
#include "scripting/MuParserScript.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include "Timing.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <limits>
#include <memory>
#include <vector>

// A column formula evaluated once per row of a worksheet, the way column formulas run: through
// a script for the worksheet window that reads two of its columns, with the row variable set
// before every row, and the same formula over all rows at once, as a worksheet applies it.
// The baseline is a bare parser evaluating the same expression on two variables bound by
// address, set from plain arrays of the same values. "ratio" is script time over parser time
// (the target is below 3).

namespace {

constexpr int Rows = 1000000;
const char formula[] = "col(\"A\")*2+sin(col(\"B\"))";
const char bareFormula[] = "a*2+sin(b)";

std::vector<double> values(double scale)
{
    std::vector<double> result(Rows);
    for (int row = 0; row < Rows; ++row)
        result[row] = (row + 1) * scale;
    return result;
}

QVector<double> columnValues(const std::vector<double> &values)
{
    return QVector<double>(values.cbegin(), values.cend());
}

double scriptSum(MuParserScript &script)
{
    double *row = script.variable("i");
    double sum = 0;
    for (int r = 1; r <= Rows; ++r) {
        *row = r;
        sum += script.eval().toDouble();
    }
    return sum;
}

double rowsSum(MuParserScript &script, Script::RowValues &results)
{
    if (!script.evalRows(Interval<int>(0, Rows - 1), results) || !results.others.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0;
    for (const double value : qAsConst(results.numbers))
        sum += value;
    return sum;
}

double parserSum(const std::vector<double> &columnA, const std::vector<double> &columnB)
{
    double a = 0;
    double b = 0;
    mu::Parser parser;
    parser.DefineVar("a", &a);
    parser.DefineVar("b", &b);
    parser.SetExpr(bareFormula);
    double sum = 0;
    for (int row = 0; row < Rows; ++row) {
        a = columnA[row];
        b = columnB[row];
        sum += parser.Eval();
    }
    return sum;
}

//! Times \a run, which sums what the script gives for every row, against the bare parser.
template <typename Run>
void compareWithParser(benchmark::State &state, Run run)
{
    const std::vector<double> columnA = values(1.0);
    const std::vector<double> columnB = values(1e-3);
    // The part owns the window.
    auto *window = new Table(new MuParserScripting(nullptr), 0, 0, QStringLiteral("T"));
    const std::unique_ptr<future::Table> part(window->table());
    part->appendColumns({new Column(QStringLiteral("A"), columnValues(columnA)),
                         new Column(QStringLiteral("B"), columnValues(columnB))});

    SideBySide sides;
    for (auto _ : state) {
        MuParserScript script(window->scriptingEnv(), QString::fromLatin1(formula), window,
                              QStringLiteral("<bench>"));
        double viaScript = 0;
        double viaParser = 0;
        state.SetIterationTime(sides.roundOf([&] { viaScript = run(script); },
                                             [&] { viaParser = parserSum(columnA, columnB); }));

        if (viaScript != viaParser) {
            state.SkipWithError("the script and the bare parser disagree");
            return;
        }
        benchmark::DoNotOptimize(viaScript);
    }
    sides.report(state);
}

void BM_ColumnFormula(benchmark::State &state)
{
    compareWithParser(state, scriptSum);
}

// The results' array is kept from one run to the next, as the bare parser needs none.
void BM_ColumnFormulaRows(benchmark::State &state)
{
    Script::RowValues results;
    compareWithParser(state,
                      [&results](MuParserScript &script) { return rowsSum(script, results); });
}

} // namespace

BENCHMARK(BM_ColumnFormula)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColumnFormulaRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
