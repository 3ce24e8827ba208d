#include "support/golden_image.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <iostream>

namespace wulff {
namespace {

struct Difference {
  int pixels = 0;
  QRect bounds;
};

Difference difference(const QImage& actual, const QImage& golden) {
  Difference found;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) == golden.pixel(x, y)) continue;
      ++found.pixels;
      found.bounds |= QRect(x, y, 1, 1);
    }
  }
  return found;
}

// The golden image faded to light grey, with each pixel the actual image has otherwise in
// magenta, so that a change shows where it lies even when it is a single pixel.
QImage difference_image(const QImage& actual, const QImage& golden) {
  QImage image(actual.size(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb was = golden.pixel(x, y);
      const int faded = 255 - (255 - qGray(was)) / 4;
      image.setPixel(x, y,
                     actual.pixel(x, y) != was ? qRgb(255, 0, 255) : qRgb(faded, faded, faded));
    }
  }
  return image;
}

QString how_to_update(const QString& golden_path) {
  return QStringLiteral(
             "If the change of look is intended, run the test with %1=1 in its environment, "
             "which writes the image as drawn to %2; look at it and commit it.")
      .arg(QLatin1String(kUpdateGoldenVariable), golden_path);
}

}  // namespace

testing::AssertionResult matches_golden(const QImage& actual, const QString& name,
                                        const GoldenFolders& folders) {
  const QString golden_path = QDir(folders.golden).filePath(name);
  if (qEnvironmentVariable(kUpdateGoldenVariable) == QLatin1String("1")) {
    if (!actual.save(golden_path, "PNG")) {
      return testing::AssertionFailure() << "could not write " << golden_path.toStdString();
    }
    std::cout << "wrote " << golden_path.toStdString() << '\n';
    return testing::AssertionSuccess();
  }

  const QDir output(folders.output);
  output.mkpath(QStringLiteral("."));
  const QString base = QFileInfo(name).completeBaseName();
  const QString actual_path = output.filePath(base + QStringLiteral(".actual.png"));
  const QString difference_path = output.filePath(base + QStringLiteral(".difference.png"));
  // A run that passes leaves nothing of an earlier failure behind.
  QFile::remove(actual_path);
  QFile::remove(difference_path);

  const QImage golden = QImage(golden_path, "PNG").convertToFormat(QImage::Format_ARGB32);
  const QImage shown = actual.convertToFormat(QImage::Format_ARGB32);
  const bool same_size = golden.size() == shown.size();  // a missing golden image has none
  const Difference found = same_size ? difference(shown, golden) : Difference{};
  if (same_size && found.pixels == 0) return testing::AssertionSuccess();

  actual.save(actual_path, "PNG");
  testing::AssertionResult failure = testing::AssertionFailure();
  if (golden.isNull()) {
    failure << "no golden image " << golden_path.toStdString() << ".";
  } else if (!same_size) {
    failure << name.toStdString() << ": the image is " << shown.width() << " x " << shown.height()
            << " pixels, the golden image " << golden.width() << " x " << golden.height() << ".";
  } else {
    difference_image(shown, golden).save(difference_path, "PNG");
    const QRect& at = found.bounds;
    failure << name.toStdString() << ": " << found.pixels << " pixels differ, within x "
            << at.left() << ".." << at.right() << ", y " << at.top() << ".." << at.bottom()
            << ".\n  difference (magenta): " << difference_path.toStdString();
  }
  return failure << "\n  actual: " << actual_path.toStdString()
                 << "\n  golden: " << golden_path.toStdString() << "\n  "
                 << how_to_update(golden_path).toStdString();
}

}  // namespace wulff
