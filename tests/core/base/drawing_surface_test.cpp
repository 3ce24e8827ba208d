#include "core/base/drawing_surface.h"

#include <gtest/gtest.h>

#include "core/base/number_text.h"
#include "support/recording_surface.h"

namespace wulff {
namespace {

using Kind = RecordingSurface::Kind;

TEST(NumberText, PlainDecimalAndPrintForms) {
  struct Case {
    double value;
    const char* plain;
    const char* printed;
  };
  const Case cases[] = {
      {2, "2", " 2 "},
      {0.5, "0.5", " 0.5 "},
      {-1, "-1", "-1 "},
      {0, "0", " 0 "},
      {-0.0, "0", " 0 "},
      {0.09, "0.09", " 0.09 "},
      {15000, "15000", " 15000 "},
      {1.0 / 3, "0.333333333333333", " 0.333333333333333 "},
      {-2.5e-7, "-2.5e-07", "-2.5e-07 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(plain_decimal_text(c.value), c.plain);
    EXPECT_EQ(print_number_text(c.value), c.printed);
  }
}

TEST(Print, JoinsZonesAndLineEnds) {
  RecordingSurface surface;
  surface.SetFontSize(12);  // 120 twips a character, 240 a line; zones of 1680 twips
  surface.SetCurrentPosition(300, 1000);
  // Print 1; 0; -1;   (label form: no line end)
  surface.Print(
      {{1.0, PrintSep::kSemicolon}, {0.0, PrintSep::kSemicolon}, {-1.0, PrintSep::kSemicolon}});
  EXPECT_EQ(surface.CurrentX(), 300 + 9 * 120);
  EXPECT_EQ(surface.CurrentY(), 1000);
  // Print "ab", 2, 0.5   (print zones, then a line end)
  surface.Print(
      {{std::string("ab"), PrintSep::kComma}, {2.0, PrintSep::kComma}, {0.5, PrintSep::kNewLine}});
  EXPECT_EQ(surface.CurrentX(), 0);
  EXPECT_EQ(surface.CurrentY(), 1240);
  // An empty statement only ends the line.
  surface.Print({});
  EXPECT_EQ(surface.CurrentY(), 1480);

  const auto texts = surface.calls_of(Kind::kText);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0].text, " 1 ");
  EXPECT_EQ(texts[1].x1, 300 + 3 * 120);
  EXPECT_EQ(texts[2].text, "-1 ");
  EXPECT_EQ(texts[3].text, "ab");
  EXPECT_EQ(texts[3].x1, 1380);  // after the label
  EXPECT_EQ(texts[4].x1, 1680);  // "ab" ends at 1620: the next zone starts at 1680
  EXPECT_EQ(texts[4].text, " 2 ");
  EXPECT_EQ(texts[5].x1, 3360);
  EXPECT_EQ(texts[5].text, " 0.5 ");
}

TEST(DrawingSurfacePosition, FiguresLeaveThePositionWhereTheyEnd) {
  RecordingSurface surface;
  surface.Line(1, 2, 30, 40);
  EXPECT_EQ(surface.CurrentX(), 30);
  EXPECT_EQ(surface.CurrentY(), 40);
  surface.Circle(500, 600, 10);
  EXPECT_EQ(surface.CurrentX(), 500);
  EXPECT_EQ(surface.CurrentY(), 600);
  surface.Arc(700, 800, 10, 0, 1);
  EXPECT_EQ(surface.CurrentX(), 700);
  surface.Cls();
  EXPECT_EQ(surface.CurrentX(), 0);
  EXPECT_EQ(surface.CurrentY(), 0);
}

}  // namespace
}  // namespace wulff
