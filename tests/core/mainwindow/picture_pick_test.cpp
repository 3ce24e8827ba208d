#include "core/mainwindow/picture_pick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/base/stereogram_picture_view.h"
#include "core/mainwindow/recalculation.h"
#include "core/stereogram/coordinate_mapping.h"
#include "support/recorded_stereo.h"

namespace wulff {
namespace {

using Kind = RecordingSurface::Kind;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// A point of the stereogram at the angle theta from the centre: rho = R tan(theta / 2).
PicturePick point_at(double theta_degrees, double azimuth_degrees, const PictureView& view = {}) {
  const double rho = 100 * std::tan(radians(theta_degrees) / 2);
  return {.pole = std::nullopt,
          .x = rho * std::cos(radians(azimuth_degrees)),
          .y = rho * std::sin(radians(azimuth_degrees)),
          .view = view};
}

PictureView view_of(const Cell& cell) {
  PictureView view;
  view.cell = cell;
  return view;
}

PicturePick pole(PoleKind kind, int h, int k, int l, const Cell& cell) {
  return {.pole = Pole{kind, h, k, l}, .x = 0, .y = 0, .view = view_of(cell)};
}

TEST(PicturePickAngles, UndoTheProjectionAndUseTheMetricForPoles) {
  EXPECT_NEAR(angle_from_centre_degrees(point_at(54.7356, 30)), 54.7356, 1e-9);
  EXPECT_NEAR(angle_from_centre_degrees(point_at(90, 200)), 90, 1e-9);
  struct Case {
    std::string name;
    PicturePick a, b;
    std::optional<double> expected;
  };
  PictureView turned;
  turned.h = 1;
  const Cell cubic{};
  const Cell monoclinic{.a = 8.56, .b = 12.96, .c = 7.21, .alpha = 90, .beta = 116, .gamma = 90};
  const std::vector<Case> cases{
      // Two points on one radius: the angles from the centre subtract.
      {"points on one radius", point_at(20, 45), point_at(70, 45), 50},
      // Opposite points on the primitive are a half turn apart.
      {"opposite rim points", point_at(90, 0), point_at(90, 180), 180},
      {"points of two views", point_at(10, 0), point_at(20, 0, turned), std::nullopt},
      // cos φ = 1/√3 between 100 and 111 of a cube.
      {"cubic 100 and 111", pole(PoleKind::kPlane, 1, 0, 0, cubic),
       pole(PoleKind::kPlane, 1, 1, 1, cubic), 54.7356},
      // Monoclinic: (100)∧(001) = 180° − β and [100]∧[001] = β.
      {"monoclinic planes", pole(PoleKind::kPlane, 1, 0, 0, monoclinic),
       pole(PoleKind::kPlane, 0, 0, 1, monoclinic), 64},
      {"monoclinic directions", pole(PoleKind::kDirection, 1, 0, 0, monoclinic),
       pole(PoleKind::kDirection, 0, 0, 1, monoclinic), 116},
      {"poles of two cells", pole(PoleKind::kPlane, 1, 0, 0, cubic),
       pole(PoleKind::kPlane, 1, 0, 0, monoclinic), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> angle = angle_between_picks_degrees(c.a, c.b);
    ASSERT_EQ(angle.has_value(), c.expected.has_value());
    if (angle) {
      EXPECT_NEAR(*angle, *c.expected, 5e-5);
    }
  }
}

class PicturePicking : public RecordedStereoTest {
 protected:
  void SetUp() override {
    s.ht = 0, s.kt = 0, s.lt = 1;
    ASSERT_TRUE(calc_and_draw(s));
  }
};

TEST_F(PicturePicking, TheNearestMarkedPoleWithinReach) {
  int i = 0;
  while (!(s.pl_h[i] == 1 && s.pl_k[i] == 1 && s.pl_l[i] == 1)) ++i;
  const double x = 座標変換x(s, s.pl_prj_z[i]), y = 座標変換y(s, s.pl_prj_y[i]);
  const std::optional<PicturePick> found = nearest_marked_pole(s, false, x + 30, y, 40);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->pole, (Pole{PoleKind::kPlane, 1, 1, 1}));
  // (111) of a cube lies 54.7356° from [001]: at R tan(θ/2) from the centre.
  EXPECT_NEAR(std::hypot(found->x, found->y), 100 * std::tan(radians(54.7356) / 2), 1e-4);
  EXPECT_FALSE(nearest_marked_pole(s, false, x + 30, y, 29));
  // [111] lies where (111) does, and the plane pole comes first in a tie.
  EXPECT_EQ(nearest_marked_pole(s, true, x, y, 1)->pole, (Pole{PoleKind::kPlane, 1, 1, 1}));
  EXPECT_FALSE(picked_point(s, 座標変換x(s, 100.5), 座標変換y(s, 0)));
}

TEST_F(PicturePicking, PointingAtAPoleRingsItAndRemovesTheEarlierRing) {
  const PicturePick pick{.pole = Pole{PoleKind::kPlane, 0, 1, 1}, .x = 0, .y = 41.42, .view = {}};
  t.picture.forget();
  ASSERT_TRUE(point_at_pole(s, pick));
  EXPECT_EQ(s.fMouseDown, 1);
  EXPECT_EQ(s.pointedPy, 41.42);
  ASSERT_EQ(t.picture.calls().size(), 1u) << "the first pick only rings";
  EXPECT_EQ(t.picture.calls()[0].kind, Kind::kCircle);
  ASSERT_TRUE(point_at_pole(s, pick));
  EXPECT_EQ(t.picture.calls_of(Kind::kCls).size(), 1u) << "the second recalculates first";
}

// While a view is set, a calculation draws only through it: the engine's marks go nowhere.
TEST_F(PicturePicking, AViewDrawsInPlaceOfTheEngineMarks) {
  struct CountingView : StereogramPictureView {
    void draw_calculated(StereoState& state) override {
      ++drawings;
      poles = state.pl_n;
    }
    int drawings = 0;
    int poles = 0;
  } view;
  s.picture_view = &view;
  t.picture.forget();
  ASSERT_TRUE(calc_and_draw(s));
  EXPECT_EQ(view.drawings, 1);
  EXPECT_GT(view.poles, 0);
  EXPECT_TRUE(t.picture.calls().empty());
  EXPECT_EQ(s.OutObj, s.PictureStereo);
  s.picture_view = nullptr;
}

}  // namespace
}  // namespace wulff
