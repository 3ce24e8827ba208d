#pragma once

#include <time.h>

#include <functional>

namespace wulff {

// The processor time this thread spends in `work`, in seconds. On a machine shared with other
// busy processes the wall clock counts their turns too; this does not.
inline double cpu_seconds_of(const std::function<void()>& work) {
  timespec start{}, end{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  work();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  return static_cast<double>(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) * 1e-9;
}

}  // namespace wulff
