#ifndef TIMING_H
#define TIMING_H

#include <benchmark/benchmark.h>

#include <chrono>

// The seconds that one run of \a work takes, for benchmarks that time a baseline and the
// program side by side in the same iteration.
template <typename Work>
double secondsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs \a program and \a baseline once an iteration each, each giving the seconds it took;
// the program's time is the iteration's, and the counter "ratio" that of the two totals.
template <typename Program, typename Baseline>
void timeAgainst(benchmark::State &state, Program program, Baseline baseline)
{
    double programTotal = 0;
    double baselineTotal = 0;
    for (auto _ : state) {
        const double seconds = program();
        programTotal += seconds;
        baselineTotal += baseline();
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = programTotal / baselineTotal;
}

#endif // TIMING_H
