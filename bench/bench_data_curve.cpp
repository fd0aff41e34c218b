#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"

#include "ColumnWorksheet.h"
#include "LoadRatio.h"
#include "Timing.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <numeric>

// Loading a curve of two numeric worksheet columns of a million rows on a layer, against its
// floor, timed in the same run: the rows that make points, those where neither column is
// invalid, listed in a fresh array as the curve keeps them to find a point's row, and their
// values, copied run by run from the columns' blocks into two fresh arrays where rows drop out
// and shared with the columns where none does, as the curve shares them.
//
// BM_LoadData: every row valid; the target "ratio" is below 2.
// BM_LoadDataInvalidY: the Y column has 10^3 runs of invalid rows; the target "ratio" is
// below 3.

namespace {

constexpr int Rows = 1000000;
constexpr int InvalidRuns = 1000;

// Columns A and B, B with runs of invalid rows when \a gaps is set.
QList<Column *> columns(bool gaps)
{
    QVector<double> x(Rows);
    QVector<double> y(Rows);
    for (int i = 0; i < Rows; ++i) {
        x[i] = i * 1e-3;
        y[i] = (i % 977) * 0.5;
    }
    QList<Interval<int>> invalid;
    if (gaps) {
        for (int run = 0; run < InvalidRuns; ++run)
            invalid << Interval<int>(run * (Rows / InvalidRuns) + 10,
                                     run * (Rows / InvalidRuns) + 12);
    }
    return {new Column(QStringLiteral("A"), x), new Column(QStringLiteral("B"), y, invalid)};
}

// Frees \a arrays and gives the memory back to the system, outside the timers. Otherwise the
// allocator's state decides which side lands on pages the other just freed and which on fresh
// ones, whose first touch costs some 10 ns a byte here. This way both sides meet fresh pages
// in every round: the curve allocates its arrays while it still holds those of the last one.
template <typename... Arrays>
void releaseFreedMemory(Arrays... arrays)
{
    (arrays.reset(), ...);
    malloc_trim(0);
}

double floorTime(const ColumnWorksheet &sheet)
{
    std::unique_ptr<int[]> pointRows;
    std::unique_ptr<double[]> x;
    std::unique_ptr<double[]> y;
    QVector<double> sharedX;
    QVector<double> sharedY;
    const double seconds = secondsFor([&] {
        const Column *a = sheet.window->column(0);
        const Column *b = sheet.window->column(1);
        const int rows = std::min(a->rowCount(), b->rowCount());
        pointRows.reset(new int[size_t(rows)]);
        const QList<Interval<int>> invalidRows = b->invalidIntervals();
        if (invalidRows.isEmpty()) {
            for (int row = 0; row < rows; ++row)
                pointRows[size_t(row)] = row;
            sharedX = a->numbers();
            sharedY = b->numbers();
            return;
        }
        x.reset(new double[size_t(rows)]);
        y.reset(new double[size_t(rows)]);
        sharedX = a->numbers();
        sharedY = b->numbers();
        // Only B has invalid rows, in ascending runs; each run between them is copied as one
        // stretch of both blocks.
        int points = 0;
        int row = 0;
        const auto copyTo = [&](int end) {
            const int count = end - row;
            if (count <= 0)
                return;
            std::iota(pointRows.get() + points, pointRows.get() + points + count, row);
            std::copy_n(sharedX.constData() + row, count, x.get() + points);
            std::copy_n(sharedY.constData() + row, count, y.get() + points);
            points += count;
            row = end;
        };
        for (const Interval<int> &invalid : invalidRows) {
            copyTo(std::min(invalid.start(), rows));
            row = std::max(row, invalid.end() + 1);
        }
        copyTo(rows);
        benchmark::DoNotOptimize(points);
    });
    benchmark::DoNotOptimize(pointRows.get());
    benchmark::DoNotOptimize(x.get());
    benchmark::DoNotOptimize(y.get());
    releaseFreedMemory(std::move(pointRows), std::move(x), std::move(y));
    return seconds;
}

void loadAgainstFloor(benchmark::State &state, bool gaps)
{
    ColumnWorksheet sheet(columns(gaps));
    Graph layer;
    auto *curve =
        new DataCurve(sheet.window, QStringLiteral("Table1_A"), QStringLiteral("Table1_B"));
    layer.insertPlotItem(curve, Graph::Line);

    loadAgainstBaseline(
        state, [&] { return curve->loadData(); }, [&] { return floorTime(sheet); },
        "the curve did not load");
}

void BM_LoadData(benchmark::State &state)
{
    loadAgainstFloor(state, false);
}

void BM_LoadDataInvalidY(benchmark::State &state)
{
    loadAgainstFloor(state, true);
}

} // namespace

BENCHMARK(BM_LoadData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoadDataInvalidY)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
