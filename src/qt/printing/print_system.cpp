#include "qt/printing/print_system.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace wulff {
namespace {

std::atomic<int> unanswered{0};
std::mutex one_at_a_time;

// A thread for each question: the CUPS library keeps its server per thread, read from the
// environment on first use.
class PrintSystemThreads {
 public:
  // Qt and the CUPS library free their per-thread data as a thread ends, which must not happen
  // while the process unloads them: the threads whose questions are answered are waited for. A
  // question a hung server holds is not (the program then quits without unloading anything).
  ~PrintSystemThreads() {
    const std::lock_guard lock(mutex_);
    for (Question& question : questions_) {
      if (question.answered->load()) {
        question.thread.join();
      } else {
        question.thread.detach();
      }
    }
  }

  void start(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    std::erase_if(questions_, [](Question& question) {
      if (!question.answered->load()) return false;
      question.thread.join();
      return true;
    });
    auto answered = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), answered] {
      {
        const std::lock_guard in_turn(one_at_a_time);
        work();
      }
      answered->store(true);
      --unanswered;
    });
    questions_.push_back({std::move(thread), std::move(answered)});
  }

 private:
  struct Question {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> answered;
  };
  std::mutex mutex_;
  std::vector<Question> questions_;
};

}  // namespace

void run_on_print_system_thread(std::function<void()> work) {
  static PrintSystemThreads threads;
  ++unanswered;
  threads.start(std::move(work));
}

bool print_system_busy() { return unanswered.load() > 0; }

}  // namespace wulff
