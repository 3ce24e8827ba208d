#include "core/geometry/vector_primitives.h"

#include <gtest/gtest.h>

namespace wulff {
namespace {

TEST(ZeroAdj, SnapsOnlyStrictlyBelowTheThreshold) {
  EXPECT_EQ(zero_adj(0.000009), 0);
  EXPECT_EQ(zero_adj(-0.000009), 0);
  EXPECT_EQ(zero_adj(0.00001), 0.00001);
  EXPECT_EQ(zero_adj(-0.00001), -0.00001);
  EXPECT_EQ(zero_adj(d_cos(90)), 0);
}

TEST(DegreeTrigonometry, WorksInDegreesWithRoundingLeftIn) {
  EXPECT_NE(d_cos(90), 0);
  EXPECT_NEAR(d_cos(90), 6.123e-17, 1e-19);
  EXPECT_NEAR(d_sin(30), 0.5, 1e-15);
  EXPECT_EQ(d_cos(180), -1);
}

TEST(CrossProduct, GivesComponentsOfTheScaledProduct) {
  // x cross y = z; halved by dv = 2.
  EXPECT_EQ(CrossProZ(1, 0, 0, 0, 1, 0, 2), 0.5);
  // (1, 2, 3) x (4, 5, 6) = (-3, 6, -3).
  EXPECT_EQ(CrossProX(1, 2, 3, 4, 5, 6, 1), -3);
  EXPECT_EQ(CrossProY(1, 2, 3, 4, 5, 6, 1), 6);
  EXPECT_EQ(CrossProZ(1, 2, 3, 4, 5, 6, 1), -3);
  EXPECT_EQ(DotPro(1, 2, 3, 4, 5, 6), 32);
}

TEST(Determinant, IsTheDeterminantOfTheRows) {
  EXPECT_EQ(determinant(1, 0, 0, 0, 1, 0, 0, 0, 1), 1);
  EXPECT_EQ(determinant(0, 1, 0, 1, 0, 0, 0, 0, 1), -1);  // two rows exchanged
  EXPECT_EQ(determinant(2, 0, 1, 1, 3, 2, 1, 1, 1), 0);   // singular
  EXPECT_EQ(determinant(1, 2, 3, 0, 4, 5, 1, 0, 6), 22);
}

}  // namespace
}  // namespace wulff
