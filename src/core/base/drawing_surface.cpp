#include "core/base/drawing_surface.h"

#include <cmath>
#include <utility>

#include "core/base/number_text.h"
#include "core/base/stereo_state.h"

namespace wulff {

DrawingSurface::DrawingSurface(double font_size, std::string font_name)
    : font_size_(font_size), font_name_(std::move(font_name)) {}

void DrawingSurface::Cls() {
  clear();
  SetCurrentPosition(0, 0);
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2) {
  draw_line(x1, y1, x2, y2);
  SetCurrentPosition(x2, y2);
}

void DrawingSurface::Circle(double x, double y, double r) {
  draw_circle(x, y, r);
  SetCurrentPosition(x, y);
}

void DrawingSurface::Arc(double x, double y, double r, double start, double end) {
  draw_arc(x, y, r, start, end);
  SetCurrentPosition(x, y);
}

void DrawingSurface::Print(const std::vector<PrintItem>& items) {
  for (const PrintItem& item : items) {
    const std::string text = std::holds_alternative<std::string>(item.value)
                                 ? std::get<std::string>(item.value)
                                 : print_number_text(std::get<double>(item.value));
    if (!text.empty()) draw_text(current_x_, current_y_, text);
    current_x_ += text_width(text);
    if (item.sep == PrintSep::kComma) {
      const double zone = kPrintZoneChars * zone_char_width();
      if (zone > 0) current_x_ = (std::floor(current_x_ / zone) + 1) * zone;
    }
  }
  if (items.empty() || items.back().sep == PrintSep::kNewLine) {
    current_x_ = 0;
    current_y_ += line_height();
  }
}

void DrawingSurface::PaintPicture(const Picture& picture, double x, double y) {
  draw_picture(picture, x, y);
}

void DrawingSurface::EndDoc() { end_doc(); }

void DrawingSurface::SetForeColor(int palette_index) {
  pen_.color = palette_index;
  pen_changed();
}

void DrawingSurface::SetDrawWidth(int pixels) {
  pen_.width = pixels;
  pen_changed();
}

void DrawingSurface::SetDrawStyle(int style) {
  pen_.style = style;
  pen_changed();
}

void DrawingSurface::SetFontSize(double points) {
  font_size_ = points;
  font_changed();
}

void DrawingSurface::SetFontName(std::string name) {
  font_name_ = std::move(name);
  font_changed();
}

void DrawingSurface::SetCurrentPosition(double x, double y) {
  current_x_ = x;
  current_y_ = y;
}

void DrawingSurface::SetPrintableOffset(double left, double top) {
  printable_left_ = left;
  printable_top_ = top;
}

void DrawingSurface::SetPrintableSize(double width, double height) {
  printable_width_ = width;
  printable_height_ = height;
}

void DrawingSurface::SetPageScale(const PageScale& scale) {
  page_scale_ = scale;
  page_scale_changed();
}

DrawingSurface& select_out_object(StereoState& state) {
  state.OutObj = state.OutDev == OutDevice::ds ? state.PictureStereo : state.Printer;
  return *state.OutObj;
}

}  // namespace wulff
