#ifndef TIMING_H
#define TIMING_H

#include <chrono>

// The clock with which benchmarks time the part they measure and the baseline beside it.

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

#endif // TIMING_H
