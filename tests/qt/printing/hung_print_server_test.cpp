// A print server that takes connections and never answers, as a central CUPS server that is
// down does, while the window is used.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "qt/mainwindow/form1_stereo.h"
#include "qt/printing/print_system_warm_up.h"
#include "support/private_cups_server.h"

namespace wulff {
namespace {

constexpr int kWatchedMs = 3000;  // well past the moment the window readies printing
constexpr int kTickMs = 20;

// The longest time, in ms, the event loop went without turning over while it ran for `ms`.
qint64 longest_stall_over(int ms) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0, longest = 0;
  QTimer tick;
  tick.setInterval(kTickMs);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  tick.start();
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  return std::max(longest, clock.elapsed() - last);
}

TEST(HungPrintServer, TheWindowGoesOnAnsweringWhileThePrintSystemIsAsked) {
  PrivateCupsServer server;
  ASSERT_EQ(server.error().toStdString(), "") << "the private cupsd did not start";
  server.freeze();
  // Read by the CUPS library when Qt first asks for printers, which happens after this.
  qputenv("CUPS_SERVER", server.socket_path().toLocal8Bit());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Form1Stereo form(folder.path());
  form.show();
  form.Timer1_Timer();  // the main layout, after which the window readies printing

  EXPECT_LT(longest_stall_over(kWatchedMs), 1000);
  EXPECT_TRUE(print_system_warm_up_pending()) << "the frozen server was not asked, or answered";

  // Let the question end before the server does.
  server.thaw();
  wait_for_print_system_warm_up();
}

}  // namespace
}  // namespace wulff
