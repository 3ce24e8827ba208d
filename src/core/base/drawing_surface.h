#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/base/page_scale.h"

namespace wulff {

// The pen every figure is drawn with: a palette index 0..15, a width in device pixels and a
// DrawStyle (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid).
struct Pen {
  int color = 0;
  int width = 1;
  int style = 0;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// What follows an item of a Print statement: nothing (the statement ends with a line end), ";"
// (the next text follows directly) or "," (the next text starts at the next print zone).
enum class PrintSep { kNewLine, kSemicolon, kComma };

struct PrintItem {
  std::variant<std::string, double> value;  // a string is printed unchanged, a number formatted
  PrintSep sep = PrintSep::kNewLine;
};

inline constexpr int kPrintZoneChars = 14;

// A picture that can be painted on a surface at its natural size.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual double width_twips() const = 0;
  virtual double height_twips() const = 0;
};

// A device drawn on in twips (origin top-left, y downwards). It keeps the pen, the font and the
// current position; the device itself only renders. Angles are radians anticlockwise as seen on
// the page, 0 towards +x.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // Removes all drawing and text (a background picture stays); position (0, 0).
  void Cls();
  // Line in the current pen; position (x2, y2).
  void Line(double x1, double y1, double x2, double y2);
  // Whole circle; position (x, y).
  void Circle(double x, double y, double r);
  // Arc anticlockwise from start to end; position (x, y).
  void Arc(double x, double y, double r, double start, double end);
  // Text at the current position with the print-zone rules; see PrintItem.
  void Print(const std::vector<PrintItem>& items);
  // Picture at natural size with its top-left corner at (x, y).
  void PaintPicture(const Picture& picture, double x, double y);
  // Ends the page and sends the document.
  void EndDoc();

  void SetForeColor(int palette_index);
  void SetDrawWidth(int pixels);
  void SetDrawStyle(int style);
  void SetFontSize(double points);
  void SetFontName(std::string name);

  const Pen& pen() const { return pen_; }
  double font_size() const { return font_size_; }
  const std::string& font_name() const { return font_name_; }
  double CurrentX() const { return current_x_; }
  double CurrentY() const { return current_y_; }
  void SetCurrentPosition(double x, double y);

  // Where the surface's origin lies on the sheet of paper, in twips from the sheet's top-left
  // corner: a printer's margins, which its origin, the printable area's corner, leaves out. 0
  // for a surface that is no sheet.
  double PrintableLeft() const { return printable_left_; }
  double PrintableTop() const { return printable_top_; }
  void SetPrintableOffset(double left, double top);
  // The printable area's size in twips; 0 for a surface that is no sheet, which has no edge.
  double PrintableWidth() const { return printable_width_; }
  double PrintableHeight() const { return printable_height_; }
  void SetPrintableSize(double width, double height);

  // The correction every length on the surface is drawn with, about its origin; 1 on both axes
  // unless a calibrated printer's page says otherwise.
  const PageScale& page_scale() const { return page_scale_; }
  void SetPageScale(const PageScale& scale);

 protected:
  explicit DrawingSurface(double font_size, std::string font_name);

  virtual void clear() = 0;
  virtual void draw_line(double x1, double y1, double x2, double y2) = 0;
  virtual void draw_circle(double x, double y, double r) = 0;
  virtual void draw_arc(double x, double y, double r, double start, double end) = 0;
  // Text with its top-left corner at (x, y) in the current font.
  virtual void draw_text(double x, double y, std::string_view text) = 0;
  virtual void draw_picture(const Picture& picture, double x, double y) = 0;
  virtual void end_doc() = 0;
  // Font metrics in twips, for the current font.
  virtual double text_width(std::string_view text) const = 0;
  virtual double line_height() const = 0;
  virtual double zone_char_width() const = 0;
  // Called after the pen or the font changed, for devices that cache them.
  virtual void pen_changed() {}
  virtual void font_changed() {}
  virtual void page_scale_changed() {}

 private:
  Pen pen_;
  double font_size_;
  std::string font_name_;
  double current_x_ = 0;
  double current_y_ = 0;
  double printable_left_ = 0;
  double printable_top_ = 0;
  double printable_width_ = 0;
  double printable_height_ = 0;
  PageScale page_scale_;
};

struct StereoState;

// Sets OutObj to the surface OutDev names (ds: PictureStereo; pr: Printer) and returns it, as a
// drawing procedure that serves both devices does first.
DrawingSurface& select_out_object(StereoState& state);

}  // namespace wulff
