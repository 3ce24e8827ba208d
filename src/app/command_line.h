#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace wulff {

// What the command line asks the program to do once it has been read.
struct StartRequest {
  // Set when the program is to end at once with this status: after --help or --version, or after
  // an error that has already been printed.
  std::optional<int> exit_status;
  // The folder that holds prset.dat and the start-up picture.
  QString working_folder;
  // With an exit status, when the error is to be shown in a message box too if a window was to
  // start: the error in Japanese.
  QString window_message;

  static StartRequest exit_with(int status, const QString& window_message = {}) {
    return {status, {}, window_message};
  }
  static StartRequest run_in(const QString& folder) { return {std::nullopt, folder, {}}; }
};

// The options of the window: --user-folder, and Qt's own -platform and the like, which the help
// leaves out.
QList<QCommandLineOption> window_options();

// Declares the program's description, help and version options and the given options on the
// parser, each description broken into lines that keep the help within 79 terminal columns, a
// wide character taking two. Declare them after the command line's translations are installed.
void declare_options(QCommandLineParser& parser, QList<QCommandLineOption> options);

// The arguments whose bytes are not UTF-8, decoded as QCoreApplication::arguments() decodes
// them: with U+FFFD in place of those bytes.
QStringList undecodable_arguments(int argc, const char* const* argv);

// Reads the arguments (the program's name first) and prints help, version, or a one-line error
// and a line pointing to --help. An option's value among the undecodable arguments is an error
// too. With --user-folder, makes the per-user data folder, or prints why it cannot and asks for
// exit status 1 with the reason for a window as well. Needs a QCoreApplication for the program's
// name and version.
StartRequest read_command_line(QCommandLineParser& parser, const QStringList& arguments,
                               const QStringList& undecodable);

}  // namespace wulff
