#include "core/printing/page_titles.h"

#include <gtest/gtest.h>

namespace wulff {
namespace {

// The diameter reads as the window's box shows it: no trailing zeros, no exponent.
TEST(PageTitles, NetPageNamesItsDiameterAsTheWindowWritesIt) {
  const struct {
    double diameter;
    const char* title;
  } cases[] = {
      {20, "ウルフネット 20 cm"},
      {15.5, "ウルフネット 15.5 cm"},
      {0.25, "ウルフネット 0.25 cm"},
      {100, "ウルフネット 100 cm"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(net_page_title(c.diameter), c.title);
  }
}

}  // namespace
}  // namespace wulff
