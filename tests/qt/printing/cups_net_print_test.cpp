// The net page printed through a real CUPS queue (cups-pdf), measured on the PDF it writes.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>

#include "core/base/stereo_state.h"
#include "core/base/units.h"
#include "qt/mainwindow/form1_stereo.h"
#include "support/print_dialog_steps.h"
#include "support/printed_circle.h"
#include "support/private_cups_server.h"

namespace wulff {
namespace {

constexpr double kMmPerTwip = 1 / kTwipsPerMillimetre;
constexpr double kToleranceMm = 0.2;
constexpr double kRenderDpi = 400;
const QString kQueue = QStringLiteral("WulffNetPDF");

// A centre low enough that the heading and the start-up picture stay above the net, and a net
// that fits on A4 and on Letter alike.
constexpr double kCentreX = 6000, kCentreY = 8700;
const QByteArray kSettings = " 15000         6000          8700 \r\n";

struct PaperCase {
  const char* name;
  QPageSize::PageSizeId size;
};

void PrintTo(const PaperCase& paper, std::ostream* os) { *os << paper.name; }

class CupsNetPrintTest : public testing::TestWithParam<PaperCase> {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<PrivateCupsServer>();
    if (!server_->error().isEmpty()) return;
    queue_error_ = server_->add_pdf_queue(kQueue);
    // Read by the CUPS library when Qt first asks for printers, which happens after this.
    qputenv("CUPS_SERVER", server_->socket_path().toLocal8Bit());
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    ASSERT_EQ(server_->error().toStdString(), "") << "the private cupsd did not start";
    ASSERT_EQ(queue_error_.toStdString(), "") << "the cups-pdf queue could not be added";
    ASSERT_TRUE(folder_.isValid());
  }

  QByteArray settings_file() const {
    QFile file(folder_.filePath(QStringLiteral("prset.dat")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static std::unique_ptr<PrivateCupsServer> server_;
  static QString queue_error_;
  QTemporaryDir folder_;
};

std::unique_ptr<PrivateCupsServer> CupsNetPrintTest::server_;
QString CupsNetPrintTest::queue_error_;

// The calibration is relative to the printable area the queue reports, so the same prset.dat
// must put the net at the same place on every paper size. The job carries the page's name.
TEST_P(CupsNetPrintTest, NetPrintsAtItsDiameterAndCentreThroughTheQueue) {
  QFile settings(folder_.filePath(QStringLiteral("prset.dat")));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write(kSettings);
  settings.close();

  Form1Stereo form(folder_.path());
  form.show();
  form.Timer1_Timer();  // the main layout, with the start-up picture that goes on the page
  QStringList messages;
  form.set_message_box([&](const QString& text) { messages.push_back(text); });
  // Within the printer's margins this net runs a little off A4's printable area; it prints all the
  // same.
  form.set_question_box([](const QString&) { return true; });
  QRectF printable_mm, paper_mm;
  // What the print dialog leaves behind when the user picks the queue and the paper.
  form.set_print_dialog(accepted_with([&](QPrinter& printer) {
    printer.setPrinterName(kQueue);
    printer.setPageSize(QPageSize(GetParam().size));
    printable_mm = printer.pageRect(QPrinter::Millimeter);
    paper_mm = printer.paperRect(QPrinter::Millimeter);
  }));
  const QStringList before = server_->written_pdfs();

  form.ウルフネット印刷->click();

  EXPECT_EQ(messages.join(u'\n').toStdString(), "");
  EXPECT_EQ(settings_file(), kSettings);
  ASSERT_FALSE(printable_mm.isEmpty()) << "the print dialog step was not reached";
  const QString pdf = server_->wait_for_new_pdf(before, 120000);
  ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue\n" << server_->log_tail().toStdString();
  const QStringList jobs = server_->job_names();
  ASSERT_FALSE(jobs.isEmpty()) << "the queue's jobs could not be read";
  EXPECT_EQ(jobs.last().toStdString(), "ウルフネット 20 cm") << "the job is named for the net";
  const std::optional<QImage> page = render_pdf_page(pdf, kRenderDpi, folder_.path());
  ASSERT_TRUE(page) << "pdftoppm could not render " << pdf.toStdString();
  const double mm_per_pixel = 25.4 / kRenderDpi;
  EXPECT_NEAR(page->width() * mm_per_pixel, paper_mm.width(), 0.5);
  EXPECT_NEAR(page->height() * mm_per_pixel, paper_mm.height(), 0.5);

  const double diameter_mm = 570 * form.state().MapD * kMmPerTwip;
  const double top_of_net_mm = printable_mm.top() + kCentreY * kMmPerTwip - diameter_mm / 2;
  const std::optional<PrintedCircle> circle =
      find_outer_circle(*page, kRenderDpi, top_of_net_mm - 10);
  ASSERT_TRUE(circle) << "no net on the page";
  const double centre_x_mm = printable_mm.left() + kCentreX * kMmPerTwip;
  const double centre_y_mm = printable_mm.top() + kCentreY * kMmPerTwip;
  const double centre_error_mm =
      std::hypot(circle->centre_x_mm - centre_x_mm, circle->centre_y_mm - centre_y_mm);
  EXPECT_NEAR(circle->diameter_mm, diameter_mm, kToleranceMm);
  EXPECT_NEAR(circle->centre_x_mm, centre_x_mm, kToleranceMm);
  EXPECT_NEAR(circle->centre_y_mm, centre_y_mm, kToleranceMm);

  RecordProperty("diameter_mm", QString::number(circle->diameter_mm, 'f', 3).toStdString());
  RecordProperty("centre_error_mm", QString::number(centre_error_mm, 'f', 3).toStdString());
  std::printf(
      "%s: printable area at (%.2f, %.2f) mm; diameter %.3f mm (expected %.3f), "
      "centre (%.3f, %.3f) mm (expected %.3f, %.3f), off by %.3f mm, stroke %.3f mm\n",
      GetParam().name, printable_mm.left(), printable_mm.top(), circle->diameter_mm, diameter_mm,
      circle->centre_x_mm, circle->centre_y_mm, centre_x_mm, centre_y_mm, centre_error_mm,
      circle->stroke_mm);
}

INSTANTIATE_TEST_SUITE_P(Papers, CupsNetPrintTest,
                         testing::Values(PaperCase{"A4", QPageSize::A4},
                                         PaperCase{"Letter", QPageSize::Letter}),
                         [](const testing::TestParamInfo<PaperCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace wulff
