// The 20 cm net page and the 20 cm stereogram figure of a cubic crystal seen along [001], printed
// from the window into PDF files for a printer that shifts and scales what it prints and whose
// calibration is recorded, then put on paper by that printer and measured as a ruler would: the
// figure's primitive circle is the net's, so that the one laid over the other matches it.

#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "core/base/units.h"
#include "form1_stereo_fixture.h"
#include "qt/pages/page_request.h"
#include "qt/pages/stereogram_figure_drawer.h"
#include "qt/printing/calibration_store.h"
#include "support/print_dialog_steps.h"
#include "support/printed_circle.h"
#include "support/simulated_printer.h"

namespace wulff {
namespace {

constexpr double kDpi = 600;
constexpr double kMmPerTwip = 1 / kTwipsPerMillimetre;
constexpr double kDiameterMm = 200;
constexpr double kToleranceMm = 0.1;
// The net's centre 97.4 mm across A4's printable area and 148.2 mm down: drawn 208.3 mm across for
// the printer that shrinks, the net still lies within the sheet's width.
constexpr PrinterSettings kNetCentre{kDefaultLimitR, 5522, 8400};
// The net page's heading and picture end well above the net's top, which lands some 50 mm down the
// sheet.
constexpr double kAboveTheNetMm = 40;
// What a ruler leaves out above the figure's legend, which lies 2 mm under the primitive circle.
constexpr double kAboveTheLegendMm = 1;
// Fine enough to tell ink within a millimetre of a sheet's edge.
constexpr double kSheetDpi = 150;

struct PrinterCase {
  const char* name;
  SimulatedPrinter printer;
};

void PrintTo(const PrinterCase& row, std::ostream* os) { *os << row.name; }

const PrinterCase kPrinters[] = {
    {"ShiftsAndShrinks", {.shift_right_mm = 2, .shift_down_mm = 3, .scale = 0.96}},
    {"ShiftsBackAndEnlarges", {.shift_right_mm = -1.5, .shift_down_mm = -2.5, .scale = 1.02}},
};

// The calibration the printer's calibration page gives: a correction that undoes its scale and
// the shift it adds, measured on a page printed by hand.
StoredCalibration calibration_of(const SimulatedPrinter& printer) {
  const double correction = 1 / printer.scale;
  return {.correction = {correction, correction},
          .shift = PrinterShift{printer.shift_right_mm, printer.shift_down_mm},
          .printer = {}};
}

void type_index(QPlainTextEdit* box, const QString& index) {
  box->clear();
  QTest::keyClicks(box, index);
  QTest::keyClick(box, Qt::Key_Return);
}

// Ink within a millimetre of the page's edge: where the lines of a figure larger than its sheet
// cross the edge that cuts them.
bool inked_at_the_edge(const QImage& page, double dpi) {
  const int band = static_cast<int>(std::ceil(dpi / kMillimetresPerInch));
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const bool at_edge =
          x < band || y < band || x >= page.width() - band || y >= page.height() - band;
      if (at_edge && qGray(page.pixel(x, y)) < 128) return true;
    }
  }
  return false;
}

void report(const char* page, const PrintedCircle& circle) {
  std::printf("%s: %.3f mm across at %.3f, %.3f mm\n", page, circle.diameter_mm, circle.centre_x_mm,
              circle.centre_y_mm);
}

class CalibratedFigureOverlay : public Form1StereoTest,
                                public testing::WithParamInterface<PrinterCase> {
 protected:
  // The page the window prints into the PDF file, as the simulated printer puts it on paper.
  std::optional<QImage> printed(const QString& pdf) {
    return print_on_simulated_printer(pdf, GetParam().printer, kDpi, dir.path());
  }
};

TEST_P(CalibratedFigureOverlay, TheFiguresPrimitiveCircleIsTheNetsOnPaper) {
  const SimulatedPrinter& printer = GetParam().printer;
  ASSERT_TRUE(save_calibration(QDir(dir.path()), kNetCentre, calibration_of(printer)).saved);
  show_main_window();

  const QString net_pdf = path(QStringLiteral("net.pdf"));
  form.set_print_dialog(accepted_with(into_pdf(net_pdf)));
  form.ウルフネット印刷->click();
  ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
  const std::optional<QImage> net_sheet = printed(net_pdf);
  ASSERT_TRUE(net_sheet) << "the simulated printer printed no net page";
  const std::optional<PrintedCircle> net = find_outer_circle(*net_sheet, kDpi, kAboveTheNetMm);
  ASSERT_TRUE(net) << "no net on the printed sheet";
  report("net", *net);

  type_index(form.h, QStringLiteral("0"));
  type_index(form.k, QStringLiteral("0"));
  type_index(form.l, QStringLiteral("1"));
  form.計算->click();
  // The window holds the calibration the net page was printed with, as the stereogram page prints
  // it.
  const StereogramFigureOptions options;
  const QString figure_pdf = path(QStringLiteral("figure.pdf"));
  form.set_print_dialog(accepted_with(into_pdf(figure_pdf)));
  ASSERT_NE(form.print(stereogram_figure_request(state(), options)), nullptr)
      << messages.join(u'\n').toStdString();
  // Drawn stretched for the printer, the figure still lies within its own sheet: what a page
  // leaves beyond its edges is lost wherever it is printed or shown.
  const std::optional<QImage> as_sent = render_pdf_page(figure_pdf, kSheetDpi, dir.path());
  ASSERT_TRUE(as_sent);
  EXPECT_FALSE(inked_at_the_edge(*as_sent, kSheetDpi)) << "the figure leaves its sheet";
  const std::optional<QImage> figure_sheet = printed(figure_pdf);
  ASSERT_TRUE(figure_sheet) << "the simulated printer printed no figure";
  // The calibration undoes the printer's scale, and the printer moves the legend by its shift.
  const double legend_top_mm =
      stereogram_figure(state(), options, paper_figure_scale(state().MapD)).box.legend_y *
          kMmPerTwip +
      printer.shift_down_mm;
  const int rows_above_legend =
      static_cast<int>((legend_top_mm - kAboveTheLegendMm) / kMillimetresPerInch * kDpi);
  const std::optional<PrintedCircle> figure = find_outer_circle(
      figure_sheet->copy(0, 0, figure_sheet->width(), rows_above_legend), kDpi, 0);
  ASSERT_TRUE(figure) << "no primitive circle on the printed figure";
  report("figure", *figure);

  EXPECT_NEAR(net->diameter_mm, kDiameterMm, kToleranceMm);
  EXPECT_NEAR(figure->diameter_mm, kDiameterMm, kToleranceMm);
  EXPECT_NEAR(figure->diameter_mm, net->diameter_mm, kToleranceMm);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Printers, CalibratedFigureOverlay, testing::ValuesIn(kPrinters),
                         [](const testing::TestParamInfo<PrinterCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace wulff
