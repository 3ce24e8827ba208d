#include "core/crystal/pole_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace wulff {
namespace {

TEST(PoleText, ReadsPolesAsReadersWriteThem) {
  struct Case {
    std::string text;
    bool hexagonal;
    std::optional<Pole> pole;
  };
  using enum PoleKind;
  const std::vector<Case> cases{
      {"(1 0 -1)", false, Pole{kPlane, 1, 0, -1}},
      {"1,1,1", false, Pole{kPlane, 1, 1, 1}},
      {"[1 1 0]", false, Pole{kDirection, 1, 1, 0}},
      {"  -1-12 ", false, Pole{kPlane, -1, -1, 2}},
      {"(10 -1 0)", false, Pole{kPlane, 10, -1, 0}},
      {"（１　０　－１）", false, Pole{kPlane, 1, 0, -1}},
      // (h k i l) with i = −(h + k) is (h k l).
      {"(10-11)", true, Pole{kPlane, 1, 0, 1}},
      // [2 -1 -1 0] = [U − T, V − T, W] = [3 0 0] = [1 0 0].
      {"[2-1-10]", true, Pole{kDirection, 1, 0, 0}},
      {"[1 1 -2 0]", true, Pole{kDirection, 1, 1, 0}},
      {"(10-11)", false, std::nullopt},   // four indices need hexagonal axes
      {"(1 0 1 1)", true, std::nullopt},  // i is not −(h + k)
      {"(0 0 0)", false, std::nullopt},
      {"(1 0 1]", false, std::nullopt},
      {"1 0", false, std::nullopt},
      {"1.5 0 0", false, std::nullopt},
      {"", false, std::nullopt},
      {"abc", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read_pole(c.text, c.hexagonal), c.pole);
  }
}

}  // namespace
}  // namespace wulff
