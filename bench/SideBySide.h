#ifndef SIDEBYSIDE_H
#define SIDEBYSIDE_H

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

// The seconds of the program's runs and of their baseline's, one of each per iteration, run
// in alternating order so that neither side always finds the caches and the allocator as the
// other left them. Reports min and median of both sides and the ratios of the two.
class SideBySide
{
public:
    //! Runs \a program and \a baseline, each a call that gives the seconds it took, in the
    //! order that iteration \a iteration takes; the program's seconds are the iteration's.
    template <typename Program, typename Baseline>
    double run(int iteration, Program program, Baseline baseline)
    {
        double programRun = 0;
        if (iteration % 2 == 0) {
            programRun = program();
            m_baseline.push_back(baseline());
        } else {
            m_baseline.push_back(baseline());
            programRun = program();
        }
        m_program.push_back(programRun);
        return programRun;
    }

    //! Counters "<prefix>min_ms", "<prefix>median_ms", "<prefix>base_min_ms",
    //! "<prefix>base_median_ms", "<prefix>ratio_min" and "<prefix>ratio" (of the medians).
    void report(benchmark::State &state, const std::string &prefix = std::string()) const
    {
        const double programMin = min(m_program);
        const double baselineMin = min(m_baseline);
        const double programMedian = median(m_program);
        const double baselineMedian = median(m_baseline);
        state.counters[prefix + "min_ms"] = 1e3 * programMin;
        state.counters[prefix + "median_ms"] = 1e3 * programMedian;
        state.counters[prefix + "base_min_ms"] = 1e3 * baselineMin;
        state.counters[prefix + "base_median_ms"] = 1e3 * baselineMedian;
        state.counters[prefix + "ratio_min"] = programMin / baselineMin;
        state.counters[prefix + "ratio"] = programMedian / baselineMedian;
    }

    static double min(const std::vector<double> &seconds)
    {
        return seconds.empty() ? 0.0 : *std::min_element(seconds.cbegin(), seconds.cend());
    }

    static double median(std::vector<double> seconds)
    {
        if (seconds.empty())
            return 0.0;
        std::sort(seconds.begin(), seconds.end());
        const std::size_t middle = seconds.size() / 2;
        return seconds.size() % 2 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
    }

private:
    std::vector<double> m_program;
    std::vector<double> m_baseline;
};

#endif // SIDEBYSIDE_H
