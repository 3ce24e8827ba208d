#include "qt/export/svg_font_families.h"

#include <gtest/gtest.h>

namespace wulff {
namespace {

TEST(SvgFontFamilies, EachFamilyGetsItsGenericFallbackAndNothingElseChanges) {
  const QByteArray svg =
      "<g fill=\"none\" font-family=\"Noto Sans CJK JP\" font-size=\"37\">\n"
      "<text x=\"1\" y=\"2\" font-family=\"Noto Serif CJK JP\" >ヤマネコ</text>\n"
      "<text font-family=\"IPAPGothic\">font-family</text></g>\n";
  EXPECT_EQ(with_generic_font_families(svg).toStdString(),
            "<g fill=\"none\" font-family=\"'Noto Sans CJK JP', sans-serif\" font-size=\"37\">\n"
            "<text x=\"1\" y=\"2\" font-family=\"'Noto Serif CJK JP', serif\" >ヤマネコ</text>\n"
            "<text font-family=\"'IPAPGothic', sans-serif\">font-family</text></g>\n");
  const QByteArray no_text = "<svg><path d=\"M0 0\"/></svg>";
  EXPECT_EQ(with_generic_font_families(no_text), no_text);
}

}  // namespace
}  // namespace wulff
