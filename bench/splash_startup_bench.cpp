// Time from process start to the splash picture painted on the screen. Each iteration starts
// this program again as a child that runs the real window offscreen and reports when the splash
// picture has been painted; the time runs from just before the child is started until its
// report is read, so it holds the process start, the loading of Qt, the window's construction
// and its first paint.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "mainwindow/form1_stereo.h"

extern char** environ;

namespace {

constexpr char kChildFlag[] = "--splash-child";

// Reports on stdout once the splash picture has been painted.
class SplashPaintWatcher : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      // Queued, so the report follows the finished paint.
      QTimer::singleShot(0, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool reported_ = false;
};

int run_child(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir dir;
  wulff::Form1Stereo window(dir.path());
  SplashPaintWatcher watcher;
  window.Image1->installEventFilter(&watcher);
  window.show();
  return app.exec();
}

// Starts the child and returns the seconds until it reported the paint.
double time_to_splash_paint() {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  std::string self = "/proc/self/exe";
  std::string flag = kChildFlag;
  char* child_argv[] = {self.data(), flag.data(), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, child_argv, environ);
  close(pipe_fds[1]);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    close(pipe_fds[0]);
    return -1;
  }
  char line[16] = {};
  const ssize_t got = read(pipe_fds[0], line, sizeof line - 1);
  const auto painted = std::chrono::steady_clock::now();
  close(pipe_fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (got <= 0 || std::strncmp(line, "painted", 7) != 0) return -1;
  return std::chrono::duration<double>(painted - start).count();
}

void BM_ProcessStartToSplashPainted(benchmark::State& state) {
  for (auto _ : state) {
    const double seconds = time_to_splash_paint();
    if (seconds < 0) {
      state.SkipWithError("the child did not report the splash paint");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_ProcessStartToSplashPainted)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // inherited by the child
  if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return run_child(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
