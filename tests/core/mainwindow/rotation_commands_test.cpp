#include "core/mainwindow/rotation_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/view_rotation.h"
#include "core/mainwindow/recalculation.h"
#include "support/recorded_stereo.h"

namespace wulff {
namespace {

using Kind = RecordingSurface::Kind;

// 100 tan(atan(0.09) / 2): how far a pole moves for one arrow step (indices rounded to 0.09).
constexpr double kStepOnScreen = 100 * 0.09 / (1 + 1.0040418317978956);

// The stereogram position of the plane pole (h k l) in the last calculation.
struct PolePosition {
  double x, y;
};

PolePosition plane_pole(const StereoState& s, int h, int k, int l) {
  for (int i = 0; i < s.pl_n; ++i) {
    if (s.pl_h[i] == h && s.pl_k[i] == k && s.pl_l[i] == l) return {s.pl_prj_z[i], s.pl_prj_y[i]};
  }
  ADD_FAILURE() << "no pole (" << h << " " << k << " " << l << ")";
  return {NAN, NAN};
}

class ViewRotation : public RecordedStereoTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(calc_and_draw(s));
    t.picture.forget();
  }
  int clears() const { return static_cast<int>(t.picture.calls_of(Kind::kCls).size()); }
};

struct ArrowCase {
  std::string name;
  Arrow arrow;
  double h, k, l;
  PolePosition pole_100;  // where the old centre, the pole (1 0 0), has gone
};

TEST_F(ViewRotation, EachArrowFromTheStartTiltsByOneStep) {
  const std::vector<ArrowCase> cases{
      {"left", Arrow::kLeft, 1, 0, 0.09, {-kStepOnScreen, 0}},
      {"right", Arrow::kRight, 1, 0, -0.09, {kStepOnScreen, 0}},
      {"down", Arrow::kDown, 1, -0.09, 0, {0, -kStepOnScreen}},
      {"up", Arrow::kUp, 1, 0.09, 0, {0, kStepOnScreen}},
  };
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordedStereo fresh;
    StereoState& f = *fresh.state;
    ASSERT_TRUE(calc_and_draw(f));
    fresh.picture.forget();
    ASSERT_TRUE(arrow_command(f, c.arrow));
    EXPECT_EQ(f.ht, c.h);
    EXPECT_EQ(f.kt, c.k);
    EXPECT_EQ(f.lt, c.l);
    EXPECT_NEAR(f.Coss, 1, 1e-12);
    EXPECT_NEAR(f.Sins, 0, 1e-12);
    EXPECT_EQ(fresh.picture.calls_of(Kind::kCls).size(), 1u);  // recalculated
    const PolePosition pole = plane_pole(f, 1, 0, 0);
    EXPECT_NEAR(pole.x, c.pole_100.x, 1e-9);
    EXPECT_NEAR(pole.y, c.pole_100.y, 1e-9);
  }
}

TEST_F(ViewRotation, LeftThenDownKeepsTheTiltAxesInPlace) {
  ASSERT_TRUE(arrow_command(s, Arrow::kLeft));
  ASSERT_TRUE(arrow_command(s, Arrow::kDown));
  EXPECT_EQ(s.ht, 1);
  EXPECT_EQ(s.kt, -0.09);
  EXPECT_EQ(s.lt, 0.09);
  EXPECT_NEAR(s.Coss, 0.99997, 1e-5);
  EXPECT_NEAR(s.Sins, -0.00803, 1e-5);
  EXPECT_NEAR(s.Coss * s.Coss + s.Sins * s.Sins, 1, 1e-12);
}

TEST_F(ViewRotation, TriangleTurnsThePointedPoleToTheTop) {
  s.pointedPx = 50;
  s.pointedPy = 0;
  s.fMouseDown = 1;
  ASSERT_TRUE(turn_to_pointed_command(s));
  EXPECT_NEAR(s.Coss, 0, 1e-15);
  EXPECT_EQ(s.Sins, 1);
  EXPECT_EQ(s.fMouseDown, 0);
  EXPECT_EQ(clears(), 2);  // redraw_stereogram clears, then the recalculation clears
  EXPECT_EQ(s.ht, 1);      // the direction stays
  // (0 0 1) was on the rim straight right; a quarter turn brings it to the top.
  PolePosition pole = plane_pole(s, 0, 0, 1);
  EXPECT_NEAR(pole.x, 0, 1e-12);
  EXPECT_NEAR(pole.y, 100, 1e-12);

  // The pointed position is kept, so a second press turns by the same angle again.
  ASSERT_TRUE(turn_to_pointed_command(s));
  pole = plane_pole(s, 0, 0, 1);
  EXPECT_NEAR(pole.x, -100, 1e-12);
  EXPECT_NEAR(pole.y, 0, 1e-12);
}

TEST_F(ViewRotation, TriangleStraightUpOnlyRedraws) {
  s.pointedPx = 0;
  s.pointedPy = 30;
  ASSERT_TRUE(turn_to_pointed_command(s));
  EXPECT_EQ(s.Coss, 1);
  EXPECT_EQ(s.Sins, 0);
  EXPECT_EQ(clears(), 2);
}

TEST_F(ViewRotation, TriangleWithoutATurnableChoiceDoesNothing) {
  struct Case {
    std::string name;
    double px, py;
    double h;
  };
  const std::vector<Case> cases{
      {"nothing pointed at yet (the centre)", 0, 0, 1},
      {"direction 0 0 0 typed in since", 40, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.pointedPx = c.px;
    s.pointedPy = c.py;
    s.ht = c.h;
    s.fMouseDown = 1;
    EXPECT_FALSE(turn_to_pointed_command(s));
    EXPECT_EQ(s.Coss, 1);
    EXPECT_EQ(s.Sins, 0);
    EXPECT_EQ(s.fMouseDown, 1);
    EXPECT_TRUE(t.picture.calls().empty());
  }
}

using ViewRotationBeforeCalculation = RecordedStereoTest;

TEST_F(ViewRotationBeforeCalculation, CommandsDoNothing) {
  s.pointedPx = 10;
  for (const Arrow arrow : {Arrow::kLeft, Arrow::kRight, Arrow::kDown, Arrow::kUp}) {
    EXPECT_FALSE(arrow_command(s, arrow));
  }
  EXPECT_FALSE(turn_to_pointed_command(s));
  EXPECT_EQ(s.ht, 1);
  EXPECT_EQ(s.lt, 0);
  EXPECT_EQ(s.Sins, 0);
  EXPECT_EQ(s.fincalc, 0);
  EXPECT_TRUE(t.picture.calls().empty());
}

TEST_F(ViewRotation, CoefficientsRecoverIndicesInATurnedView) {
  s.ht = 1;
  s.kt = 1;
  s.lt = 1;
  s.Coss = 0.6;
  s.Sins = 0.8;
  ASSERT_TRUE(calc_and_draw(s));
  // v = 1 a* + 2 b* - 3 c*, in view coordinates.
  const double vx = s.xatt + 2 * s.xbtt - 3 * s.xctt;
  const double vy = s.yatt + 2 * s.ybtt - 3 * s.yctt;
  const double vz = s.zatt + 2 * s.zbtt - 3 * s.zctt;
  EXPECT_NEAR(solve_coef_a(s, vx, vy, vz), 1, 1e-12);
  EXPECT_NEAR(solve_coef_b(s, vx, vy, vz), 2, 1e-12);
  EXPECT_NEAR(solve_coef_c(s, vx, vy, vz), -3, 1e-12);
}

}  // namespace
}  // namespace wulff
