#include "core/printing/stereogram_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/mainwindow/recalculation.h"
#include "support/recorded_stereo.h"

namespace wulff {
namespace {

using Kind = RecordingSurface::Kind;
using Call = RecordingSurface::Call;

class StereogramPage : public RecordedStereoTest {
 protected:
  const std::vector<Call>& printed() const { return t.printer.calls(); }
};

TEST_F(StereogramPage, HeadingWithTheDirectionInPrintZones) {
  s.ht = 1;
  s.kt = -0.09;
  s.lt = 0.09;
  draw_stereogram_page(s, t.printer);
  const std::vector<Call> texts = t.printer.calls_of(Kind::kText);
  ASSERT_EQ(texts.size(), 7u);
  const double line = 12 * 20;
  const double zone = 14 * 12 * 10;
  struct Expected {
    std::string text;
    double x, y;
  };
  const std::vector<Expected> expected{
      {"  ", 0, 0},
      {" ", 0, line},
      {"　　　　Quillmap　Ver. 1.3", 0, 2 * line},
      {"　　　　投影方位", 0, 3 * line},
      {" 1 ", zone, 3 * line},
      {"-0.09 ", 2 * zone, 3 * line},
      {" 0.09 ", 3 * zone, 3 * line},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].x1, expected[i].x);
    EXPECT_EQ(texts[i].y1, expected[i].y);
    EXPECT_EQ(texts[i].font_size, 12);
    EXPECT_EQ(texts[i].font_name, "MS Mincho");
  }
}

TEST_F(StereogramPage, BeforeAnyCalculationHeadingPrimitiveAndCentreMarkOnly) {
  draw_stereogram_page(s, t.printer);
  const std::vector<Call> circles = t.printer.calls_of(Kind::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0].x1, 5700);
  EXPECT_EQ(circles[0].y1, 7000);
  EXPECT_DOUBLE_EQ(circles[0].r, 5700);
  EXPECT_EQ(circles[1].r, 30);
  EXPECT_TRUE(t.printer.calls_of(Kind::kLine).empty());
  EXPECT_TRUE(t.printer.calls_of(Kind::kArc).empty());
  EXPECT_EQ(printed().back().kind, Kind::kEndDoc);
  EXPECT_EQ(s.OutDev, OutDevice::ds);
}

TEST_F(StereogramPage, PrintsTheLastCalculationAtThePrintCentre) {
  ASSERT_TRUE(calc_and_draw(s));
  t.picture.forget();
  s.pr_cnt_x = 6000;
  s.pr_cnt_y = 7500;
  s.MapD = 10;
  draw_stereogram_page(s, t.printer);
  EXPECT_TRUE(t.picture.calls().empty());
  EXPECT_EQ(s.OutDev, OutDevice::ds);
  EXPECT_EQ(s.OutObj, t.state->PictureStereo);

  const std::vector<Call>& calls = printed();
  const std::vector<Call> circles = t.printer.calls_of(Kind::kCircle);
  ASSERT_EQ(circles.size(), 1u + 17 + 1);
  EXPECT_EQ(circles[0].r, 2.85 * 10 * 100);
  EXPECT_EQ(circles.back().r, 30);
  EXPECT_EQ(circles.back().x1, 6000);
  EXPECT_EQ(circles.back().y1, 7500);

  // Every pole mark (10 twips) is followed by its label in font size 5, then a line end.
  int labelled = 0;
  for (std::size_t i = 0; i + 3 < calls.size(); ++i) {
    if (calls[i].kind != Kind::kCircle || calls[i].r != 10) continue;
    ++labelled;
    for (std::size_t j = 1; j <= 3; ++j) {
      ASSERT_EQ(calls[i + j].kind, Kind::kText);
      EXPECT_EQ(calls[i + j].font_size, 5);
      EXPECT_EQ(calls[i + j].y1, calls[i].y1);
    }
    EXPECT_EQ(calls[i + 1].x1, calls[i].x1);
  }
  EXPECT_EQ(labelled, 17);
  // (1 0 -1): left of the centre on the horizontal line, with its minus sign.
  const double x = 6000 - 28.5 * 100 / (1 + std::sqrt(2.0));
  const auto label = std::find_if(calls.begin(), calls.end(), [x](const Call& c) {
    return c.kind == Kind::kText && std::abs(c.x1 - x) < 1e-9 && std::abs(c.y1 - 7500) < 1e-9;
  });
  ASSERT_NE(label, calls.end());
  EXPECT_EQ(label[0].text, " 1 ");
  EXPECT_EQ(label[1].text, " 0 ");
  EXPECT_EQ(label[2].text, "-1 ");

  // The zone circles in the printer placement, then the end of the document; no net.
  const std::vector<Call> arcs = t.printer.calls_of(Kind::kArc);
  ASSERT_EQ(arcs.size(), 4u);
  for (const Call& arc : arcs) {
    EXPECT_NEAR(arc.r, 28.5 * 141.42135623730951, 1e-9);
    EXPECT_NEAR(std::hypot(arc.x1 - 6000, arc.y1 - 7500), 2850, 1e-9);
  }
  EXPECT_EQ(t.printer.calls_of(Kind::kLine).size(), 8u);
  EXPECT_EQ(calls.back().kind, Kind::kEndDoc);
  EXPECT_EQ(t.printer.calls_of(Kind::kEndDoc).size(), 1u);
}

TEST_F(StereogramPage, NetIsPrintedAfterTheZonesWhenSwitchedOn) {
  ASSERT_TRUE(calc_and_draw(s));
  s.fWulff = 1;
  draw_stereogram_page(s, t.printer);
  const std::vector<Call>& calls = printed();
  // The zone circles come right after the centre mark; the net's thick lines are 3 wide.
  const auto centre_mark = std::find_if(calls.begin(), calls.end(), [](const Call& c) {
    return c.kind == Kind::kCircle && c.r == 30;
  });
  ASSERT_NE(centre_mark, calls.end());
  const auto first_wide =
      std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.pen.width == 3; });
  ASSERT_NE(first_wide, calls.end());
  EXPECT_EQ(
      std::count_if(centre_mark, first_wide, [](const Call& c) { return c.kind == Kind::kArc; }),
      4);
  EXPECT_GT(
      std::count_if(first_wide, calls.end(), [](const Call& c) { return c.kind == Kind::kArc; }),
      100);
  EXPECT_EQ(calls.back().kind, Kind::kEndDoc);
  EXPECT_EQ(s.OutDev, OutDevice::ds);
}

}  // namespace
}  // namespace wulff
