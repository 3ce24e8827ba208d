#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

namespace wulff {

// The printed page's resolution: the high resolution of a printer writing PDF.
inline constexpr int kPdfDpi = 1200;

// An upright sheet of the given paper with the margins of the printed page.
QPageLayout export_page_layout(QPageSize::PageSizeId paper);

// The program, as the PDF files it writes name their creator.
QString page_file_creator();

}  // namespace wulff
