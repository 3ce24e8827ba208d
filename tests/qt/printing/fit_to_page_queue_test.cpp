// The net page printed through CUPS queues that scale every job to their printable area unless
// the job says otherwise, measured on the PDF each queue writes.

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>
#include <QStringView>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "core/base/stereo_state.h"
#include "core/base/units.h"
#include "core/printing/printer_settings.h"
#include "qt/mainwindow/form1_stereo.h"
#include "support/print_dialog_steps.h"
#include "support/printed_circle.h"
#include "support/private_cups_server.h"

namespace wulff {
namespace {

constexpr double kMmPerTwip = 1 / kTwipsPerMillimetre;
constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kRenderDpi = 400;
// A quarter of an inch on every side, as many office printers declare.
constexpr double kMarginPoints = 18;
// The heading ends a few millimetres above the net at the default place; the circle is looked
// for below it.
constexpr double kAboveTheNetMm = 2;
// Where Qt's print dialog keeps the CUPS options the user chose, such as the billing
// information of its job options.
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

struct FitToPageCase {
  const char* name;
  const char* queue;
  QStringList dialog_options;  // what the print dialog chose besides the billing
  bool at_size;
};

void PrintTo(const FitToPageCase& fit, std::ostream* os) { *os << fit.name; }

// The two ways a queue's owner makes fit-to-page its default.
const char* const kQueueDefaults[][2] = {
    {"PrintScalingFit", "print-scaling-default=fit"},
    {"FitToPage", "fit-to-page-default=true"},
};

const FitToPageCase kCases[] = {
    {"PrintScalingFit", "PrintScalingFit", {}, true},
    {"FitToPage", "FitToPage", {}, true},
    // A scaling the user chose in the dialog's advanced options is theirs to have.
    {"ChosenInTheDialog", "FitToPage", {"print-scaling", "fit"}, false},
};

// Whether the page log holds a job of the queue with the billing information (its lines are
// "queue user job [time] total pages billing host title media sides").
bool billed(const QString& page_log, const QString& queue, const QString& billing) {
  for (const QStringView line : QStringView(page_log).split(u'\n')) {
    if (line.startsWith(queue + u' ') && line.contains(u' ' + billing + u' ')) return true;
  }
  return false;
}

class FitToPageQueueTest : public testing::TestWithParam<FitToPageCase> {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<PrivateCupsServer>();
    if (!server_->error().isEmpty()) return;
    const QString ppd = server_->write_ppd_with_margins(kMarginPoints);
    if (ppd.isEmpty()) {
      queue_error_ = QStringLiteral("no PPD with margins");
      return;
    }
    for (const auto& [queue, default_option] : kQueueDefaults) {
      queue_error_ += server_->add_pdf_queue(QString::fromLatin1(queue), ppd,
                                             {QString::fromLatin1(default_option)});
    }
    // Read by the CUPS library when Qt first asks for printers, which happens after this.
    qputenv("CUPS_SERVER", server_->socket_path().toLocal8Bit());
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    ASSERT_EQ(server_->error().toStdString(), "") << "the private cupsd did not start";
    ASSERT_EQ(queue_error_.toStdString(), "") << "the queues could not be added";
    ASSERT_TRUE(folder_.isValid());
  }

  static std::unique_ptr<PrivateCupsServer> server_;
  static QString queue_error_;
  QTemporaryDir folder_;
};

std::unique_ptr<PrivateCupsServer> FitToPageQueueTest::server_;
QString FitToPageQueueTest::queue_error_;

// The net is drawn at its size inside the printable area the queue declares; shrinking the page
// into that area would take some 5 % off it. The options chosen in the print dialog reach the
// queue with the job.
TEST_P(FitToPageQueueTest, PrintsTheNetAtItsSizeWithTheDialogsOptions) {
  const FitToPageCase& fit = GetParam();
  const QString billing = QStringLiteral("Lab-%1").arg(QString::fromLatin1(fit.name));
  Form1Stereo form(folder_.path());  // no prset.dat: the settings of an uncalibrated printer
  form.show();
  QStringList messages;
  form.set_message_box([&](const QString& text) { messages.push_back(text); });
  // The queue's margins leave the 20 cm net a little off the printable area; it prints all the
  // same.
  form.set_question_box([](const QString&) { return true; });
  form.set_print_dialog(accepted_with([&](QPrinter& printer) {
    printer.setPrinterName(QString::fromLatin1(fit.queue));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.printEngine()->setProperty(
        kCupsOptions, QStringList{QStringLiteral("job-billing"), billing} + fit.dialog_options);
  }));
  const QStringList before = server_->written_pdfs();

  form.ウルフネット印刷->click();

  EXPECT_EQ(messages.join(u'\n').toStdString(), "");
  const QString pdf = server_->wait_for_new_pdf(before, 120000);
  ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue\n" << server_->log_tail().toStdString();
  const std::optional<QImage> page = render_pdf_page(pdf, kRenderDpi, folder_.path());
  ASSERT_TRUE(page) << "pdftoppm could not render " << pdf.toStdString();
  const double margin_mm = kMarginPoints * kMmPerPoint;
  const double diameter_mm = 570 * form.state().MapD * kMmPerTwip;
  const double centre_x_mm = margin_mm + kDefaultPrinterSettings.pr_cnt_x * kMmPerTwip;
  const double centre_y_mm = margin_mm + kDefaultPrinterSettings.pr_cnt_y * kMmPerTwip;
  const std::optional<PrintedCircle> circle =
      find_outer_circle(*page, kRenderDpi, centre_y_mm - diameter_mm / 2 - kAboveTheNetMm);
  ASSERT_TRUE(circle) << "no net on the page";
  if (fit.at_size) {
    EXPECT_NEAR(circle->diameter_mm, diameter_mm, 0.1);
    EXPECT_NEAR(circle->centre_x_mm, centre_x_mm, 0.2);
    EXPECT_NEAR(circle->centre_y_mm, centre_y_mm, 0.2);
  } else {
    EXPECT_LT(circle->diameter_mm, diameter_mm - 5) << "the page was not fitted to the paper";
  }
  EXPECT_TRUE(billed(server_->page_log(), QString::fromLatin1(fit.queue), billing))
      << server_->page_log().toStdString();
  std::printf(
      "%s: printed %.3f mm across at (%.3f, %.3f) mm; drawn %.3f mm across at (%.3f, %.3f)\n",
      fit.name, circle->diameter_mm, circle->centre_x_mm, circle->centre_y_mm, diameter_mm,
      centre_x_mm, centre_y_mm);
}

INSTANTIATE_TEST_SUITE_P(Queues, FitToPageQueueTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FitToPageCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace wulff
