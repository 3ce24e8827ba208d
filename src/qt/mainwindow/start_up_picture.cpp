#include "mainwindow/start_up_picture.h"

namespace wulff {

QImage start_up_picture(const QDir& folder) {
  QImage picture(folder.filePath(QStringLiteral("モフル.ico")));
  if (picture.isNull()) picture.load(QStringLiteral(":/wulffnet/モフル.ico"));
  return picture;
}

}  // namespace wulff
