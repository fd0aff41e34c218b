#include "plot2d/QwtHistogram.h"

#include "ColumnWorksheet.h"
#include "LoadRatio.h"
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

double countTime(const ColumnWorksheet &sheet, double begin, double end)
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
    ColumnWorksheet sheet({new Column(QStringLiteral("A"), scatteredValues(Rows))});
    QwtHistogram histogram(sheet.window, QStringLiteral("Table1_A"));

    loadAgainstBaseline(
        state, [&] { return histogram.loadData(); },
        [&] { return countTime(sheet, histogram.begin(), histogram.end()); },
        "the histogram did not load");
}

} // namespace

BENCHMARK(BM_HistogramLoadData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
