#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace wulff {

// A circle found on a printed page, in millimetres from the top-left corner of the paper.
struct PrintedCircle {
  double centre_x_mm = 0;
  double centre_y_mm = 0;
  double diameter_mm = 0;  // measured along the middle of the stroke
  double stroke_mm = 0;
};

// The first page of a PDF in grey at `dpi`, rendered by pdftoppm into `folder`; none when it
// cannot be.
std::optional<QImage> render_pdf_page(const QString& pdf, double dpi, const QString& folder);

// The outermost dark ring on a page rendered at `dpi`, looking only below `top_mm` so that what
// is printed above it is left out. Fits a circle through the outer edge of the stroke all
// around and takes half the stroke off; none when the page holds nothing dark there.
std::optional<PrintedCircle> find_outer_circle(const QImage& page, double dpi, double top_mm);

}  // namespace wulff
