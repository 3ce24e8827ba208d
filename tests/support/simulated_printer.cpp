#include "support/simulated_printer.h"

#include <QDir>
#include <QProcess>
#include <QStringList>

#include "support/printed_circle.h"

namespace wulff {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr int kGhostscriptTimeoutMs = 120000;

QString postscript_number(double value) { return QString::number(value, 'f', 6); }

// A page device whose every page starts with the printer's transform. PostScript's y axis goes
// up from the bottom-left corner, so a point at height Y on a sheet of height H, (H - Y) from
// the top, is to land at H - (scale·(H - Y) + down), that is at scale·Y + H·(1 - scale) - down.
// The sheet's height is read from the page device, which takes the size of each PDF page.
QString transform_on_every_page(const SimulatedPrinter& printer) {
  const QString right = postscript_number(printer.shift_right_mm * kPointsPerMm);
  const QString down = postscript_number(printer.shift_down_mm * kPointsPerMm);
  const QString scale = postscript_number(printer.scale);
  return QStringLiteral(
             "<< /BeginPage { pop %1 currentpagedevice /PageSize get 1 get 1 %3 sub mul %2 sub "
             "translate %3 %3 scale } >> setpagedevice")
      .arg(right, down, scale);
}

}  // namespace

std::optional<QImage> print_on_simulated_printer(const QString& pdf,
                                                 const SimulatedPrinter& printer, double dpi,
                                                 const QString& folder) {
  const QString printed = QDir(folder).filePath(QStringLiteral("printed.pdf"));
  QProcess ghostscript;
  // The media box stays the input page's, so the renderer clips what left the sheet.
  ghostscript.start(QStringLiteral("gs"),
                    {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite",
                     "-dAutoRotatePages=/None", "-dFirstPage=1", "-dLastPage=1",
                     "-sOutputFile=" + printed, "-c", transform_on_every_page(printer), "-f", pdf});
  if (!ghostscript.waitForFinished(kGhostscriptTimeoutMs) ||
      ghostscript.exitStatus() != QProcess::NormalExit || ghostscript.exitCode() != 0) {
    return std::nullopt;
  }
  return render_pdf_page(printed, dpi, folder);
}

}  // namespace wulff
