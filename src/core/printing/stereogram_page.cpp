#include "core/printing/stereogram_page.h"

#include <cstdlib>
#include <string>

#include "core/base/drawing_surface.h"
#include "core/base/stereo_state.h"
#include "core/printing/printer_target.h"
#include "core/stereogram/coordinate_mapping.h"
#include "core/stereogram/zone_circles.h"
#include "core/wulffnet/draw_wulff_net.h"

namespace wulff {
namespace {

constexpr double kHeadingFontSize = 12;
constexpr double kLabelFontSize = 5;
constexpr double kPoleMarkRadius = 10;  // twips
constexpr double kCentreMarkRadius = 30;

void print_heading(const StereoState& s, DrawingSurface& printer) {
  printer.SetCurrentPosition(0, 0);
  printer.Print({{std::string("  ")}});
  printer.Print({{std::string(" ")}});
  printer.Print({{std::string("　　　　Quillmap　Ver. 1.3")}});
  printer.Print({{std::string("　　　　投影方位"), PrintSep::kComma},
                 {s.ht, PrintSep::kComma},
                 {s.kt, PrintSep::kComma},
                 {s.lt, PrintSep::kSemicolon}});
}

// The marks and labels of the plane poles with all indices in -1..1, as on the screen.
void print_low_index_poles(const StereoState& s, DrawingSurface& printer) {
  for (int i = 0; i < s.pl_n; ++i) {
    if (std::abs(s.pl_h[i]) > 1 || std::abs(s.pl_k[i]) > 1 || std::abs(s.pl_l[i]) > 1) continue;
    const double x = s.pr_cnt_x + printer_scale(s) * s.MapD * s.pl_prj_z[i];
    const double y = s.pr_cnt_y - printer_scale(s) * s.MapD * s.pl_prj_y[i];
    printer.Circle(x, y, kPoleMarkRadius);
    printer.Print({{static_cast<double>(s.pl_h[i]), PrintSep::kSemicolon},
                   {static_cast<double>(s.pl_k[i]), PrintSep::kSemicolon},
                   {static_cast<double>(s.pl_l[i])}});
  }
}

}  // namespace

void draw_stereogram_heading(const StereoState& s, DrawingSurface& printer) {
  printer.SetFontSize(kHeadingFontSize);
  printer.SetFontName("MS Mincho");
  print_heading(s, printer);
}

void draw_stereogram_page(StereoState& s, DrawingSurface& printer) {
  const PrinterTarget target(s, printer);
  draw_stereogram_heading(s, printer);
  printer.Circle(s.pr_cnt_x, s.pr_cnt_y, printer_scale(s) * s.MapD * 100);
  printer.SetFontSize(kLabelFontSize);
  print_low_index_poles(s, printer);
  printer.Circle(s.pr_cnt_x, s.pr_cnt_y, kCentreMarkRadius);

  draw_zone_circles(s);
  if (s.fWulff == 1) draw_wulff_net(s);
  printer.EndDoc();
}

}  // namespace wulff
