#ifndef TIMING_H
#define TIMING_H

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

#endif // TIMING_H
