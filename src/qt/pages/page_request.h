#pragma once

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/printing/page_values.h"
#include "core/printing/stereogram_figure.h"
#include "qt/pages/page_fit.h"
#include "qt/pages/page_painting.h"

namespace wulff {

struct StereoState;

// The net a page puts on paper and what it draws beside it: what the fit check measures.
struct NetOnPage {
  PageValues values;
  SurroundingsDrawer surroundings;
};

// One page to print, preview or export, made once per command from values already read; the
// same request gives the same page, title and fit problems on a printer, in a PDF file and in
// an export. Nothing in it reads a file or asks the user.
struct PageRequest {
  QString title;      // the job's name at a queue, the title of a file that holds the page
  QString file_stem;  // the page's own file name without its extension
  // Owns what it draws, so it may run on another thread.
  PageDrawer draw;
  // The page's own sheet; none for a page laid on the paper it is printed or exported on.
  std::optional<QPageLayout> sheet;
  // The net the fit check measures; none for a page that has none to check.
  std::optional<NetOnPage> net;
  // The same page at another diameter in cm, for a printer that shrinks pages; null for a page
  // that has no other.
  std::function<PageRequest(double)> at_diameter;
  // What the command does once the user goes ahead with the page (the print dialog accepted, the
  // file chosen), before the page is checked and drawn; null for nothing.
  std::function<void()> on_going_ahead;

  QString file_name(const QString& extension) const { return file_stem + u'.' + extension; }
};

// How the request's net fits the layout's printable area at the given resolution.
PageFit request_fit(const PageRequest& request, const QPageLayout& layout, int dpi_x, int dpi_y);

// The net page: the start-up picture (none when null), the heading and the net.
PageRequest net_page_request(const PageValues& values, QImage start_up_picture);

// The calibration page with its cross at the print centre.
PageRequest calibration_page_request(const PageValues& values);

// The stereogram page of the state's last calculation: its tables are what the page draws.
PageRequest stereogram_page_request(const StereoState& state);

// The net alone in true centimetres on a sheet its size, with its legend when asked.
PageRequest net_only_request(const PageValues& values, bool legend);

// The stereogram figure of the state's last calculation, in true centimetres on a sheet its size;
// when the state holds a printer's calibration, the figure and its sheet are stretched by it, as
// the net page is for that printer.
PageRequest stereogram_figure_request(const StereoState& calculated,
                                      const StereogramFigureOptions& options);

}  // namespace wulff
