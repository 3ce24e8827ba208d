#pragma once

#include <string>
#include <vector>

#include "core/base/drawing_surface.h"

namespace wulff {

// A surface that keeps every call with its twips and the pen it was made in, for tests and
// benchmarks. Text metrics are fixed: a character is half the font size wide (10 twips per
// point), a line is the font size high (20 twips per point).
class RecordingSurface : public DrawingSurface {
 public:
  enum class Kind { kCls, kLine, kCircle, kArc, kText, kPicture, kEndDoc };
  struct Call {
    Kind kind = Kind::kCls;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends; centre in (x1, y1) for circles and arcs
    double r = 0, start = 0, end = 0;       // radius and arc angles
    std::string text;                       // printed text
    Pen pen;
    double font_size = 0;
    std::string font_name;  // text calls only
  };

  RecordingSurface();

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> calls_of(Kind kind) const;
  void forget() { calls_.clear(); }

 protected:
  void clear() override;
  void draw_line(double x1, double y1, double x2, double y2) override;
  void draw_circle(double x, double y, double r) override;
  void draw_arc(double x, double y, double r, double start, double end) override;
  void draw_text(double x, double y, std::string_view text) override;
  void draw_picture(const Picture& picture, double x, double y) override;
  void end_doc() override;
  double text_width(std::string_view text) const override;
  double line_height() const override;
  double zone_char_width() const override;

 private:
  Call make(Kind kind) const;
  std::vector<Call> calls_;
};

}  // namespace wulff
