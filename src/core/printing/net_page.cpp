#include "core/printing/net_page.h"

#include <string>

#include "core/base/drawing_surface.h"
#include "core/base/stereo_state.h"
#include "core/printing/printer_target.h"
#include "core/wulffnet/draw_wulff_net.h"

namespace wulff {
namespace {

constexpr double kPictureX = 250, kPictureY = 400;  // twips from the page's top-left corner
constexpr double kHeadingFontSize = 12;
constexpr int kLinesAboveHeading = 3;
constexpr char kHeading[] = "　　　　    ヤマネコまる吉のウルフネット　Ver. 1.0";

}  // namespace

void draw_net_page(StereoState& state, DrawingSurface& printer, const Picture* start_up_picture) {
  const PrinterTarget target(state, printer);
  draw_net_page_surroundings(printer, start_up_picture);
  draw_wulff_net(state);
  printer.EndDoc();
}

void draw_net_page_surroundings(DrawingSurface& printer, const Picture* start_up_picture) {
  if (start_up_picture != nullptr) printer.PaintPicture(*start_up_picture, kPictureX, kPictureY);
  // Only the size: the heading keeps whatever font the printer has.
  printer.SetFontSize(kHeadingFontSize);
  for (int i = 0; i < kLinesAboveHeading; ++i) printer.Print({{std::string(" ")}});
  printer.Print({{std::string(kHeading)}});
}

}  // namespace wulff
