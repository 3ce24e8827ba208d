#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

// Images held to PNGs kept in the source tree, pixel for pixel.
namespace wulff {

struct GoldenFolders {
  QString golden;  // the kept PNGs, in the source tree
  QString output;  // where a mismatch leaves its images, in the build tree
};

// The environment variable that, set to 1, makes matches_golden write the image it is given as
// the golden PNG instead of comparing with it: for a deliberate change of the look, never on its
// own.
inline constexpr char kUpdateGoldenVariable[] = "WULFFNET_UPDATE_GOLDEN";

// Whether `actual` equals the golden PNG `name` in size and in every pixel. On a mismatch the
// actual image and an image of the differing pixels go to the output folder, and the failure
// names them.
testing::AssertionResult matches_golden(const QImage& actual, const QString& name,
                                        const GoldenFolders& folders);

}  // namespace wulff
