#include "plot2d/QwtHistogram.h"

#include "ColumnWorksheet.h"
#include "LoadRatio.h"
#include "Timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

// Binning a numeric worksheet column of a million rows into a histogram, against the cheapest
// honest code for the same work, timed in the same run: the finite values copied into a fresh
// block (as the histogram takes them from its column), their range, ten equal bins over it
// and each value counted into its bin by arithmetic, the counts in a fresh block, and the
// mean, standard deviation, minimum and maximum of the values.
//
// BM_HistogramLoadData: automatic binning; the target "ratio" is below 1.5.

namespace {

constexpr int Rows = 1000000;
constexpr int Bins = 10;

double countTime(const ColumnWorksheet &sheet)
{
    const Column *column = sheet.window->column(0);
    QVector<double> counts;
    double deviation = 0.0;
    const double seconds = secondsFor([&] {
        const int rows = column->rowCount();
        QVector<double> values(rows);
        double *kept = values.data();
        for (int row = 0; row < rows; ++row) {
            const double value = column->valueAt(row);
            if (std::isfinite(value))
                *kept++ = value;
        }
        const int count = int(kept - values.data());
        const auto [smallest, largest] =
            std::minmax_element(values.cbegin(), values.cbegin() + count);
        const double begin = std::floor(*smallest);
        const double end = std::ceil(*largest);
        const double scale = Bins / (end - begin);
        counts = QVector<double>(Bins);
        double sum = 0.0;
        for (int k = 0; k < count; ++k) {
            const double value = values[k];
            counts[std::min(int((value - begin) * scale), Bins - 1)] += 1.0;
            sum += value;
        }
        const double mean = sum / count;
        double squares = 0.0;
        for (int k = 0; k < count; ++k)
            squares += (values[k] - mean) * (values[k] - mean);
        deviation = std::sqrt(squares / (count - 1));
    });
    benchmark::DoNotOptimize(counts.data());
    benchmark::DoNotOptimize(deviation);
    return seconds;
}

void BM_HistogramLoadData(benchmark::State &state)
{
    ColumnWorksheet sheet({new Column(QStringLiteral("A"), scatteredValues(Rows))});
    QwtHistogram histogram(sheet.window, QStringLiteral("Table1_A"));

    loadAgainstBaseline(
        state, [&] { return histogram.loadData(); }, [&] { return countTime(sheet); },
        "the histogram did not load");
}

} // namespace

BENCHMARK(BM_HistogramLoadData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
