#include "core/column/Column.h"
#include "plot2d/QwtHistogram.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include "Timing.h"

#include <gsl/gsl_histogram.h>

#include <benchmark/benchmark.h>

#include <memory>

// Binning a numeric worksheet column of a million rows into a histogram, against a bare loop
// that reads the column with valueAt() and counts each value into a GSL histogram of the same
// ten bins, timed in the same run.
//
// BM_HistogramLoadData: automatic binning; the target "ratio" is below 1.5.

namespace {

constexpr int Rows = 1000000;

struct Worksheet
{
    Worksheet() : window(new Table(new MuParserScripting(nullptr), 0, 0, QString()))
    {
        window->setName(QStringLiteral("Table1"));
        QVector<double> values(Rows);
        // Spread over the bins in no order.
        for (int i = 0; i < Rows; ++i)
            values[i] = (qint64(i) * 7919 % 100003) * 1e-3;
        window->table()->appendColumns({new Column(QStringLiteral("A"), values)});
    }

    ~Worksheet() { delete window->table(); }

    Table *window;
};

double countTime(const Worksheet &sheet, double begin, double end)
{
    const std::unique_ptr<gsl_histogram, decltype(&gsl_histogram_free)> histogram(
            gsl_histogram_alloc(10), gsl_histogram_free);
    gsl_histogram_set_ranges_uniform(histogram.get(), begin, end);
    const Column *column = sheet.window->column(0);
    const double seconds = secondsFor([&] {
        for (int row = 0; row < column->rowCount(); ++row)
            gsl_histogram_increment(histogram.get(), column->valueAt(row));
    });
    benchmark::DoNotOptimize(histogram->bin);
    return seconds;
}

void BM_HistogramLoadData(benchmark::State &state)
{
    Worksheet sheet;
    QwtHistogram histogram(sheet.window, QStringLiteral("Table1_A"));

    double loadTotal = 0;
    double countTotal = 0;
    for (auto _ : state) {
        bool loaded = false;
        const double load = secondsFor([&] { loaded = histogram.loadData(); });
        if (!loaded) {
            state.SkipWithError("the histogram did not load");
            return;
        }
        loadTotal += load;
        countTotal += countTime(sheet, histogram.begin(), histogram.end());
        state.SetIterationTime(load);
    }
    state.counters["ratio"] = loadTotal / countTotal;
}

} // namespace

BENCHMARK(BM_HistogramLoadData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
