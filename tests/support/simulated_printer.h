#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace wulff {

// A printer that misplaces the sheet's content as real ones do: a point meant at (x, y) mm from
// the sheet's top-left corner lands at (scale·x + shift_right_mm, scale·y + shift_down_mm).
// Whatever lands off the sheet is lost.
struct SimulatedPrinter {
  double shift_right_mm = 0;
  double shift_down_mm = 0;
  double scale = 1;
};

// The first page of a PDF as the printer puts it on its sheet (the page's own size), in grey at
// `dpi`. Ghostscript writes the moved page as a PDF into `folder`, and pdftoppm renders that;
// none when either fails.
std::optional<QImage> print_on_simulated_printer(const QString& pdf,
                                                 const SimulatedPrinter& printer, double dpi,
                                                 const QString& folder);

}  // namespace wulff
