// Start-up and memory of the real window beside a bare Qt Widgets window, each in a child run of
// this program under the same platform and screen (QT_QPA_PLATFORM and the display of the
// environment; offscreen when none is named):
// - the time from process start until the splash picture (or the bare window) has been painted;
// - the peak resident memory (VmHWM) once the main layout (or the bare window of the main
//   layout's size) has been painted, and a second later; with the resident memory at the first
//   moment split into its anonymous part (heap and other private memory) and its file-backed part
//   (pages of libraries and fonts mapped in).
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
#include <sstream>
#include <string>

#include "child_process.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/render/twips.h"
#include "qt/widgets/picture_box.h"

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

// "<peak> <peak a second later> <anonymous> <file-backed> ": the peak now and after a second
// more in the event loop, when what the window does once it has appeared has run as well, and
// the split of the resident memory now.
void report_peak_memory() {
  std::string figures;
  for (const char* key : {"VmHWM", "RssAnon", "RssFile"}) {
    figures += std::to_string(process_status_mib(key)) + " ";
  }
  QTimer::singleShot(kIdleMs, [figures] {
    std::istringstream shown(figures);
    double peak = 0, anon = 0, file = 0;
    shown >> peak >> anon >> file;
    report_and_quit(std::to_string(peak) + " " + std::to_string(process_status_mib("VmHWM")) + " " +
                    std::to_string(anon) + " " + std::to_string(file));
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

// The figures of a memory child's line, in the order report_peak_memory writes them.
struct MemoryFigures {
  double peak = 0, peak_after_1s = 0, anon = 0, file = 0;
  std::string screen;
};

MemoryFigures read_memory_figures(const std::string& line) {
  MemoryFigures figures;
  std::istringstream words(line);
  words >> figures.peak >> figures.peak_after_1s >> figures.anon >> figures.file >> std::ws;
  std::getline(words, figures.screen);
  return figures;
}

void BM_PeakMemoryAfterMainWindow(benchmark::State& state) {
  MemoryFigures real_total, over_bare;
  for (auto _ : state) {
    ChildReport real_report, bare_report;
    if (!run_pair(state, "memory", real_report, bare_report)) break;
    const MemoryFigures real = read_memory_figures(real_report.line);
    const MemoryFigures bare = read_memory_figures(bare_report.line);
    real_total.peak += real.peak;
    over_bare.peak += real.peak - bare.peak;
    over_bare.peak_after_1s += real.peak_after_1s - bare.peak_after_1s;
    over_bare.anon += real.anon - bare.anon;
    over_bare.file += real.file - bare.file;
    real_total.screen = real.screen;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["peak_MiB"] = real_total.peak / n;
  state.counters["bare_MiB"] = (real_total.peak - over_bare.peak) / n;
  state.counters["over_bare_MiB"] = over_bare.peak / n;
  state.counters["over_bare_after_1s_MiB"] = over_bare.peak_after_1s / n;
  state.counters["over_bare_anon_MiB"] = over_bare.anon / n;
  state.counters["over_bare_file_MiB"] = over_bare.file / n;
  state.SetLabel(real_total.screen);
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
