#include "qt/dialogs/calibration_dialog.h"

#include <gtest/gtest.h>

namespace wulff {
namespace {

TEST(CalibrationDialogPlace, BesideTheWindowOrAtTheScreensRightEdge) {
  const QRect screen(0, 0, 1920, 1080);
  EXPECT_EQ(position_beside(QRect(100, 50, 700, 700), QSize(400, 300), screen), QPoint(800, 50));
  EXPECT_EQ(position_beside(QRect(1000, 900, 700, 700), QSize(400, 300), screen),
            QPoint(1520, 780));
}

}  // namespace
}  // namespace wulff
