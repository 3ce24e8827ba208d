#include "qt/pages/page_sheet.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace wulff {
namespace {

TEST(PageSheet, HasThePrintedPagesMargins) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QPageLayout layout = export_page_layout(QPageSize::A4);
  EXPECT_EQ(layout.margins(QPageLayout::Point), printer.pageLayout().margins(QPageLayout::Point));
  EXPECT_EQ(layout.fullRectPoints(), printer.pageLayout().fullRectPoints());
}

}  // namespace
}  // namespace wulff
