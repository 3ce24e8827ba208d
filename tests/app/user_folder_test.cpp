#include "app/user_folder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <ostream>

#include "app/start_failure_box.h"
#include "support/program_locale.h"

QT_BEGIN_NAMESPACE
// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace wulff {
namespace {

// Where Qt puts the folder when HOME is unset or empty: under the root.
constexpr char kAtTheRoot[] = "/.local/share/wulffnet";

// The program run with --user-folder from a folder of its own, which holds home/ and cwd/ (the
// program's current folder) to begin with, with no display, no HOME and no XDG_DATA_HOME unless
// set. In texts, %1 stands for the folder's path.
class Sandbox {
 public:
  Sandbox() {
    QDir(root_.path()).mkdir(QStringLiteral("home"));
    QDir(root_.path()).mkdir(QStringLiteral("cwd"));
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "HOME", "XDG_DATA_HOME"}) {
      environment_.remove(name);
    }
    set_program_locale(environment_);
  }

  QString filled(const char* text) const { return QString::fromUtf8(text).arg(root_.path()); }

  void set(const char* name, std::optional<const char*> text) {
    if (text) environment_.insert(name, filled(*text));
  }

  void write_file(const char* name) const {
    QFile file(root_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  void start(QProcess& process, const QStringList& arguments) const {
    process.setProcessEnvironment(environment_);
    process.setWorkingDirectory(root_.filePath(QStringLiteral("cwd")));
    process.start(QStringLiteral(WULFFNET_PROGRAM), QStringList{"--user-folder"} + arguments);
  }

  // Everything in the folder, as paths from it.
  QStringList entries() const {
    QStringList found;
    QDirIterator it(root_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found << QDir(root_.path()).relativeFilePath(it.next());
    found.sort();
    return found;
  }

 private:
  QTemporaryDir root_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

struct Case {
  const char* name;
  std::optional<const char*> home;       // none: unset
  std::optional<const char*> data_home;  // XDG_DATA_HOME; none: unset
  const char* file;                      // a regular file made first, or nothing
  const char* error;                     // the one line on standard error
  QStringList entries;                   // what the sandbox holds afterwards
};

// Without a display, a folder that can be used gets the program as far as the display check.
TEST(UserFolder, EachEnvironmentGetsItsFolderOrOneLineAndNothingMade) {
  ASSERT_FALSE(QFile::exists(kAtTheRoot)) << "left by an earlier run; remove /.local";
  const QStringList made_in_home = {"cwd", "home", "home/.local", "home/.local/share",
                                    "home/.local/share/wulffnet"};
  const QStringList nothing_made = {"cwd", "home"};
  const char* no_display =
      "wulffnet: no display found — set DISPLAY or run under a desktop session";
  const Case cases[] = {
      {"good", "%1/home", std::nullopt, nullptr, no_display, made_in_home},
      {"absolute data home without HOME",
       std::nullopt,
       "%1/data",
       nullptr,
       no_display,
       {"cwd", "data", "data/wulffnet", "home"}},
      {"relative data home ignored", "%1/home", "data", nullptr, no_display, made_in_home},
      {"empty data home", "%1/home", "", nullptr, no_display, made_in_home},
      // Root writes anywhere, so a HOME that is a file stands in for a read-only one.
      {"HOME a regular file",
       "%1/file",
       std::nullopt,
       "file",
       "wulffnet: cannot create the user folder %1/file/.local/share/wulffnet",
       {"cwd", "file", "home"}},
      {"data home a regular file",
       "%1/home",
       "%1/file",
       "file",
       "wulffnet: cannot create the user folder %1/file/wulffnet",
       {"cwd", "file", "home"}},
      {"HOME unset", std::nullopt, std::nullopt, nullptr,
       "wulffnet: cannot find the user folder: HOME is not set", nothing_made},
      {"HOME empty", "", std::nullopt, nullptr,
       "wulffnet: cannot find the user folder: HOME is empty", nothing_made},
      {"HOME relative", "home", std::nullopt, nullptr,
       "wulffnet: cannot find the user folder: HOME 'home' is not an absolute path", nothing_made},
      {"HOME unset, relative data home", std::nullopt, "data", nullptr,
       "wulffnet: cannot find the user folder: HOME is not set", nothing_made},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox sandbox;
    sandbox.set("HOME", c.home);
    sandbox.set("XDG_DATA_HOME", c.data_home);
    if (c.file) sandbox.write_file(c.file);

    QProcess program;
    sandbox.start(program, {});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()), sandbox.filled(c.error) + u'\n');
    EXPECT_EQ(sandbox.entries(), c.entries);
    EXPECT_FALSE(QFile::exists(kAtTheRoot));
  }
}

// A user who started the program from the desktop menu sees no terminal: when a window was to
// start, the failure waits in a message box. An export has no window and ends at once.
TEST(UserFolder, AFailureWaitsInAMessageBoxOnlyWhenAWindowWasToStart) {
  Sandbox sandbox;
  sandbox.set("QT_QPA_PLATFORM", "offscreen");
  const QString line = QStringLiteral("wulffnet: cannot find the user folder: HOME is not set\n");

  QProcess window;
  window.setReadChannel(QProcess::StandardError);
  sandbox.start(window, {});
  QString errors;
  while (!errors.contains(u'\n') && window.waitForReadyRead(30000)) {
    errors += QString::fromUtf8(window.readAllStandardError());
  }
  EXPECT_TRUE(errors.startsWith(line)) << errors.toStdString();
  EXPECT_FALSE(window.waitForFinished(1000)) << "ended without waiting for the user";
  window.kill();
  window.waitForFinished();

  QProcess headless;
  sandbox.start(headless, {"--export", "net.pdf"});
  ASSERT_TRUE(headless.waitForFinished(30000));
  EXPECT_EQ(headless.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(headless.readAllStandardError()), line);
  EXPECT_EQ(sandbox.entries(), QStringList({"cwd", "home"}));
}

// The text of the box as the user sees it, with the box closed as soon as it is shown.
struct ShownBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

ShownBox show_and_close(const QString& message) {
  ShownBox shown;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = {box->windowTitle(), box->text(), box->icon()};
      box->accept();
    }
  });
  closer.start(10);
  show_start_failure(message);
  return shown;
}

