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

  // Qt and the CUPS library free their per-thread data (Qt's fonts among them) as the thread ends,
  // which must happen before the process unloads them and checks for leaks: the thread is ended
  // and waited for once its last question is answered. A question that is just being answered
  // ends in a moment; one that a hung server holds does not, and is left (the program then quits
  // without unloading anything).
  ~PrintSystemThread() {
    std::unique_lock lock(mutex_);
    ending_ = true;
    queued_.notify_one();
    const bool idle =
        answered_.wait_for(lock, kLastAnswer, [this] { return work_.empty() && !answering_; });
    lock.unlock();
    if (idle) {
      thread_.join();
    } else {
      thread_.detach();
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

}  // namespace wulff
