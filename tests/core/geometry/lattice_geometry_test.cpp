#include "core/geometry/lattice_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/base/stereo_state.h"

namespace wulff {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

Matrix direct_basis(const StereoState& s) {
  return {{{s.dir_xa, s.dir_ya, s.dir_za},
           {s.dir_xb, s.dir_yb, s.dir_zb},
           {s.dir_xc, s.dir_yc, s.dir_zc}}};
}

Matrix reciprocal_basis(const StereoState& s) {
  return {{{s.reci_xa, s.reci_ya, s.reci_za},
           {s.reci_xb, s.reci_yb, s.reci_zb},
           {s.reci_xc, s.reci_yc, s.reci_zc}}};
}

Matrix frame_rows(const StereoState& s) {
  return {{{s.CS11, s.CS12, s.CS13}, {s.CS21, s.CS22, s.CS23}, {s.CS31, s.CS32, s.CS33}}};
}

double dot(const std::array<double, 3>& p, const std::array<double, 3>& q) {
  return p[0] * q[0] + p[1] * q[1] + p[2] * q[2];
}

// The bases of a state's cell, with the reciprocal basis handed to the frame as the
// recalculation does.
std::unique_ptr<StereoState> state_with_bases() {
  auto state = std::make_unique<StereoState>();
  calc_direct_basis(*state);
  calc_reciprocal_basis(*state);
  StereoState& s = *state;
  s.xat = s.reci_xa;
  s.yat = s.reci_ya;
  s.zat = s.reci_za;
  s.xbt = s.reci_xb;
  s.ybt = s.reci_yb;
  s.zbt = s.reci_zb;
  s.xct = s.reci_xc;
  s.yct = s.reci_yc;
  s.zct = s.reci_zc;
  return state;
}

TEST(LatticeBases, CubicCellGivesExactUnitMatricesWorkingAndSaved) {
  auto state = state_with_bases();
  const StereoState& s = *state;
  const Matrix unit{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  EXPECT_EQ(direct_basis(s), unit);
  EXPECT_EQ(reciprocal_basis(s), unit);
  const Matrix saved_direct{{{s.s_dir_xa, s.s_dir_ya, s.s_dir_za},
                             {s.s_dir_xb, s.s_dir_yb, s.s_dir_zb},
                             {s.s_dir_xc, s.s_dir_yc, s.s_dir_zc}}};
  const Matrix saved_reciprocal{{{s.s_reci_xa, s.s_reci_ya, s.s_reci_za},
                                 {s.s_reci_xb, s.s_reci_yb, s.s_reci_zb},
                                 {s.s_reci_xc, s.s_reci_yc, s.s_reci_zc}}};
  EXPECT_EQ(saved_direct, unit);
  EXPECT_EQ(saved_reciprocal, unit);
}

TEST(LatticeBases, TriclinicCellKeepsEdgesAnglesAndDuality) {
  auto state = std::make_unique<StereoState>();
  StereoState& s = *state;
  s.at = 1.5;
  s.bt = 2;
  s.ct = 3;
  s.alphat = 70;
  s.betat = 80;
  s.gammat = 100;
  calc_direct_basis(s);
  calc_reciprocal_basis(s);
  const Matrix direct = direct_basis(s);
  const Matrix reciprocal = reciprocal_basis(s);
  const double degree = 3.141592653589793 / 180;

  EXPECT_EQ(direct[0][1], 0);  // a along x, b in the x-y plane, c above it
  EXPECT_EQ(direct[0][2], 0);
  EXPECT_EQ(direct[1][2], 0);
  EXPECT_GT(direct[1][1], 0);
  EXPECT_GT(direct[2][2], 0);
  EXPECT_NEAR(std::sqrt(dot(direct[2], direct[2])), 3, 1e-12);
  EXPECT_NEAR(dot(direct[1], direct[2]), 2 * 3 * std::cos(70 * degree), 1e-12);
  EXPECT_NEAR(dot(direct[0], direct[2]), 1.5 * 3 * std::cos(80 * degree), 1e-12);
  EXPECT_NEAR(dot(direct[0], direct[1]), 1.5 * 2 * std::cos(100 * degree), 1e-12);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j));
      EXPECT_NEAR(dot(reciprocal[i], direct[j]), i == j ? 1 : 0, 1e-12);
    }
  }
}

struct FrameCase {
  std::string name;
  double h, k, l;
  Matrix rows;
};

TEST(ProjectionFrame, RowsOfTheLowIndexDirections) {
  const double r3 = 1 / std::sqrt(3.0), r2 = 1 / std::sqrt(2.0), r6 = 1 / std::sqrt(6.0);
  const std::vector<FrameCase> cases{
      {"100", 1, 0, 0, {{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}}},
      {"010", 0, 1, 0, {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}},
      {"001 (along the crystal z axis)", 0, 0, 1, {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}}},
      {"111", 1, 1, 1, {{{-r3, -r3, -r3}, {r2, -r2, 0}, {-r6, -r6, 2 * r6}}}},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = state_with_bases();
    StereoState& s = *state;
    s.ht = c.h;
    s.kt = c.k;
    s.lt = c.l;
    calc_projection_frame(s);
    EXPECT_NEAR(s.SL1, c.rows[0][0], 1e-12);
    EXPECT_NEAR(s.SL2, c.rows[0][1], 1e-12);
    EXPECT_NEAR(s.SL3, c.rows[0][2], 1e-12);
    const Matrix rows = frame_rows(s);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(rows[i][j], c.rows[i][j], 1e-12) << i << j;
    }
    // rotax, rotay, rotaz take the basis vectors to the matrix's columns.
    for (int j = 0; j < 3; ++j) {
      const double e[3] = {j == 0 ? 1.0 : 0.0, j == 1 ? 1.0 : 0.0, j == 2 ? 1.0 : 0.0};
      EXPECT_EQ(rotax(s, e[0], e[1], e[2]), rows[0][j]);
      EXPECT_EQ(rotay(s, e[0], e[1], e[2]), rows[1][j]);
      EXPECT_EQ(rotaz(s, e[0], e[1], e[2]), rows[2][j]);
    }
  }
}

TEST(ProjectionFrame, GeneralDirectionGivesRightHandedOrthonormalRows) {
  auto state = state_with_bases();
  StereoState& s = *state;
  s.ht = 1;
  s.kt = -2;
  s.lt = 3.5;
  calc_projection_frame(s);
  const Matrix rows = frame_rows(s);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(dot(rows[i], rows[j]), i == j ? 1 : 0, 1e-12);
  }
  // Row 3 = row 1 x row 2; the pole of (h k l) on the negative view axis.
  EXPECT_NEAR(rows[0][1] * rows[1][2] - rows[0][2] * rows[1][1], rows[2][0], 1e-12);
  EXPECT_NEAR(rows[0][2] * rows[1][0] - rows[0][0] * rows[1][2], rows[2][1], 1e-12);
  EXPECT_NEAR(rows[0][0] * rows[1][1] - rows[0][1] * rows[1][0], rows[2][2], 1e-12);
  EXPECT_NEAR(rotax(s, 1, -2, 3.5), -std::sqrt(1 + 4 + 3.5 * 3.5), 1e-12);
  EXPECT_EQ(s.CS23, 0);
  EXPECT_GE(s.CS33, 0);
}

}  // namespace
}  // namespace wulff
