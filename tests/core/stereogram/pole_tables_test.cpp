#include "core/stereogram/pole_tables.h"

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

TEST(IndexFilter, AcceptsShortTriplesWithoutACommonDivisor) {
  struct Case {
    int i, j, k, n;
    bool accepted;
    int divisor;  // left in slot 2 of the work array when the length test passes
  };
  const std::vector<Case> cases{
      {0, 0, 0, 3, false, 0},    {2, 0, 0, 3, false, 2},  {2, 2, 1, 3, true, 1},
      {3, 1, 0, 3, false, -1},  // length sqrt 10: rejected before the divisor test
      {-2, 1, 1, 3, true, 1},    {2, 4, 6, 8, false, 2},  {0, 3, 2, 3, false, -1},
      {0, -3, 2, 4, true, 1},    {1, 1, 1, 1, false, -1}, {6, 10, 15, 20, true, 1},
      {-6, 9, 12, 20, false, 3}, {0, 0, -5, 5, false, 5}, {0, 0, 1, 1, true, 1},
      {12, 18, 8, 30, false, 2}, {7, 0, 0, 7, false, 7},  {0, 0, 1, 0, false, -1},
  };
  RecordedStereo t;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.i) + " " + std::to_string(c.j) + " " + std::to_string(c.k) +
                 " n=" + std::to_string(c.n));
    t.state->ijk_work = {-1, -1, -1, -1};
    EXPECT_EQ(chk_ijk(*t.state, c.i, c.j, c.k, c.n), c.accepted);
    EXPECT_EQ(t.state->ijk_work[2], c.divisor);
    if (c.divisor >= 0) {
      EXPECT_EQ(t.state->ijk_work[0], 0);
      EXPECT_EQ(t.state->ijk_work[1], 0);
    }
  }
}

class DefaultTables : public RecordedStereoTest {
 protected:
  void SetUp() override { ASSERT_TRUE(calc_and_draw(s)); }
};

TEST_F(DefaultTables, HoldTheProjectedHalfOfTheIndexRange) {
  EXPECT_EQ(s.pl_n, 57);
  EXPECT_EQ(s.dr_n, 57);
  EXPECT_EQ(s.dr_sel_n, 17);
  EXPECT_EQ(s.pl_h[0], 0);
  EXPECT_EQ(s.pl_k[0], -2);
  EXPECT_EQ(s.pl_l[0], -1);
  // (0 -2 -1) lies on the rim: view vector (0, 2, -1).
  EXPECT_NEAR(s.pl_prj_y[0], 200 / std::sqrt(5.0), 1e-12);
  EXPECT_NEAR(s.pl_prj_z[0], -100 / std::sqrt(5.0), 1e-12);
  EXPECT_EQ(s.pl_gx[0], 0);
  EXPECT_EQ(s.pl_gy[0], 2);
  EXPECT_EQ(s.pl_gz[0], -1);
  for (int i = 0; i < s.pl_n; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(s.pl_h[i], 0);  // only the hemisphere around [100]
    EXPECT_LE(std::hypot(s.pl_prj_y[i], s.pl_prj_z[i]), 100 + 1e-9);
    EXPECT_EQ(s.dr_u[i], s.pl_h[i]);  // cubic: directions and plane normals coincide
    EXPECT_EQ(s.dr_prj_z[i], s.pl_prj_z[i]);
  }
  for (int i = 0; i < s.dr_sel_n; ++i) {
    const int e = s.dr_sel[0][i];
    EXPECT_LE(std::abs(s.dr_u[e]) + std::abs(s.dr_v[e]) + std::abs(s.dr_w[e]), 3);
    EXPECT_LE(std::max({std::abs(s.dr_u[e]), std::abs(s.dr_v[e]), std::abs(s.dr_w[e])}), 1);
  }
}

TEST_F(DefaultTables, MarkAndLabelOnlyTheLowIndexPoles) {
  // Marks of planes and directions are circles of 10 twips; the primitive circle and the
  // centre mark come last.
  std::vector<Call> marks;
  for (const Call& call : t.picture.calls_of(Kind::kCircle)) {
    if (call.r == 10) marks.push_back(call);
  }
  ASSERT_EQ(marks.size(), 34u);
  const std::vector<Call> texts = t.picture.calls_of(Kind::kText);
  ASSERT_EQ(texts.size(), 17u * 3);

  // Each plane label follows its mark: three numbers at the mark's centre, in font size 7.
  const std::vector<Call>& calls = t.picture.calls();
  int labelled = 0;
  for (std::size_t i = 0; i + 3 < calls.size(); ++i) {
    if (calls[i].kind != Kind::kCircle || calls[i + 1].kind != Kind::kText) continue;
    ++labelled;
    EXPECT_EQ(calls[i + 1].x1, calls[i].x1);
    EXPECT_EQ(calls[i + 1].y1, calls[i].y1);
    EXPECT_EQ(calls[i + 2].x1, calls[i].x1 + 3 * 70);  // " 1 " in characters of 70 twips
    EXPECT_EQ(calls[i + 3].x1, calls[i].x1 + 6 * 70);
    EXPECT_EQ(calls[i + 1].font_size, 7);
  }
  EXPECT_EQ(labelled, 17);

  // The label of (1 0 -1) at its pole on the left of the horizontal diameter.
  const double x = 4500 - 40 * 100 / (1 + std::sqrt(2.0));
  const auto label = std::find_if(texts.begin(), texts.end(), [x](const Call& c) {
    return std::abs(c.x1 - x) < 1e-9 && std::abs(c.y1 - 4050) < 1e-9;
  });
  ASSERT_NE(label, texts.end());
  EXPECT_EQ(label[0].text, " 1 ");
  EXPECT_EQ(label[1].text, " 0 ");
  EXPECT_EQ(label[2].text, "-1 ");

  // (0 -2 -1) is in the table but carries no mark.
  const double x0 = 4500 + 40 * s.pl_prj_z[0];
  const double y0 = 4050 - 40 * s.pl_prj_y[0];
  EXPECT_TRUE(std::none_of(marks.begin(), marks.end(), [&](const Call& c) {
    return std::abs(c.x1 - x0) < 1e-6 && std::abs(c.y1 - y0) < 1e-6;
  }));
}

using FullTables = RecordedStereoTest;

TEST_F(FullTables, StopAtTheLimitWithOneMessageEachAndNoZoneCircles) {
  s.skr = 15;  // 6113 planes and as many directions on the drawn hemisphere
  s.skr1 = 15;
  ASSERT_TRUE(calc_and_draw(s));
  EXPECT_EQ(s.pl_n, kTableLimit);
  EXPECT_EQ(s.dr_n, kTableLimit);
  const std::vector<Call> messages = t.window.calls_of(Kind::kText);
  ASSERT_EQ(messages.size(), 2u);  // once for the planes, once for the directions
  for (const Call& message : messages) EXPECT_EQ(message.text, "err : data too many");
  EXPECT_EQ(messages[1].y1 - messages[0].y1, t.window.font_size() * 20);  // a line each
  EXPECT_TRUE(t.picture.calls_of(Kind::kText).size() == 17u * 3);
  EXPECT_TRUE(t.picture.calls_of(Kind::kLine).empty());
  EXPECT_TRUE(t.picture.calls_of(Kind::kArc).empty());
  // The slot after the last entry is never written.
  EXPECT_EQ(s.pl_h[kTableLimit], 0);
  EXPECT_EQ(s.pl_prj_z[kTableLimit], 0);
  EXPECT_EQ(s.dr_u[kTableLimit], 0);
}

}  // namespace
}  // namespace wulff
