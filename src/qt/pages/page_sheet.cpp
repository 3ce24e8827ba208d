#include "qt/pages/page_sheet.h"

#include <QMarginsF>

namespace wulff {
namespace {

// The margins a printer writing PDF keeps on every side, in points.
constexpr double kPrintMarginPoints = 10;

}  // namespace

QString page_file_creator() { return QStringLiteral("wulffnet"); }

QPageLayout export_page_layout(QPageSize::PageSizeId paper) {
  const QMarginsF margins(kPrintMarginPoints, kPrintMarginPoints, kPrintMarginPoints,
                          kPrintMarginPoints);
  return QPageLayout(QPageSize(paper), QPageLayout::Portrait, margins, QPageLayout::Point);
}

}  // namespace wulff
