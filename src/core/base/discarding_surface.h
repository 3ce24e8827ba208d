#pragma once

#include <string>
#include <string_view>

#include "core/base/drawing_surface.h"

namespace wulff {

// A surface that draws nothing: a calculation run only for its tables draws on it.
class DiscardingSurface : public DrawingSurface {
 public:
  DiscardingSurface() : DrawingSurface(9, std::string()) {}

 protected:
  void clear() override {}
  void draw_line(double, double, double, double) override {}
  void draw_circle(double, double, double) override {}
  void draw_arc(double, double, double, double, double) override {}
  void draw_text(double, double, std::string_view) override {}
  void draw_picture(const Picture&, double, double) override {}
  void end_doc() override {}
  double text_width(std::string_view) const override { return 0; }
  double line_height() const override { return 0; }
  double zone_char_width() const override { return 0; }
};

}  // namespace wulff
