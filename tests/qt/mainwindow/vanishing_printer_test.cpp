// A print queue that disappears during a print job, on a CUPS server of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "mainwindow/form1_stereo.h"
#include "mainwindow/stereo_state.h"

namespace wulff {
namespace {

constexpr char kQueue[] = "vanishing";

// A cupsd with its own folders, socket and port, holding one cups-pdf queue. CUPS_SERVER points
// the program at it; no other CUPS server is used.
class PrivateCups {
 public:
  PrivateCups() {
    const QDir root(folder.path());
    for (const char* sub : {"spool", "tmp", "cache", "state", "log"}) root.mkpath(sub);
    socket = root.filePath("cups.sock");
    write(root.filePath("cupsd.conf"),
          "Listen " + socket +
              "\nLogLevel warn\nWebInterface no\nBrowsing no\nDefaultAuthType None\n"
              "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n</Policy>\n");
    write(root.filePath("cups-files.conf"),
          QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                         "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/"
                         "access_log\nPageLog %1/log/page_log\nServerBin /usr/lib/cups\n"
                         "DataDir /usr/share/cups\n")
              .arg(root.path()));
    cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
    cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                {"-f", "-c", root.filePath("cupsd.conf"), "-s", root.filePath("cups-files.conf")});
    cupsd.waitForStarted();
    for (int i = 0; i < 100 && !QFile::exists(socket); ++i) QThread::msleep(50);
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
  }

  ~PrivateCups() { stop(); }

  // Empty when it worked, else what went wrong.
  QString add_queue() const {
    return run("lpadmin", {"-h", socket, "-p", kQueue, "-v", "cups-pdf:/", "-P",
                           "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "-E"});
  }
  QString remove_queue() const { return run("lpadmin", {"-h", socket, "-x", kQueue}); }

  void stop() {
    if (cupsd.state() == QProcess::NotRunning) return;
    cupsd.terminate();
    if (!cupsd.waitForFinished(10000)) cupsd.kill();
    cupsd.waitForFinished();
  }

  bool running() const { return cupsd.state() == QProcess::Running && QFile::exists(socket); }

  QString error_log() const {
    QFile log(QDir(folder.path()).filePath("log/error_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
  }

 private:
  static void write(const QString& path, const QString& text) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
  }

  static QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) return program + " did not finish";
    if (process.exitCode() != 0) return QString::fromLocal8Bit(process.readAllStandardError());
    return {};
  }

  QTemporaryDir folder;
  QString socket;
  QProcess cupsd;
};

struct Vanishing {
  const char* name;
  // What happens while the dialog is open.
  std::function<void(PrivateCups&)> during_dialog;
  // What happens while the page is drawn (at the moment the settings file fails to be written).
  std::function<void(PrivateCups&)> during_page;
  bool reported;
};

const Vanishing kCases[] = {
    {"queue stays", [](PrivateCups&) {}, [](PrivateCups&) {}, false},
    {"queue removed while the dialog is open",
     [](PrivateCups& cups) { EXPECT_EQ(cups.remove_queue(), ""); }, [](PrivateCups&) {}, true},
    {"server stopped while the dialog is open", [](PrivateCups& cups) { cups.stop(); },
     [](PrivateCups&) {}, true},
    {"queue removed while the page is drawn", [](PrivateCups&) {},
     [](PrivateCups& cups) { EXPECT_EQ(cups.remove_queue(), ""); }, true},
    {"server stopped while the page is drawn", [](PrivateCups&) {},
     [](PrivateCups& cups) { cups.stop(); }, true},
};

void PrintTo(const Vanishing& vanishing, std::ostream* os) { *os << vanishing.name; }

class VanishingPrinter : public testing::TestWithParam<Vanishing> {};

TEST_P(VanishingPrinter, IsReportedByNameAndTheScreenIsTheTargetAgain) {
  PrivateCups cups;
  ASSERT_TRUE(cups.running()) << "cupsd did not start (needs cups-daemon): "
                              << cups.error_log().toStdString();
  ASSERT_EQ(cups.add_queue(), "");

  QTemporaryDir working;
  // A folder named like the settings file makes the page's settings load fail with a message:
  // the moment, in the middle of the page, at which the queue goes.
  ASSERT_TRUE(QDir(working.path()).mkdir("prset.dat"));
  Form1Stereo form(working.path());
  QStringList messages;
  form.set_message_box([&](const QString& text) {
    if (text.contains("prset.dat")) {
      GetParam().during_page(cups);
    } else {
      messages.push_back(text);
    }
  });
  QString chosen;
  form.set_print_dialog([&](QPrinter& printer) {
    printer.setPrinterName(kQueue);
    chosen = printer.printerName();
    GetParam().during_dialog(cups);
    return true;
  });
  form.show();
  form.Timer1_Timer();
  form.ウルフネット->click();
  form.ウルフネット印刷->click();

  EXPECT_EQ(chosen, kQueue);
  if (GetParam().reported) {
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("「vanishing」")))
        << messages.front().toStdString();
  } else {
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
  }
  EXPECT_EQ(form.state().OutDev, OutDevice::ds);
  EXPECT_EQ(form.state().Printer, nullptr);
}

// Qt's own dialog: it finds the chosen queue gone when it is accepted and leaves the printer
// without a name.
TEST(VanishingPrinterInTheDialog, IsReportedAndNothingIsPrinted) {
  PrivateCups cups;
  ASSERT_TRUE(cups.running()) << "cupsd did not start (needs cups-daemon): "
                              << cups.error_log().toStdString();
  ASSERT_EQ(cups.add_queue(), "");
  QTemporaryDir working;
  Form1Stereo form(working.path());
  QStringList messages;
  form.set_message_box([&](const QString& text) { messages.push_back(text); });
  form.set_print_dialog([&](QPrinter& printer) {
    printer.setPrinterName(kQueue);
    QPrintDialog dialog(&printer);
    QTimer::singleShot(0, &dialog, [&] {
      EXPECT_EQ(cups.remove_queue(), "");
      dialog.accept();
    });
    return dialog.exec() == QDialog::Accepted;
  });
  form.show();
  form.Timer1_Timer();
  form.ウルフネット->click();
  form.ウルフネット印刷->click();

  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.front().startsWith(QStringLiteral("プリンター")))
      << messages.front().toStdString();
  EXPECT_EQ(form.state().OutDev, OutDevice::ds);
  EXPECT_EQ(form.state().Printer, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cups, VanishingPrinter, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Vanishing>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace wulff
