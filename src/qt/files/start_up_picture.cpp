#include "qt/files/start_up_picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace wulff {
namespace {

qint64 pixel_count(const QImage& image) { return qint64{image.width()} * image.height(); }

// Empty when the first image cannot be read.
StartUpPicture read_start_up_picture(const QString& path) {
  QImageReader reader(path);
  StartUpPicture picture{.shown = reader.read(), .printed = {}};
  if (picture.shown.isNull()) return {};
  picture.printed = picture.shown;
  for (int index = 1; reader.jumpToImage(index); ++index) {
    const QImage image = reader.read();
    if (pixel_count(image) > pixel_count(picture.printed)) picture.printed = image;
  }
  picture.printed.setDevicePixelRatio(qreal(picture.printed.width()) / picture.shown.width());
  return picture;
}

}  // namespace

// A picture that is not there is not handed to the image reader: failing to read it, the reader
// would load every image format plugin to name the formats it knows.
StartUpPicture start_up_picture(const QDir& folder) {
  const QString own = folder.filePath(QStringLiteral("モフル.ico"));
  if (QFileInfo::exists(own)) {
    StartUpPicture picture = read_start_up_picture(own);
    if (!picture.shown.isNull()) return picture;
  }
  return read_start_up_picture(QStringLiteral(":/wulffnet/モフル.ico"));
}

}  // namespace wulff
