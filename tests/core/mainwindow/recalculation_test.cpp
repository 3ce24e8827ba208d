#include "core/mainwindow/recalculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/recorded_stereo.h"

namespace wulff {
namespace {

using Kind = RecordingSurface::Kind;
using Call = RecordingSurface::Call;

using Recalculation = RecordedStereoTest;

// The index of the first call for which pred holds, or the number of calls.
template <typename Pred>
std::size_t first_call(const std::vector<Call>& calls, Pred pred) {
  return static_cast<std::size_t>(std::find_if(calls.begin(), calls.end(), pred) - calls.begin());
}

TEST_F(Recalculation, DrawsPolesAndZonesThenThePrimitiveAndTheCentreMark) {
  ASSERT_TRUE(calc_and_draw(s));
  EXPECT_EQ(s.fincalc, 1);
  const std::vector<Call>& calls = t.picture.calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls.front().kind, Kind::kCls);
  EXPECT_EQ(t.picture.calls_of(Kind::kCls).size(), 1u);
  const Call& primitive = calls[calls.size() - 2];
  const Call& centre = calls.back();
  EXPECT_EQ(primitive.kind, Kind::kCircle);
  EXPECT_EQ(primitive.x1, 4500);
  EXPECT_EQ(primitive.y1, 4050);
  EXPECT_EQ(primitive.r, 4000);
  EXPECT_EQ(centre.kind, Kind::kCircle);
  EXPECT_EQ(centre.x1, 4500);
  EXPECT_EQ(centre.y1, 4050);
  EXPECT_EQ(centre.r, 30);
  EXPECT_EQ(t.picture.calls_of(Kind::kArc).size(), 4u);  // the zone circles
  EXPECT_EQ(s.OutDev, OutDevice::ds);
  EXPECT_TRUE(t.printer.calls().empty());
  EXPECT_TRUE(t.window.calls().empty());
  // The lattice in view coordinates: a* along -x, b* along -y, c* along z.
  EXPECT_EQ(s.xatt, -1);
  EXPECT_EQ(s.ybtt, -1);
  EXPECT_EQ(s.zctt, 1);
  EXPECT_EQ(s.z_xatt, -1);
}

TEST_F(Recalculation, NetGoesUnderEverythingOnlyWhenSwitchedOn) {
  for (const int f_wulff : {0, 1}) {
    SCOPED_TRACE(f_wulff);
    t.picture.forget();
    s.fWulff = f_wulff;
    ASSERT_TRUE(calc_and_draw(s));
    const std::vector<Call>& calls = t.picture.calls();
    const std::size_t first_mark =
        first_call(calls, [](const Call& c) { return c.kind == Kind::kCircle && c.r == 10; });
    ASSERT_LT(first_mark, calls.size());
    const std::size_t first_line_or_arc = first_call(
        calls, [](const Call& c) { return c.kind == Kind::kLine || c.kind == Kind::kArc; });
    if (f_wulff == 1) {
      EXPECT_LT(first_line_or_arc, first_mark);
      EXPECT_GT(t.picture.calls_of(Kind::kArc).size(), 100u);
    } else {
      EXPECT_GT(first_line_or_arc, first_mark);  // only the zone circles
      EXPECT_EQ(t.picture.calls_of(Kind::kArc).size(), 4u);
    }
    // Marks and labels in the pen the net leaves: black, solid, 1 pixel.
    EXPECT_EQ(calls[first_mark].pen, Pen{});
  }
}

TEST_F(Recalculation, ZeroDirectionChangesNeitherPictureNorState) {
  for (const bool calculated_before : {false, true}) {
    SCOPED_TRACE(calculated_before ? "after a calculation" : "before any calculation");
    RecordedStereo fresh;
    StereoState& f = *fresh.state;
    if (calculated_before) {
      ASSERT_TRUE(calc_and_draw(f));
    }
    f.ht = 0;
    f.kt = 0;
    f.lt = 0;
    fresh.picture.forget();
    const StereoState before = f;
    EXPECT_FALSE(calc_and_draw(f));
    EXPECT_TRUE(f == before);
    EXPECT_EQ(f.pl_h.allocated(), calculated_before) << "no table is filled";
    EXPECT_TRUE(fresh.picture.calls().empty());
  }
}

// The pole and direction tables take memory only once a calculation fills them; copies and
// comparisons go by the values they hold.
TEST_F(Recalculation, TablesTakeMemoryOnlyOnceACalculationFillsThem) {
  EXPECT_FALSE(s.pl_prj_z.allocated());
  EXPECT_FALSE(s.dr_rx.allocated());
  EXPECT_FALSE(s.dr_sel.allocated());
  const StereoState unused = s;
  EXPECT_EQ(s.pl_h[kTableLimit], 0) << "a table reads zero until written";
  EXPECT_TRUE(s == unused) << "zeros compare equal to a table never used";

  ASSERT_TRUE(calc_and_draw(s));
  EXPECT_TRUE(s.pl_prj_z.allocated());
  EXPECT_TRUE(s.dr_rx.allocated());
  EXPECT_TRUE(s.dr_sel.allocated());
  ASSERT_GT(s.pl_n, 0);
  StereoState copy = s;
  EXPECT_TRUE(copy == s);
  copy.pl_prj_z[0] += 1;
  EXPECT_NE(copy.pl_prj_z[0], s.pl_prj_z[0]) << "the copy holds values of its own";
  EXPECT_FALSE(copy == s);
}

TEST_F(Recalculation, DirectionWithoutAUsableLengthIsRefused) {
  struct Case {
    std::string name;
    double h, k, l;
    bool usable;
  };
  const std::vector<Case> cases{
      {"0 0 0", 0, 0, 0, false},
      {"squares overflow", 1e200, 0, 0, false},
      {"squares underflow", 1e-170, 0, 0, false},
      {"fractional", 0, 0.5, -0.09, true},
      {"large but finite", 1e150, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.ht = c.h;
    s.kt = c.k;
    s.lt = c.l;
    EXPECT_EQ(has_projection_direction(s), c.usable);
  }
}

// Cells of other shapes than the cubic one: a real but nearly flat cell whose height rounds
// away has no reciprocal basis and is refused without a drawing; a thin one draws in finite
// numbers only.
TEST_F(Recalculation, ACellWithoutVolumeIsRefusedAndAThinOneDrawsFinitely) {
  struct Case {
    std::string name;
    double a, b, c, alpha, beta, gamma;
    bool usable;
  };
  const std::vector<Case> cases{
      {"nearly flat, height rounds away", 100, 100, 100, 179.999, 179.999, 0.002, false},
      {"nearly flat, height snaps to 0", 0.1, 0.1, 0.1, 90, 90, 0.001, false},
      {"thin", 0.1, 100, 100, 90, 90, 1, true},
      {"obtuse", 3, 4, 5, 100, 110, 120, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordedStereo fresh;
    StereoState& f = *fresh.state;
    f.at = c.a;
    f.bt = c.b;
    f.ct = c.c;
    f.alphat = c.alpha;
    f.betat = c.beta;
    f.gammat = c.gamma;
    f.ht = 2;
    f.kt = -1;
    f.lt = 3;
    EXPECT_EQ(has_projection_direction(f), c.usable);
    EXPECT_EQ(calc_and_draw(f), c.usable);
    EXPECT_EQ(fresh.picture.calls().empty(), !c.usable);
    for (const Call& call : fresh.picture.calls()) {
      for (const double value :
           {call.x1, call.y1, call.x2, call.y2, call.r, call.start, call.end}) {
        ASSERT_TRUE(std::isfinite(value));
      }
    }
  }
}

TEST_F(Recalculation, WulffOkAddsTheNetBeforeAnyCalculationAndRedrawsAfter) {
  s.fWulff = 1;
  wulff_ok_command(s);
  EXPECT_TRUE(t.picture.calls_of(Kind::kCls).empty());
  EXPECT_GT(t.picture.calls_of(Kind::kLine).size(), 0u);
  EXPECT_EQ(s.fincalc, 0);

  ASSERT_TRUE(calc_and_draw(s));
  t.picture.forget();
  wulff_ok_command(s);
  EXPECT_EQ(t.picture.calls().front().kind, Kind::kCls);
  EXPECT_EQ(t.picture.calls().back().r, 30);  // the whole stereogram again
}

TEST_F(Recalculation, EnterCommitsTheLeadingNumberWithoutRecalculating) {
  struct Case {
    std::string name;
    DirectionIndex index;
    std::string text;
    double value;
    std::string shown;
  };
  const std::vector<Case> cases{
      {"blank, 1.5 and a letter in h", DirectionIndex::kH, " 1.5x", 1.5, "1.5"},
      {"no number in k", DirectionIndex::kK, "abc", 0, "0"},
      {"negative in l", DirectionIndex::kL, "-1", -1, "-1"},
      {"exponent in h", DirectionIndex::kH, "9e-2", 0.09, "0.09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(commit_direction_index(s, c.index, c.text), c.shown);
    const double value = c.index == DirectionIndex::kH   ? s.ht
                         : c.index == DirectionIndex::kK ? s.kt
                                                         : s.lt;
    EXPECT_EQ(value, c.value);
  }
  EXPECT_TRUE(t.picture.calls().empty());
  EXPECT_EQ(s.fincalc, 0);
}

TEST_F(Recalculation, SpinnersStepByOneAndSkipTheZeroDirection) {
  struct Step {
    std::string name;
    DirectionIndex index;
    int position;
    std::string shown;
    bool recalculates;
  };
  // h, k, l start at 1, 0, 0 and the spinners at 0.
  const std::vector<Step> steps{
      {"h down to 0: all three 0, no recalculation", DirectionIndex::kH, -1, "0", false},
      {"h down to -1", DirectionIndex::kH, -2, "-1", true},
      {"a thumb drag far up still steps one", DirectionIndex::kH, 1000, "0", false},
      {"at the top a repeated position keeps the index", DirectionIndex::kH, 1000, "0", false},
      {"k up", DirectionIndex::kK, 1, "1", true},
      {"l down", DirectionIndex::kL, -1, "-1", true},
      {"h down from the top", DirectionIndex::kH, 999, "-1", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    t.picture.forget();
    EXPECT_EQ(step_direction_index(s, step.index, step.position), step.shown);
    EXPECT_EQ(t.picture.calls_of(Kind::kCls).size(), step.recalculates ? 1u : 0u);
  }
  EXPECT_EQ(s.ht, -1);
  EXPECT_EQ(s.kt, 1);
  EXPECT_EQ(s.lt, -1);
  EXPECT_EQ(s.LastVs1, 999);
  EXPECT_EQ(s.LastVs2, 1);
  EXPECT_EQ(s.LastVs3, -1);
}

TEST_F(Recalculation, FirstTopArrowAfterStartRaisesHToTwo) {
  EXPECT_EQ(step_direction_index(s, DirectionIndex::kH, 1), "2");
  EXPECT_EQ(s.ht, 2);
  EXPECT_EQ(s.fincalc, 1);
}

TEST_F(Recalculation, FractionalIndicesKeepTheirFractionAndTheTurnStays) {
  s.ht = 0.5;
  s.Coss = 0.6;
  s.Sins = 0.8;
  EXPECT_EQ(step_direction_index(s, DirectionIndex::kH, 1), "1.5");
  EXPECT_EQ(s.Coss, 0.6);
  EXPECT_EQ(s.Sins, 0.8);
}

}  // namespace
}  // namespace wulff
