#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/command_line.h"
#include "app/export_command.h"
#include "app/export_options.h"
#include "app/japanese_translations.h"
#include "app/start_failure_box.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/printing/print_system.h"
#include "qt/render/program_fonts.h"

namespace {

// The platform plugin Qt will load: a -platform argument wins over QT_QPA_PLATFORM.
std::string_view requested_platform(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-platform" || arg == "--platform") return argv[i + 1];
  }
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform ? platform : "";
}

bool is_set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Without a display the desktop plugins fail with a stack of plugin errors and an abort; say
// plainly what is missing instead. Plugins such as offscreen or vnc need no display.
bool display_available(int argc, char** argv) {
  const std::string_view platform = requested_platform(argc, argv);
  const bool needs_display =
      platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
  return !needs_display || is_set("DISPLAY") || is_set("WAYLAND_DISPLAY");
}

void name_the_application() {
  QCoreApplication::setApplicationName(QStringLiteral("wulffnet"));
  QCoreApplication::setApplicationVersion(QStringLiteral(WULFFNET_VERSION));
}

struct Arguments {
  wulff::StartRequest start;
  wulff::ExportRequest export_request;
  bool headless = false;  // --export: no window, whatever the display
};

// Reads the command line before any display is needed, so --help, --version and --export work
// anywhere. A window with no display to open on is refused here, while the command line's
// translations are installed.
Arguments read_arguments(int argc, char** argv) {
  name_the_application();
  QCoreApplication reader(argc, argv);
  // Before the options are declared: the parser words its own help options as they are added.
  wulff::install_command_line_translations(reader);
  QCommandLineParser parser;
  wulff::declare_options(parser, wulff::window_options() + wulff::export_options());
  Arguments arguments{wulff::read_command_line(parser, QCoreApplication::arguments(),
                                               wulff::undecodable_arguments(argc, argv)),
                      {},
                      wulff::export_requested(parser)};
  if (arguments.start.exit_status) return arguments;
  arguments.export_request = wulff::read_export_options(parser);
  if (!arguments.headless && !arguments.export_request.exit_status &&
      !display_available(argc, argv)) {
    std::fputs(qPrintable(QStringLiteral("wulffnet: ") +
                          QCoreApplication::translate(
                              "CommandLine",
                              "no display found — set DISPLAY or run under a desktop session") +
                          u'\n'),
               stderr);
    arguments.start = wulff::StartRequest::exit_with(1);
  }
  return arguments;
}

// The error line of a program started from the desktop menu reaches no one: when a window was to
// start, the error is shown in a message box as well before the program ends.
int refuse_start(int argc, char** argv, const Arguments& arguments) {
  const wulff::StartRequest& request = arguments.start;
  if (!request.window_message.isEmpty() && !arguments.headless && display_available(argc, argv)) {
    QApplication app(argc, argv);
    wulff::use_program_fonts();
    wulff::install_command_line_translations(app);
    wulff::install_japanese_qt_translations(app);
    wulff::show_start_failure(request.window_message);
  }
  return *request.exit_status;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments = read_arguments(argc, argv);
  const wulff::StartRequest& request = arguments.start;
  if (request.exit_status) return refuse_start(argc, argv, arguments);
  wulff::ExportRequest& export_request = arguments.export_request;
  if (export_request.exit_status) return *export_request.exit_status;
  if (export_request.job)
    return wulff::run_export(*export_request.job, request.working_folder, argv[0]);
  QApplication app(argc, argv);
  wulff::use_program_fonts();
  wulff::install_command_line_translations(app);
  wulff::install_japanese_qt_translations(app);
  name_the_application();
  wulff::Form1Stereo window(request.working_folder);
  window.show();
  const int status = app.exec();
  // A print server that never answered still holds the print system's thread: quit without waiting
  // for it and without tearing down the print support it is inside.
  if (wulff::print_system_busy()) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  wulff::end_print_system();
  return status;
}
