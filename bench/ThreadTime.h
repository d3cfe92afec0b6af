#pragma once
// The CPU time of the calling thread, for benchmarks that time two sides in
// turn: what each costs, without the time others took the core from it.

#include <ctime>

inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}
