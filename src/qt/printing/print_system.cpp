#include "qt/printing/print_system.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace wulff {
namespace {

std::atomic<int> unanswered{0};

// One thread for the life of the process, so that what it loads stays loaded: the print support,
// the CUPS library's connection, and the fonts of the page, which Qt caches per thread.
class PrintSystemThread {
 public:
  PrintSystemThread() : thread_([this] { run(); }) {}

  // Qt and the CUPS library free their per-thread data as the thread ends, which must happen
  // before the process unloads them: an idle thread is ended and waited for. One that a hung
  // server holds is not (the program then quits without unloading anything).
  ~PrintSystemThread() {
    {
      const std::lock_guard lock(mutex_);
      ending_ = true;
    }
    queued_.notify_one();
    if (print_system_busy()) {
      thread_.detach();
    } else {
      thread_.join();
    }
  }

  void queue(std::function<void()> work) {
    {
      const std::lock_guard lock(mutex_);
      ++unanswered;
      work_.push_back(std::move(work));
    }
    queued_.notify_one();
  }

 private:
  void run() {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(mutex_);
        queued_.wait(lock, [this] { return ending_ || !work_.empty(); });
        if (work_.empty()) return;
        work = std::move(work_.front());
        work_.pop_front();
      }
      work();
      --unanswered;
    }
  }

  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::function<void()>> work_;
  bool ending_ = false;
  std::thread thread_;  // last: it starts once the rest is ready
};

PrintSystemThread& print_system_thread() {
  static PrintSystemThread thread;
  return thread;
}

}  // namespace

void run_on_print_system_thread(std::function<void()> work) {
  print_system_thread().queue(std::move(work));
}

bool print_system_busy() { return unanswered.load() > 0; }

}  // namespace wulff
