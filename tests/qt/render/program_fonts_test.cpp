/*
 * Tests choose_program_fonts, which picks a Gothic and a Mincho family from the Japanese families
 * the platform lists, and generic_family, which names a CSS generic family for a face. Each Choice
 * gives the listed families, the expected pair, and further names the installed check also
 * accepts.
 */
#include "qt/render/program_fonts.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace wulff {
namespace {

struct Choice {
  const char* name;
  QStringList japanese_families;  // as the platform lists them
  const char* gothic;
  const char* mincho;
  QStringList other_names = {};  // names of the same families the list does not show
};

TEST(ChooseProgramFonts, TakesThePreferredFamiliesWhateverOrderOrLanguageTheyAreListedIn) {
  // Expected for both choices when the list is empty, as the last case shows.
  const QString fallback = QStringLiteral("DejaVu Sans");
  // Where no suitable Mincho is listed the expected mincho is the chosen Gothic, and where only a
  // Mincho is listed it fills both.
  const Choice choices[] = {
      {"IPA Gothic beside Noto CJK: the faces with the Windows faces' line heights",
       {"Noto Serif CJK SC", "IPAGothic", "Noto Sans Mono CJK JP", "IPAPGothic",
        "Noto Serif CJK JP", "Noto Sans CJK KR", "Noto Sans CJK JP"},
       "IPAPGothic",
       "Noto Serif CJK JP"},
      {"listed under their Japanese names",
       {"IPA Pゴシック", "IPAゴシック", "Noto Sans CJK JP"},
       "IPAPGothic",
       "IPAPGothic",
       {"IPAPGothic", "IPAGothic"}},
      {"Noto CJK alone",
       {"Noto Sans CJK SC", "Noto Serif CJK JP", "Noto Sans CJK JP"},
       "Noto Sans CJK JP",
       "Noto Serif CJK JP"},
      {"IPA before IPAex",
       {"IPAexMincho", "IPAexGothic", "IPAMincho", "IPAGothic"},
       "IPAGothic",
       "IPAMincho"},
      {"VL Gothic, proportional before fixed-width",
       {"VL Gothic", "VL PGothic"},
       "VL PGothic",
       "VL PGothic"},
      {"other Japanese fonts: the first Gothic, the first Mincho",
       {"Zen Old Mincho", "Takao Mincho", "M+ 1p", "Aozora Serif", "Kosugi"},
       "Kosugi",
       "Takao Mincho"},
      {"serif faces only", {"Sawarabi Mincho"}, "Sawarabi Mincho", "Sawarabi Mincho"},
      {"no Japanese font", {}, "DejaVu Sans", "DejaVu Sans"},
  };
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.name);
    // Accepting other_names lets a family listed under its Japanese name be found under its Latin
    // one, as IPAPGothic is in the second case.
    const auto installed = [&c](const QString& family) {
      return c.japanese_families.contains(family) || c.other_names.contains(family);
    };
    const ProgramFonts fonts = choose_program_fonts(c.japanese_families, installed, fallback);
    EXPECT_EQ(fonts.gothic, QString::fromUtf8(c.gothic));
    EXPECT_EQ(fonts.mincho, QString::fromUtf8(c.mincho));
  }
}

// Only names containing Serif, Mincho or 明朝 are expected to map to serif; every other name, the
// fallback included, is expected to map to sans-serif.
TEST(GenericFamily, SerifOnlyForFacesNamedMinchoOrSerif) {
  EXPECT_EQ(generic_family("Noto Serif CJK JP"), "serif");
  EXPECT_EQ(generic_family("IPAexMincho"), "serif");
  EXPECT_EQ(generic_family("IPA明朝"), "serif");
  EXPECT_EQ(generic_family("Noto Sans CJK JP"), "sans-serif");
  EXPECT_EQ(generic_family("IPAPGothic"), "sans-serif");
  EXPECT_EQ(generic_family("DejaVu Sans"), "sans-serif");
}

}  // namespace
}  // namespace wulff
