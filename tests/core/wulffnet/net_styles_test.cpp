#include "core/wulffnet/net_styles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/stereo_state.h"

namespace wulff {
namespace {

struct Step {
  int spinner;
  int position;
  std::string shown;
};

struct StyleCase {
  const char* name;
  std::function<void(StereoState&)> setup;
  std::vector<Step> steps;
};

std::vector<Step> steps_of(int spinner, const std::vector<std::pair<int, std::string>>& moves) {
  std::vector<Step> steps;
  for (const auto& [position, shown] : moves) steps.push_back({spinner, position, shown});
  return steps;
}

TEST(StepNetStyle, StepsOnceAndKeepsTheLimits) {
  const auto defaults = [](StereoState&) {};
  const std::vector<StyleCase> cases = {
      {"thin interval stops below the thick one", defaults,
       steps_of(5,
                {{1, "3"}, {2, "4"}, {3, "5"}, {4, "6"}, {5, "7"}, {6, "8"}, {7, "9"}, {8, "9"}})},
      {"thick interval stops above the thin one", defaults,
       steps_of(4, {{-1, "9"},
                    {-2, "8"},
                    {-3, "7"},
                    {-4, "6"},
                    {-5, "5"},
                    {-6, "4"},
                    {-7, "3"},
                    {-8, "3"}})},
      {"thin interval never below 1", defaults, steps_of(5, {{-1, "1"}, {-2, "1"}, {-1, "2"}})},
      {"widths keep thick above thin",
       defaults,
       {{9, 1, "2"}, {9, 2, "2"}, {8, -1, "3"}, {8, -2, "3"}, {8, 5, "4"}, {9, 3, "3"}}},
      {"colour stays at 15, then steps down at once", [](StereoState& s) { s.ThickColor = 14; },
       steps_of(6, {{1, "明るい白"}, {2, "明るい白"}, {3, "明るい白"}, {2, "明るい黄"}})},
      {"colour stays at 0", defaults, steps_of(6, {{-1, "黒"}, {0, "青"}})},
      {"thin colour steps from its default", defaults,
       steps_of(7, {{-1, "明るい青"}, {0, "明るい緑"}})},
      {"line type names up to the last", defaults,
       steps_of(10, {{1, "鎖線"},
                     {2, "点線"},
                     {3, "一点鎖線"},
                     {4, "二点鎖線"},
                     {5, "透明"},
                     {6, "塗りつぶし"},
                     {7, "塗りつぶし"}})},
      {"thin line type stays solid going down", defaults,
       steps_of(11, {{-1, "実線"}, {0, "鎖線"}})},
      {"a thumb drag is one step", defaults, steps_of(8, {{500, "4"}, {-1000, "3"}})},
      {"a position equal to the last one is no step", defaults,
       steps_of(4, {{0, "10"}, {3, "11"}, {3, "11"}})},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_unique<StereoState>();
    c.setup(*state);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(testing::Message() << "VScroll" << step.spinner << " to " << step.position);
      EXPECT_EQ(step_net_style(*state, step.spinner, step.position), step.shown);
    }
  }
}

TEST(StepNetStyle, MovesOnlyItsOwnSettingAndPosition) {
  auto state = std::make_unique<StereoState>();
  step_net_style(*state, 9, 7);
  EXPECT_EQ(state->ThinWidth, 2);
  EXPECT_EQ(state->LastVs9, 7);
  EXPECT_EQ(state->ThickWidth, 3);
  EXPECT_EQ(state->LastVs8, 0);
  EXPECT_EQ(state->ThinInterval, 2);
}

TEST(StepNetStyle, IgnoresOtherSpinners) {
  auto state = std::make_unique<StereoState>();
  EXPECT_EQ(step_net_style(*state, 3, 1), "");
  EXPECT_EQ(step_net_style(*state, 12, 1), "");
  EXPECT_EQ(state->LastVs3, 0);
  EXPECT_EQ(state->ht, 1);
}

}  // namespace
}  // namespace wulff
