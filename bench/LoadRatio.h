#ifndef LOADRATIO_H
#define LOADRATIO_H

#include "Timing.h"

#include <benchmark/benchmark.h>

// Times \a load, a call that answers whether it loaded, against the seconds \a baseline
// reports for the same work, in every iteration of \a state, as timeAgainst() does. A load
// that fails ends the benchmark with \a failure.
template <typename Load, typename Baseline>
void loadAgainstBaseline(benchmark::State &state, Load load, Baseline baseline, const char *failure)
{
    timeAgainst(
        state,
        [&] {
            bool loaded = false;
            const double seconds = secondsFor([&] { loaded = load(); });
            if (!loaded)
                state.SkipWithError(failure);
            return seconds;
        },
        baseline);
}

#endif // LOADRATIO_H
