#include "core/base/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace wulff {
namespace {

// Lengths to a tenth of a millimetre and scales to a hundredth of a percent, as the calibration
// and fit messages tell them; the unit of a length is left to the sentence.
TEST(NumberText, TellsMillimetresAndPercentagesToTheirDecimals) {
  EXPECT_EQ(millimetre_text(12.34), "12.3");
  EXPECT_EQ(millimetre_text(7), "7.0");
  EXPECT_EQ(percent_text(0.96), "96.00 %");
  EXPECT_EQ(percent_text(1.0 / 0.96), "104.17 %");
  EXPECT_EQ(millimetre_text(DBL_MAX).size(), 311u) << "all 309 digits, the point and a tenth";
}

}  // namespace
}  // namespace wulff
