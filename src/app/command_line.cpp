#include "app/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/terminal_lines.h"
#include "app/user_folder.h"

namespace wulff {
namespace {

constexpr char kUserFolder[] = "user-folder";

// The widest line of Qt's help, and the most it gives the option names before a description.
constexpr int kHelpColumns = 79;
constexpr qsizetype kMaxNameColumns = 50;

void print_line(const QString& text) { std::fputs(qPrintable(text + u'\n'), stderr); }

// An error on the command line points to --help instead of printing it all.
StartRequest refuse_command_line(const QString& error) {
  print_line(QStringLiteral("wulffnet: ") + error);
  print_line(
      QCoreApplication::translate("CommandLine", "Try 'wulffnet --help' for more information."));
  return StartRequest::exit_with(2);
}

// Where Qt's help starts the descriptions: after an indent of two, the longest option's names
// and value (as "-h, --help" or "--page <A4|Letter|A3>") and a space, and one more space.
int description_column(const QList<QCommandLineOption>& options) {
  qsizetype longest = 0;
  for (const QCommandLineOption& option : options) {
    if (option.flags() & QCommandLineOption::HiddenFromHelp) continue;
    QStringList names;
    for (const QString& name : option.names()) {
      names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    QString shown = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) shown += QStringLiteral(" <%1>").arg(option.valueName());
    longest = std::max(longest, shown.size());
  }
  return static_cast<int>(2 + std::min(kMaxNameColumns, longest + 1) + 1);
}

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

QList<QCommandLineOption> window_options() {
  QList<QCommandLineOption> options{
      {kUserFolder,
       QCoreApplication::translate(
           "CommandLine",
           "Keep prset.dat and prcal.dat in the per-user data folder, as the desktop menu entry "
           "does, instead of the current folder.")}};
  for (const char* qt_option : {"platform", "style", "display", "qwindowgeometry"}) {
    QCommandLineOption option(qt_option, QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    options << option;
  }
  return options;
}

// Qt's help counts characters, not columns: a Japanese description it breaks at 79 characters
// runs to twice that on a terminal. Each description is broken here to the columns that are left
// after its option's names, so that Qt finds nothing more to break.
void declare_options(QCommandLineParser& parser, QList<QCommandLineOption> options) {
  parser.setApplicationDescription(broken_to_columns(
      QCoreApplication::translate(
          "CommandLine", "Draws a Wulff net on the screen and prints it at an exact diameter."),
      kHelpColumns));
  // Qt's own -platform, -style and the like stay single-dash words.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Qt words its help options in the language of the translations installed by now. The
  // --help-all it adds with them is no longer than "-h, --help".
  const QList<QCommandLineOption> listed = {parser.addHelpOption(), parser.addVersionOption()};
  const int description_columns = kHelpColumns - description_column(listed + options);
  for (QCommandLineOption& option : options) {
    option.setDescription(broken_to_columns(option.description(), description_columns));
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
  if (!parser.parse(arguments)) return refuse_command_line(parser.errorText());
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
    return refuse_command_line(QCoreApplication::translate("CommandLine", "unexpected argument: %1")
                                   .arg(parser.positionalArguments().first()));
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
