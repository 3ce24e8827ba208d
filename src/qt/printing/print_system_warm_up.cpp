#include "qt/printing/print_system_warm_up.h"

#include <QPrinterInfo>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace wulff {
namespace {

struct WarmUp {
  std::mutex mutex;
  std::condition_variable answered;
  bool started = false;
  bool pending = false;
};

WarmUp& warm_up() {
  static WarmUp state;
  return state;
}

}  // namespace

void start_print_system_warm_up() {
  WarmUp& state = warm_up();
  {
    const std::lock_guard lock(state.mutex);
    if (state.started) return;
    state.started = true;
    state.pending = true;
  }
  // Detached: a process that quits while the server hangs leaves it behind (see main).
  std::thread([&state] {
    QPrinterInfo::availablePrinterNames();
    const std::lock_guard lock(state.mutex);
    state.pending = false;
    state.answered.notify_all();
  }).detach();
}

bool print_system_warm_up_pending() {
  WarmUp& state = warm_up();
  const std::lock_guard lock(state.mutex);
  return state.pending;
}

void wait_for_print_system_warm_up() {
  WarmUp& state = warm_up();
  std::unique_lock lock(state.mutex);
  state.answered.wait(lock, [&state] { return !state.pending; });
}

}  // namespace wulff
