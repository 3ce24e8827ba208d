/*
 * Records each drawing call in order as a Call. Every primitive override builds one through
 * make(), which stamps the pen and font size current at that moment; the override then fills in
 * its own coordinates and appends the call. Tests read calls() or calls_of(kind), and forget()
 * empties the record.
 */
#include "support/recording_surface.h"

#include <algorithm>

namespace wulff {

RecordingSurface::RecordingSurface() : DrawingSurface(8.25, "MS Sans Serif") {}

// Keeps the recorded order within the kind.
std::vector<RecordingSurface::Call> RecordingSurface::calls_of(Kind kind) const {
  std::vector<Call> found;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
               [kind](const Call& call) { return call.kind == kind; });
  return found;
}

// Taking the pen and font size at call time keeps later changes from altering calls already
// recorded.
RecordingSurface::Call RecordingSurface::make(Kind kind) const {
  Call call;
  call.kind = kind;
  call.pen = pen();
  call.font_size = font_size();
  return call;
}

void RecordingSurface::clear() { calls_.push_back(make(Kind::kCls)); }

void RecordingSurface::draw_line(double x1, double y1, double x2, double y2) {
  Call call = make(Kind::kLine);
  call.x1 = x1;
  call.y1 = y1;
  call.x2 = x2;
  call.y2 = y2;
  calls_.push_back(std::move(call));
}

void RecordingSurface::draw_circle(double x, double y, double r) {
  Call call = make(Kind::kCircle);
  call.x1 = x;
  call.y1 = y;
  call.r = r;
  calls_.push_back(std::move(call));
}

void RecordingSurface::draw_arc(double x, double y, double r, double start, double end) {
  Call call = make(Kind::kArc);
  call.x1 = x;
  call.y1 = y;
  call.r = r;
  call.start = start;
  call.end = end;
  calls_.push_back(std::move(call));
}

void RecordingSurface::draw_text(double x, double y, std::string_view text) {
  Call call = make(Kind::kText);
  call.font_name = font_name();
  call.x1 = x;
  call.y1 = y;
  call.text = std::string(text);
  calls_.push_back(std::move(call));
}

void RecordingSurface::draw_picture(const Picture& picture, double x, double y) {
  Call call = make(Kind::kPicture);
  call.x1 = x;
  call.y1 = y;
  // A picture is recorded by its corners: its origin, and the origin moved by its size in twips.
  call.x2 = x + picture.width_twips();
  call.y2 = y + picture.height_twips();
  calls_.push_back(std::move(call));
}

void RecordingSurface::end_doc() { calls_.push_back(make(Kind::kEndDoc)); }

double RecordingSurface::text_width(std::string_view text) const {
  // Count code points, not bytes, so Japanese text is as wide as its characters.
  const auto chars = std::count_if(text.begin(), text.end(), [](char c) {
    // UTF-8 continuation bytes (10xxxxxx) are skipped. "日本" is six bytes but two characters, so it
    // is 165 twips wide at a font size of 8.25.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return static_cast<double>(chars) * zone_char_width();
}

double RecordingSurface::line_height() const { return font_size() * 20; }

double RecordingSurface::zone_char_width() const { return font_size() * 10; }

}  // namespace wulff
