// Start-up and memory of the real window beside a bare Qt Widgets window, each in a child run of
// this program under the same platform and screen (QT_QPA_PLATFORM and the display of the
// environment; offscreen when none is named):
// - the time from process start until the splash picture (or the bare window) has been painted;
// - the peak resident memory (VmHWM) once the main layout (or the bare window of the main
//   layout's size) has been painted, and a second later.
// The two kinds of child alternate within each iteration, so both see the same machine load.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <functional>
#include <string>

#include "child_process.h"
#include "mainwindow/form1_stereo.h"
#include "mainwindow/picture_box.h"
#include "mainwindow/twips.h"

namespace wulff {
namespace {

constexpr char kChildFlag[] = "--child";
constexpr int kIdleMs = 1000;

// Runs `then` once, after the first paint of the watched widget has finished.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* widget, std::function<void()> then) : then_(std::move(then)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && then_) {
      QTimer::singleShot(0, this, std::move(then_));  // queued, so it follows the paint
      then_ = nullptr;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> then_;
};

// "<platform> <width>x<height>@<ratio>" of the primary screen.
std::string screen_description() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return QGuiApplication::platformName().toStdString() + " " +
         std::to_string(screen->size().width()) + "x" + std::to_string(screen->size().height()) +
         "@" + QString::number(screen->devicePixelRatio()).toStdString();
}

void report_and_quit(const std::string& value) {
  report_to_parent(value + " " + screen_description());
  QCoreApplication::exit(0);
}

// The peak now and after a second more in the event loop, when what the window does once it
// has appeared has run as well.
void report_peak_memory() {
  const double shown = peak_resident_mib();
  QTimer::singleShot(kIdleMs, [shown] {
    report_and_quit(std::to_string(shown) + " " + std::to_string(peak_resident_mib()));
  });
}

// The window's client size in the main layout, the bare window's size for the memory figure.
QSize main_layout_size() { return twips_size(10275, 10620); }

int run_child(int argc, char** argv, const std::string& what) {
  QApplication app(argc, argv);
  if (what == "bare-splash" || what == "bare-memory") {
    QWidget bare;
    if (what == "bare-memory") bare.resize(main_layout_size());
    FirstPaint painted(&bare, what == "bare-splash"
                                  ? std::function<void()>([] { report_and_quit("painted"); })
                                  : report_peak_memory);
    bare.show();
    return app.exec();
  }
  QTemporaryDir dir;
  Form1Stereo window(dir.path());
  FirstPaint main_painted(window.PictureStereo, report_peak_memory);
  FirstPaint splash_painted(window.Image1, [&window, what] {
    if (what == "splash") {
      report_and_quit("painted");
    } else {
      window.Timer1_Timer();  // the main layout at once instead of after a second
    }
  });
  window.show();
  return app.exec();
}

// Runs both children `what` and `bare_what`; false when either failed.
bool run_pair(benchmark::State& state, const std::string& what, ChildReport& real,
              ChildReport& bare) {
  const auto bare_report = run_this_program({kChildFlag, "bare-" + what});
  const auto real_report = run_this_program({kChildFlag, what});
  if (!bare_report || !real_report) {
    state.SkipWithError("a child did not report");
    return false;
  }
  real = *real_report;
  bare = *bare_report;
  return true;
}

std::string after_first_word(const std::string& line) { return line.substr(line.find(' ') + 1); }

void BM_StartToSplashPainted(benchmark::State& state) {
  double real_total = 0, bare_total = 0;
  std::string screen;
  for (auto _ : state) {
    ChildReport real, bare;
    if (!run_pair(state, "splash", real, bare)) break;
    state.SetIterationTime(real.seconds);
    real_total += real.seconds;
    bare_total += bare.seconds;
    screen = after_first_word(real.line);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bare_total / n * 1e3;
  state.counters["vs_bare"] = real_total / bare_total;
  state.SetLabel(screen);
}
BENCHMARK(BM_StartToSplashPainted)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryAfterMainWindow(benchmark::State& state) {
  double real_mib = 0, bare_mib = 0, real_idle_mib = 0, bare_idle_mib = 0;
  std::string screen;
  for (auto _ : state) {
    ChildReport real, bare;
    if (!run_pair(state, "memory", real, bare)) break;
    real_mib += std::stod(real.line);
    bare_mib += std::stod(bare.line);
    real_idle_mib += std::stod(after_first_word(real.line));
    bare_idle_mib += std::stod(after_first_word(bare.line));
    screen = after_first_word(after_first_word(real.line));
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["peak_MiB"] = real_mib / n;
  state.counters["bare_MiB"] = bare_mib / n;
  state.counters["over_bare_MiB"] = (real_mib - bare_mib) / n;
  state.counters["over_bare_after_1s_MiB"] = (real_idle_mib - bare_idle_mib) / n;
  state.SetLabel(screen);
}
BENCHMARK(BM_PeakMemoryAfterMainWindow)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wulff

int main(int argc, char** argv) {
  // Inherited by the children; a platform named in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc > 2 && std::strcmp(argv[1], wulff::kChildFlag) == 0) {
    return wulff::run_child(argc, argv, argv[2]);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
