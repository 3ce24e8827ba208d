#include "qt/stereogram/pick_readout.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

namespace wulff {
namespace {

// A barred digit: the digit, then U+0305 COMBINING OVERLINE.
QString barred(char digit) { return QString(QChar::fromLatin1(digit)) + QChar(0x0305); }

TEST(PickReadout, NamesAPoleForTheEyeAndTheEar) {
  struct Case {
    std::string name;
    Pole pole;
    LabelIndices indices;
    QString plain;
    QString spoken;
  };
  const std::vector<Case> cases{
      {"a plane with two bars",
       {PoleKind::kPlane, -1, -1, 2},
       LabelIndices::kThree,
       QStringLiteral("面 (") + barred('1') + barred('1') + QStringLiteral("2)"),
       QStringLiteral("面 1バー 1バー 2")},
      // [1-10] on hexagonal axes: U = (2u − v)/3 = 1, V = (2v − u)/3 = −1, T = 0, W = 0.
      {"a hexagonal direction in four indices",
       {PoleKind::kDirection, 1, -1, 0},
       LabelIndices::kFour,
       QStringLiteral("方向 [1") + barred('1') + QStringLiteral("00]"),
       QStringLiteral("方向 1 1バー 0 0")},
      {"two-digit indices are spaced",
       {PoleKind::kPlane, 10, -1, 0},
       LabelIndices::kThree,
       QStringLiteral("面 (10 ") + barred('1') + QStringLiteral(" 0)"),
       QStringLiteral("面 10 1バー 0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PickReadout readout = pole_readout(c.pole, c.indices);
    EXPECT_EQ(readout.plain, c.plain);
    EXPECT_EQ(readout.spoken, c.spoken);
    EXPECT_TRUE(readout.rich.contains(QStringLiteral("text-decoration: overline")));
  }
}

TEST(PickReadout, GivesTheAngleFromTheCentreAndToTheEarlierPick) {
  const PictureView cube_view;  // a cube of edge 1
  const PicturePick first{
      .pole = Pole{PoleKind::kPlane, 1, 0, 0}, .x = 100, .y = 0, .view = cube_view};
  const PicturePick second{
      .pole = Pole{PoleKind::kPlane, 0, 1, 0}, .x = 0, .y = 100, .view = cube_view};
  const PickReadout alone = pick_readout(first, std::nullopt, LabelIndices::kThree);
  EXPECT_EQ(alone.plain, QStringLiteral("面 (100)　中心から 90.00°"));
  const PickReadout both = pick_readout(second, first, LabelIndices::kThree);
  EXPECT_EQ(both.plain,
            QStringLiteral("面 (010)　中心から 90.00°、前の 面 (100) とのなす角 90.00°"));
  EXPECT_EQ(both.spoken,
            QStringLiteral("面 0 1 0、中心から 90.00 度。前の 面 1 0 0 とのなす角 90.00 度"));
}

}  // namespace
}  // namespace wulff
