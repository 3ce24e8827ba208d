#pragma once

#include <time.h>

#include <functional>

namespace wulff {

// The processor time this thread spends in `work`, in seconds. On a machine shared with other
// busy processes the wall clock counts their turns too; this does not.
inline double cpu_seconds_of(const std::function<void()>& work,
                             clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  timespec start{}, end{};
  clock_gettime(clock, &start);
  work();
  clock_gettime(clock, &end);
  return static_cast<double>(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) * 1e-9;
}

// The same for work that hands part of itself to other threads: the whole process's time.
inline double process_cpu_seconds_of(const std::function<void()>& work) {
  return cpu_seconds_of(work, CLOCK_PROCESS_CPUTIME_ID);
}

}  // namespace wulff
