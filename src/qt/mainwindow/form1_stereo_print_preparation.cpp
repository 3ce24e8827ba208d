// Readying the print path while the window waits for its user.

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinterInfo>

#include "qt/mainwindow/form1_stereo.h"
#include "qt/render/qt_printer_surface.h"

namespace wulff {
namespace {

constexpr int kPdfDotsPerInch = 1200;  // as QPrinter::HighResolution writes a PDF
constexpr double kHeadingFontSize = 12;

}  // namespace

// The first print of a process would otherwise pay for loading the print support and asking the
// print system for its printers, and for finding, opening and reading the fonts of the heading
// (whose characters are the caption's) at a printer's resolution. Once done here, the first print
// costs what later ones do. Nothing is printed: the page goes to a buffer that is dropped.
void Form1Stereo::prepare_printing() {
  QPrinterInfo::availablePrinterNames();
  QBuffer discarded;
  discarded.open(QIODevice::WriteOnly);
  QPdfWriter writer(&discarded);
  writer.setResolution(kPdfDotsPerInch);
  QtPrinterSurface page(writer);
  page.SetFontSize(kHeadingFontSize);
  page.Print({{windowTitle().toStdString()}});
  page.EndDoc();
}

}  // namespace wulff
