#pragma once

#include <QFuture>
#include <QPromise>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace wulff {

// Queues work for the print system's own thread, where it runs after the work queued before it.
void run_on_print_system_thread(std::function<void()> work);

// Every question to the print system that can wait on a print server (Qt's print support, the
// CUPS library) goes through here: never on the GUI thread, where a server that takes
// connections and never answers would freeze the window for minutes; and one at a time, since
// Qt's print support is not made for two threads at once. Whoever stops waiting for the answer
// leaves the question to finish on its own, so it must own everything it touches.
template <typename Answer>
QFuture<Answer> ask_print_system(std::function<Answer()> question) {
  auto promise = std::make_shared<QPromise<Answer>>();
  QFuture<Answer> answer = promise->future();
  run_on_print_system_thread([promise, question = std::move(question)] {
    promise->start();
    if constexpr (std::is_void_v<Answer>) {
      question();
    } else {
      promise->addResult(question());
    }
    promise->finish();
  });
  return answer;
}

// True while a question is queued or unanswered. A quitting process must then neither wait for
// it nor tear down Qt's print support under it.
bool print_system_busy();

// Ends the print system's thread while the application object still lives, once no more
// questions are to be asked: questions not yet begun are dropped, and one being answered is
// waited for up to a second, then left to a hung server.
void end_print_system();

}  // namespace wulff