struct BoxCase {
  const char* name;
  std::optional<const char*> home;  // none: unset
  const char* text;
};

// In this process: HOME changes for each case and is put back at the end.
TEST(UserFolder, TheBoxTellsTheReasonInJapanese) {
  QCoreApplication::setApplicationName(QStringLiteral("wulffnet"));
  const QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const std::optional<QByteArray> home =
      qEnvironmentVariableIsSet("HOME") ? std::optional(qgetenv("HOME")) : std::nullopt;
  qunsetenv("XDG_DATA_HOME");

  const BoxCase cases[] = {
      {"HOME unset", std::nullopt,
       "設定ファイルを置くユーザーフォルダーが決まりません。\n"
       "理由：環境変数 HOME が設定されていません。\nプログラムを終了します。"},
      {"HOME empty", "",
       "設定ファイルを置くユーザーフォルダーが決まりません。\n"
       "理由：環境変数 HOME が空です。\nプログラムを終了します。"},
      {"HOME relative", "home",
       "設定ファイルを置くユーザーフォルダーが決まりません。\n"
       "理由：環境変数 HOME の値 home は絶対パスではありません。\nプログラムを終了します。"},
      {"HOME a regular file", "%1/file",
       "設定ファイルを置くユーザーフォルダー %1/file/.local/share/wulffnet "
       "を作れませんでした。\nプログラムを終了します。"},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.home) {
      qputenv("HOME", QString::fromUtf8(*c.home).arg(dir.path()).toUtf8());
    } else {
      qunsetenv("HOME");
    }
    const UserFolder folder = make_user_folder();
    ASSERT_EQ(folder.path, QString());
    const ShownBox shown = show_and_close(folder.error_message);
    EXPECT_EQ(shown.title, QStringLiteral("ヤマネコまる吉のウルフネット"));
    EXPECT_EQ(shown.text, QString::fromUtf8(c.text).arg(dir.path()));
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
  }
  if (home) {
    qputenv("HOME", *home);
  } else {
    qunsetenv("HOME");
  }
}

}  // namespace
}  // namespace wulff
