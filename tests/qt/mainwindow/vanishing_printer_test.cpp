// A print queue that disappears during a print job, on a CUPS server of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "core/base/stereo_state.h"
#include "core/printing/net_page.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/printing/print_job.h"
#include "support/private_cups_server.h"

namespace wulff {
namespace {

constexpr char kQueue[] = "vanishing";

// The test's own cupsd with one cups-pdf queue; CUPS_SERVER points the program at it and at no
// other CUPS server.
class PrivateCups : public PrivateCupsServer {
 public:
  PrivateCups() {
    if (error().isEmpty()) queue_error_ = add_pdf_queue(kQueue);
    qputenv("CUPS_SERVER", socket_path().toLocal8Bit());
  }
  ~PrivateCups() { qunsetenv("CUPS_SERVER"); }

  // Empty when the server and its queue are ready, else why not.
  QString setup_error() const { return error().isEmpty() ? queue_error_ : error(); }
  QString remove_queue() const { return run_tool("/usr/sbin/lpadmin", {"-x", kQueue}); }
  QString reject_jobs() const { return run_tool("/usr/sbin/cupsreject", {kQueue}); }

 private:
  QString queue_error_;
};

struct Vanishing {
  const char* name;
  std::function<void(PrivateCups&)> happen;
  bool reported;
};

void PrintTo(const Vanishing& vanishing, std::ostream* os) { *os << vanishing.name; }

std::string test_name(const testing::TestParamInfo<Vanishing>& info) {
  std::string name;
  for (const char c : std::string(info.param.name)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

// What happens while the print dialog is open.
const Vanishing kWhileTheDialogIsOpen[] = {
    {"queue stays", [](PrivateCups&) {}, false},
    {"queue removed", [](PrivateCups& cups) { EXPECT_EQ(cups.remove_queue(), ""); }, true},
    {"server stopped", [](PrivateCups& cups) { cups.stop(); }, true},
    {"queue rejecting jobs", [](PrivateCups& cups) { EXPECT_EQ(cups.reject_jobs(), ""); }, true},
};

class VanishingPrinter : public testing::TestWithParam<Vanishing> {};

TEST_P(VanishingPrinter, IsReportedByNameAndTheScreenIsTheTargetAgain) {
  PrivateCups cups;
  ASSERT_EQ(cups.setup_error(), "");

  QTemporaryDir working;
  Form1Stereo form(working.path());
  QStringList messages;
  form.set_message_box([&](const QString& text) { messages.push_back(text); });
  QString chosen;
  form.set_print_dialog([&](QPrinter& printer) {
    printer.setPrinterName(kQueue);
    chosen = printer.printerName();
    GetParam().happen(cups);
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

INSTANTIATE_TEST_SUITE_P(Cups, VanishingPrinter, testing::ValuesIn(kWhileTheDialogIsOpen),
                         test_name);

// What happens while the page is drawn.
const Vanishing kWhileThePageIsDrawn[] = {
    {"queue removed", [](PrivateCups& cups) { EXPECT_EQ(cups.remove_queue(), ""); }, true},
    {"server stopped", [](PrivateCups& cups) { cups.stop(); }, true},
};

class VanishingPrinterDuringThePage : public testing::TestWithParam<Vanishing> {};

TEST_P(VanishingPrinterDuringThePage, IsNotTakenForAPrintedPage) {
  PrivateCups cups;
  ASSERT_EQ(cups.setup_error(), "");
  StereoState state;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(kQueue);
  const PrintResult result = print_page(printer, [&](DrawingSurface& page) {
    GetParam().happen(cups);
    draw_net_page(state, page, nullptr);
  });
  EXPECT_TRUE(result.outcome == PrintOutcome::lost || result.outcome == PrintOutcome::not_finished)
      << static_cast<int>(result.outcome);
}

INSTANTIATE_TEST_SUITE_P(Cups, VanishingPrinterDuringThePage,
                         testing::ValuesIn(kWhileThePageIsDrawn), test_name);

// Qt's own dialog: it finds the chosen queue gone when it is accepted and leaves the printer
// without a name.
TEST(VanishingPrinterInTheDialog, IsReportedAndNothingIsPrinted) {
  PrivateCups cups;
  ASSERT_EQ(cups.setup_error(), "");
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

}  // namespace
}  // namespace wulff
