#ifndef TIMING_H
#define TIMING_H

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// The seconds that one run of \a work takes, for benchmarks that time a baseline and the
// program side by side in the same iteration.
template <typename Work>
double secondsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The program and its baseline timed side by side, round after round. The two sides take
// turns at going first, so that neither always meets the caches, the allocator or the other
// helpers' load as the other left them; every round's times are kept, and the counters give
// the minimum and the median over the rounds.
class SideBySide
{
public:
    // One round: \a program and \a baseline each run once and give the seconds they took.
    // The program's seconds.
    template <typename Program, typename Baseline>
    double round(Program program, Baseline baseline)
    {
        double programSeconds = 0;
        double baselineSeconds = 0;
        if (m_program.size() % 2 == 0) {
            programSeconds = program();
            baselineSeconds = baseline();
        } else {
            baselineSeconds = baseline();
            programSeconds = program();
        }
        m_program.push_back(programSeconds);
        m_baseline.push_back(baselineSeconds);
        return programSeconds;
    }

    // The same with two pieces of work, timed here.
    template <typename Program, typename Baseline>
    double roundOf(Program program, Baseline baseline)
    {
        return round([&] { return secondsFor(program); }, [&] { return secondsFor(baseline); });
    }

    // A round whose order the work itself fixes, such as a second import into the first's
    // worksheet, timed by the caller.
    void add(double programSeconds, double baselineSeconds)
    {
        m_program.push_back(programSeconds);
        m_baseline.push_back(baselineSeconds);
    }

    // Sets the counter \a name to the median over the rounds of the program's time over the
    // baseline's, and \a name "_min" to the ratio of the two sides' shortest times; the times
    // of both sides in milliseconds go beside them, "ms" for the program and "base_ms", each
    // as a median and a minimum, prefixed by what \a name has before "ratio".
    void report(benchmark::State &state, const std::string &name = "ratio") const
    {
        if (m_program.empty())
            return;
        std::vector<double> ratios;
        for (size_t i = 0; i < m_program.size(); ++i)
            ratios.push_back(m_program[i] / m_baseline[i]);
        const double programMin = *std::min_element(m_program.cbegin(), m_program.cend());
        const double baselineMin = *std::min_element(m_baseline.cbegin(), m_baseline.cend());
        state.counters[name] = median(ratios);
        state.counters[name + "_min"] = programMin / baselineMin;
        const std::string prefix = name.substr(0, name.rfind("ratio"));
        state.counters[prefix + "ms"] = 1e3 * median(m_program);
        state.counters[prefix + "ms_min"] = 1e3 * programMin;
        state.counters[prefix + "base_ms"] = 1e3 * median(m_baseline);
        state.counters[prefix + "base_ms_min"] = 1e3 * baselineMin;
    }

    static double min(const std::vector<double> &values)
    {
        return values.empty() ? 0.0 : *std::min_element(values.cbegin(), values.cend());
    }

    static double median(std::vector<double> values)
    {
        if (values.empty())
            return 0.0;
        std::sort(values.begin(), values.end());
        const size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

private:
    std::vector<double> m_program;
    std::vector<double> m_baseline;
};

// Runs \a program and \a baseline once an iteration each, in alternating order, each giving
// the seconds it took; the program's time is the iteration's, and the counters those of
// SideBySide::report().
template <typename Program, typename Baseline>
void timeAgainst(benchmark::State &state, Program program, Baseline baseline)
{
    SideBySide sides;
    for (auto _ : state)
        state.SetIterationTime(sides.round(program, baseline));
    sides.report(state);
}

#endif // TIMING_H
