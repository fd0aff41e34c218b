#include "plot2d/BoxCurve.h"

#include "ColumnWorksheet.h"
#include "LoadRatio.h"
#include "Timing.h"

#include <gsl/gsl_sort.h>

#include <benchmark/benchmark.h>

#include <vector>

// Loading a box plot of a numeric worksheet column of a million rows, against reading the
// column with valueAt() into a std::vector<double> and sorting it with gsl_sort, timed in the
// same run.
//
// BM_BoxLoadData: the target "ratio" is below 1.3.

namespace {

constexpr int Rows = 1000000;

double sortTime(const ColumnWorksheet &sheet)
{
    std::vector<double> values;
    const Column *column = sheet.window->column(0);
    const double seconds = secondsFor([&] {
        values.resize(size_t(column->rowCount()));
        for (int row = 0; row < column->rowCount(); ++row)
            values[size_t(row)] = column->valueAt(row);
        gsl_sort(values.data(), 1, values.size());
    });
    benchmark::DoNotOptimize(values.data());
    return seconds;
}

void BM_BoxLoadData(benchmark::State &state)
{
    ColumnWorksheet sheet({new Column(QStringLiteral("A"), scatteredValues(Rows))});
    BoxCurve box(sheet.window, QStringLiteral("Table1_A"));

    loadAgainstBaseline(
        state, [&] { return box.loadData(); }, [&] { return sortTime(sheet); },
        "the box did not load");
}

} // namespace

BENCHMARK(BM_BoxLoadData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
