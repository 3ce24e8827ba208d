#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace {

struct ProgramRun {
  int exit_code = -1;
  QString out;
  QStringList err_lines;
};

// The program with nothing but a search path and the given data home: no DISPLAY, no
// WAYLAND_DISPLAY, no QT_QPA_PLATFORM, as in a bare terminal or a CI job.
ProgramRun run_wulffnet(const QStringList& arguments, const QString& data_home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    env.remove(QString::fromLatin1(name));
  }
  env.insert(QStringLiteral("HOME"), data_home);
  env.insert(QStringLiteral("XDG_DATA_HOME"), data_home + QStringLiteral("/share"));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(WULFFNET_BINARY), arguments);
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << "wulffnet did not end";
  }
  ProgramRun run;
  run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err_lines = QString::fromUtf8(process.readAllStandardError()).split(u'\n');
  return run;
}

struct Case {
  const char* name;
  QStringList arguments;
  int exit_code;
  QString out_contains;    // empty: stdout must be empty
  QString first_err_line;  // empty: stderr must be empty
  bool usage_follows;      // the usage follows the one-line error
  std::function<void(const QString& data_home)> prepare;
};

TEST(CommandLine, AnswersEachRequestWithItsTextAndStatus) {
  const QString usage = QStringLiteral("Usage: ") + QStringLiteral(WULFFNET_BINARY);
  const QString no_display =
      QStringLiteral("wulffnet: no display found — set DISPLAY or run under a desktop session");
  const Case cases[] = {
      {"help", {"--help"}, 0, "--user-folder", "", false, nullptr},
      {"short help", {"-h"}, 0, "--version", "", false, nullptr},
      {"help with Qt's options", {"--help-all"}, 0, "--user-folder", "", false, nullptr},
      {"version", {"--version"}, 0, "wulffnet " WULFFNET_VERSION "\n", "", false, nullptr},
      {"unknown option", {"--colour"}, 2, "", "wulffnet: Unknown option 'colour'.", true, nullptr},
      {"missing option value",
       {"-platform"},
       2,
       "",
       "wulffnet: Missing value after '-platform'.",
       true,
       nullptr},
      {"unexpected argument",
       {"prset.dat"},
       2,
       "",
       "wulffnet: unexpected argument: prset.dat",
       true,
       nullptr},
      {"window without a display", {}, 1, "", no_display, false, nullptr},
      {"user folder without a display", {"--user-folder"}, 1, "", no_display, false, nullptr},
      // A file where the data folder should go: the folder cannot be made.
      {"user folder that cannot be created",
       {"--user-folder"},
       1,
       "",
       "wulffnet: cannot create the user folder %1/share/wulffnet",
       false,
       [](const QString& home) {
         QFile blocker(home + QStringLiteral("/share"));
         ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    if (c.prepare) c.prepare(home.path());

    const ProgramRun run = run_wulffnet(c.arguments, home.path());
    EXPECT_EQ(run.exit_code, c.exit_code);
    if (c.out_contains.isEmpty()) {
      EXPECT_EQ(run.out, QString());
    } else {
      EXPECT_TRUE(run.out.contains(c.out_contains)) << run.out.toStdString();
    }
    const QString expected_first =
        c.first_err_line.contains(u"%1") ? c.first_err_line.arg(home.path()) : c.first_err_line;
    EXPECT_EQ(run.err_lines.first().toStdString(), expected_first.toStdString())
        << run.err_lines.join(u'\n').toStdString();
    if (c.usage_follows) {
      ASSERT_GE(run.err_lines.size(), 2);
      EXPECT_TRUE(run.err_lines[1].startsWith(usage)) << run.err_lines[1].toStdString();
    } else if (c.first_err_line.isEmpty()) {
      EXPECT_EQ(run.err_lines.join(u'\n').toStdString(), "");
    }
  }
}

TEST(CommandLine, UserFolderIsMadeInTheDataHomeBeforeTheWindowOpens) {
  const QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  run_wulffnet({QStringLiteral("--user-folder")}, home.path());
  EXPECT_TRUE(QDir(home.filePath(QStringLiteral("share/wulffnet"))).exists());
}

}  // namespace
