#include "qt/files/start_up_picture.h"

#include <QFileInfo>

namespace wulff {

// A picture that is not there is not handed to the image reader: failing to read it, the reader
// would load every image format plugin to name the formats it knows.
QImage start_up_picture(const QDir& folder) {
  const QString own = folder.filePath(QStringLiteral("モフル.ico"));
  QImage picture;
  if (QFileInfo::exists(own)) picture.load(own);
  if (picture.isNull()) picture.load(QStringLiteral(":/wulffnet/モフル.ico"));
  return picture;
}

}  // namespace wulff
