#include "core/RowAttribute.h"

#include "Timing.h"

#include <benchmark/benchmark.h>

// Row edits reach every row attribute of a column: their cost must grow with the number of
// intervals, not faster. Each benchmark times the same edit on sets of n and of 4n intervals
// (every other row set) and reports the cost per interval of the large set against the small
// one: about 1 when linear, about 4 when quadratic. Target: per_interval_ratio below 2.

namespace {

constexpr int smallCount = 2000;
constexpr int largeCount = 4 * smallCount;

RowAttribute<bool> everyOtherRow(int intervals)
{
    RowAttribute<bool> set;
    for (int k = 0; k < intervals; ++k)
        set.setValue(Interval<int>(2 * k + 1, 2 * k + 1));
    return set;
}

RowAttribute<QString> alternatingFormulas(int intervals)
{
    RowAttribute<QString> formulas;
    for (int k = 0; k < intervals; ++k)
        formulas.setValue(Interval<int>(2 * k, 2 * k + 1),
                          k % 2 ? QStringLiteral("f") : QStringLiteral("g"));
    return formulas;
}

//! The seconds \a edit takes on a copy of \a attribute, divided by \a intervals: the cost per
//! interval.
template <typename Attribute, typename Edit>
double secondsPerInterval(Attribute attribute, Edit edit, int intervals)
{
    const double seconds = secondsFor([&] {
        edit(attribute);
        benchmark::DoNotOptimize(attribute);
    });
    return seconds / intervals;
}

template <typename Attribute, typename Edit>
void compareSizes(benchmark::State &state, const Attribute &small, const Attribute &large,
                  Edit edit)
{
    SideBySide sides;
    for (auto _ : state) {
        sides.round([&] { return secondsPerInterval(large, edit, largeCount); },
                    [&] { return secondsPerInterval(small, edit, smallCount); });
    }
    // The times are per interval.
    sides.report(state, "per_interval_ratio");
}

} // namespace

static void BM_RemoveRowsJoiningSet(benchmark::State &state)
{
    // Removing the unset row between two members joins them.
    compareSizes(state, everyOtherRow(smallCount), everyOtherRow(largeCount),
                 [](RowAttribute<bool> &set) { set.removeRows(smallCount, 1); });
}

static void BM_InsertRowsIntoSet(benchmark::State &state)
{
    compareSizes(state, everyOtherRow(smallCount), everyOtherRow(largeCount),
                 [](RowAttribute<bool> &set) { set.insertRows(10, 3); });
}

static void BM_ClearRangeOfSet(benchmark::State &state)
{
    compareSizes(
        state, everyOtherRow(smallCount), everyOtherRow(largeCount),
        [](RowAttribute<bool> &set) { set.setValue(Interval<int>(0, 2 * smallCount), false); });
}

static void BM_RemoveRowsJoiningFormulas(benchmark::State &state)
{
    compareSizes(state, alternatingFormulas(smallCount), alternatingFormulas(largeCount),
                 [](RowAttribute<QString> &formulas) { formulas.removeRows(2, 2); });
}

BENCHMARK(BM_RemoveRowsJoiningSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRowsIntoSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearRangeOfSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveRowsJoiningFormulas)->Unit(benchmark::kMillisecond);
