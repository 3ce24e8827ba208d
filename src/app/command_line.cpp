#include "app/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <cstdio>
#include <optional>

#include "app/user_folder.h"

namespace wulff {
namespace {

constexpr char kUserFolder[] = "user-folder";

void print_line(const QString& text) { std::fputs(qPrintable(text + u'\n'), stderr); }

struct OptionValue {
  QString option;
  QString value;
};

// An option given with a value from an undecodable argument, whether as "--name value" or as
// "--name=value".
std::optional<OptionValue> undecodable_option_value(const QCommandLineParser& parser,
                                                    const QStringList& undecodable) {
  for (const QString& name : parser.optionNames()) {
    for (const QString& value : parser.values(name)) {
      for (const QString& argument : undecodable) {
        if (argument == value || argument.endsWith(u'-' + name + u'=' + value)) {
          return OptionValue{name, value};
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

void add_window_options(QCommandLineParser& parser) {
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine", "Draws a Wulff net on the screen and prints it at an exact diameter."));
  // Qt's own -platform, -style and the like stay single-dash words.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({kUserFolder, QCoreApplication::translate(
                                     "CommandLine",
                                     "Keep prset.dat in the per-user data folder instead of the "
                                     "current folder.")});
  for (const char* qt_option : {"platform", "style", "display", "qwindowgeometry"}) {
    QCommandLineOption option(qt_option, QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// A file name that is not UTF-8 would otherwise name another file, with U+FFFD for its bytes.
QStringList undecodable_arguments(int argc, const char* const* argv) {
  QStringList undecodable;
  for (int i = 1; i < argc; ++i) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(QByteArrayView(argv[i]));
    if (utf8.hasError()) undecodable << decoded;
  }
  return undecodable;
}

StartRequest read_command_line(QCommandLineParser& parser, const QStringList& arguments,
                               const QStringList& undecodable) {
  if (!parser.parse(arguments)) {
    print_line(QStringLiteral("wulffnet: ") + parser.errorText());
    std::fputs(qPrintable(parser.helpText()), stderr);
    return StartRequest::exit_with(2);
  }
  // --help-all, which Qt adds with --help, would otherwise start the window.
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return StartRequest::exit_with(0);
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(QCoreApplication::applicationVersion()));
    return StartRequest::exit_with(0);
  }
  if (!parser.positionalArguments().isEmpty()) {
    print_line(QStringLiteral("wulffnet: ") +
               QCoreApplication::translate("CommandLine", "unexpected argument: %1")
                   .arg(parser.positionalArguments().first()));
    std::fputs(qPrintable(parser.helpText()), stderr);
    return StartRequest::exit_with(2);
  }
  if (const std::optional<OptionValue> bad = undecodable_option_value(parser, undecodable)) {
    print_line(
        QStringLiteral("wulffnet: --%1: ").arg(bad->option) +
        QCoreApplication::translate("CommandLine", "'%1' is not valid UTF-8").arg(bad->value));
    return StartRequest::exit_with(2);
  }
  if (!parser.isSet(kUserFolder)) return StartRequest::run_in(QDir::currentPath());

  const UserFolder folder = make_user_folder();
  if (folder.path.isEmpty()) {
    print_line(folder.error_line);
    return StartRequest::exit_with(1, folder.error_message);
  }
  return StartRequest::run_in(folder.path);
}

}  // namespace wulff
