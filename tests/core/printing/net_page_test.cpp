#include "core/printing/net_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/base/stereo_state.h"
#include "support/recording_surface.h"

namespace wulff {
namespace {

using Kind = RecordingSurface::Kind;
using Call = RecordingSurface::Call;

class FixedPicture : public Picture {
 public:
  double width_twips() const override { return 4700; }
  double height_twips() const override { return 4000; }
};

class NetPage : public testing::Test {
 protected:
  NetPage() {
    state->PictureStereo = &picture;
    // Screen-only styles, which the page must not use.
    state->ThickStyle = 5;
    state->ThinStyle = 2;
  }

  std::unique_ptr<StereoState> state = std::make_unique<StereoState>();
  RecordingSurface picture;
  RecordingSurface printer;
};

TEST_F(NetPage, PrintsPictureHeadingAndNetThenEndsTheDocument) {
  const FixedPicture start_up;
  draw_net_page(*state, printer, &start_up);
  const std::vector<Call>& calls = printer.calls();
  ASSERT_FALSE(calls.empty());

  const Call& first = calls.front();
  EXPECT_EQ(first.kind, Kind::kPicture);
  EXPECT_EQ(first.x1, 250);
  EXPECT_EQ(first.y1, 400);
  EXPECT_EQ(first.x2, 250 + 4700);

  // Three blank lines, then the heading on the fourth line: 12 points, the printer's own font.
  const std::vector<Call> texts = printer.calls_of(Kind::kText);
  ASSERT_EQ(texts.size(), 4u);
  const double line = 12 * 20;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i].text, i < 3 ? " " : "　　　　    ヤマネコまる吉のウルフネット　Ver. 1.0");
    EXPECT_EQ(texts[i].x1, 0);
    EXPECT_EQ(texts[i].y1, i * line);
    EXPECT_EQ(texts[i].font_size, 12);
    EXPECT_EQ(texts[i].font_name, "MS Sans Serif");
  }

  // The net at the print centre with 2.85 MapD twips per unit, in the printer's pens.
  const auto circles = printer.calls_of(Kind::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0].x1, 5700);
  EXPECT_DOUBLE_EQ(circles[0].y1, 7000);
  EXPECT_DOUBLE_EQ(circles[0].r, 5700);
  EXPECT_EQ(circles[0].pen, (Pen{.color = 0, .width = 3, .style = 0}));
  const auto lines = printer.calls_of(Kind::kLine);
  ASSERT_FALSE(lines.empty());
  EXPECT_DOUBLE_EQ(lines[0].x1, 5700);
  EXPECT_DOUBLE_EQ(lines[0].y1, 7000 - 5700);
  EXPECT_DOUBLE_EQ(lines[0].y2, 7000 + 5700);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Call& c) {
    return c.pen == Pen{.color = 10, .width = 1, .style = 0};
  }));
  EXPECT_TRUE(
      std::none_of(calls.begin(), calls.end(), [](const Call& c) { return c.pen.style != 0; }));

  EXPECT_EQ(calls.back().kind, Kind::kEndDoc);
  EXPECT_EQ(printer.calls_of(Kind::kEndDoc).size(), 1u);
  EXPECT_EQ(state->OutDev, OutDevice::ds);
  EXPECT_TRUE(picture.calls().empty());
}

TEST_F(NetPage, LeavesThePictureOutWhenThereIsNone) {
  draw_net_page(*state, printer, nullptr);
  EXPECT_TRUE(printer.calls_of(Kind::kPicture).empty());
  const std::vector<Call> texts = printer.calls_of(Kind::kText);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[3].y1, 3 * 12 * 20);
  EXPECT_EQ(printer.calls().back().kind, Kind::kEndDoc);
}

}  // namespace
}  // namespace wulff
