#include "qt/printing/print_system.h"

#include <atomic>
#include <chrono>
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

  ~PrintSystemThread() { end(); }

  // Qt and the CUPS library free their per-thread data (Qt's fonts among them) as the thread ends,
  // which must happen while Qt is still there, before the process unloads it and checks for
  // leaks. Questions not yet begun are dropped: nobody waits for them any more, and one that
  // began after the application object went would find no fonts. A question that is just being
  // answered ends in a moment and is waited for; one that a hung server holds does not, and is
  // left (the program then quits without unloading anything).
  void end() {
    std::unique_lock lock(mutex_);
    if (ending_) return;
    ending_ = true;
    unanswered -= static_cast<int>(work_.size());
    work_.clear();
    queued_.notify_one();
    const bool idle = answered_.wait_for(lock, kLastAnswer, [this] { return !answering_; });
    lock.unlock();
    if (idle) {
      thread_.join();
    } else {
      thread_.detach();
    }
  }

  // After the end a question is dropped unasked, which cancels its answer.
  void queue(std::function<void()> work) {
    {
      const std::lock_guard lock(mutex_);
      if (ending_) return;
      ++unanswered;
      work_.push_back(std::move(work));
    }
    queued_.notify_one();
  }

 private:
  static constexpr std::chrono::seconds kLastAnswer{1};

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      queued_.wait(lock, [this] { return ending_ || !work_.empty(); });
      if (work_.empty()) return;
      const std::function<void()> work = std::move(work_.front());
      work_.pop_front();
      answering_ = true;
      lock.unlock();
      work();
      --unanswered;
      lock.lock();
      answering_ = false;
      answered_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable answered_;
  std::deque<std::function<void()>> work_;
  bool answering_ = false;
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

void end_print_system() { print_system_thread().end(); }

}  // namespace wulff
