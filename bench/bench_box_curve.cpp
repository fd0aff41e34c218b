#include "core/column/Column.h"
#include "plot2d/BoxCurve.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/future_Table.h"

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

struct Worksheet
{
    Worksheet() : window(new Table(new MuParserScripting(nullptr), 0, 0, QString()))
    {
        window->setName(QStringLiteral("Table1"));
        QVector<double> values(Rows);
        // In no order, so that sorting has work to do.
        for (int i = 0; i < Rows; ++i)
            values[i] = (qint64(i) * 7919 % 1000003) * 1e-3;
        window->table()->appendColumns({new Column(QStringLiteral("A"), values)});
    }

    ~Worksheet() { delete window->table(); }

    Table *window;
};

double sortTime(const Worksheet &sheet)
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
    Worksheet sheet;
    BoxCurve box(sheet.window, QStringLiteral("Table1_A"));

    double loadTotal = 0;
    double sortTotal = 0;
    for (auto _ : state) {
        bool loaded = false;
        const double load = secondsFor([&] { loaded = box.loadData(); });
        if (!loaded) {
            state.SkipWithError("the box did not load");
            return;
        }
        loadTotal += load;
        sortTotal += sortTime(sheet);
        state.SetIterationTime(load);
    }
    state.counters["ratio"] = loadTotal / sortTotal;
}

} // namespace

BENCHMARK(BM_BoxLoadData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
