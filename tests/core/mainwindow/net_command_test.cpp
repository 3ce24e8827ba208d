#include "core/mainwindow/net_command.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/base/stereo_state.h"
#include "support/recording_surface.h"

namespace wulff {
namespace {

using Kind = RecordingSurface::Kind;

struct DiameterCase {
  const char* text;
  double committed;
};

TEST(CommitMapDiameter, KeepsTheNumberWithinOneToTwenty) {
  const DiameterCase cases[] = {
      {"25", 20}, {"7.5", 7.5}, {"20", 20}, {"1", 1},      {"0.5", 1},
      {"0", 1},   {"-5", 1},    {"abc", 1}, {"1e400", 20}, {"  12x", 12},
  };
  for (const DiameterCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto state = std::make_unique<StereoState>();
    EXPECT_EQ(commit_map_diameter(*state, c.text), c.committed);
    EXPECT_EQ(state->MapD, c.committed);
  }
}

class WulffNetCommand : public testing::Test {
 protected:
  WulffNetCommand() { state->PictureStereo = &picture; }

  // The primitive circle, drawn last; none when the net was not drawn.
  const RecordingSurface::Call* primitive_circle() const {
    const auto& calls = picture.calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->kind == Kind::kCircle) return &*it;
    }
    return nullptr;
  }

  std::unique_ptr<StereoState> state = std::make_unique<StereoState>();
  RecordingSurface picture;
};

TEST_F(WulffNetCommand, ClearsAndDrawsOnEveryPressWhileTheFlagFlips) {
  state->OutDev = OutDevice::pr;  // as if a print had left it
  const int expected_flags[] = {1, 0};
  const double diameters[] = {20, 10};
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    picture.forget();
    state->MapD = diameters[press];
    wulff_net_command(*state);
    ASSERT_FALSE(picture.calls().empty());
    EXPECT_EQ(picture.calls().front().kind, Kind::kCls);
    EXPECT_EQ(state->fWulff, expected_flags[press]);
    EXPECT_EQ(state->OutDev, OutDevice::ds);
    EXPECT_EQ(state->OutObj, &picture);
    const RecordingSurface::Call* circle = primitive_circle();
    ASSERT_NE(circle, nullptr);
    EXPECT_DOUBLE_EQ(circle->x1, 4500);
    EXPECT_DOUBLE_EQ(circle->y1, 4050);
    EXPECT_DOUBLE_EQ(circle->r, 200 * diameters[press]);
  }
}

}  // namespace
}  // namespace wulff
