#pragma once

#include <QDir>
#include <QImage>

namespace wulff {

// The start-up picture モフル.ico, which may hold the same picture at several sizes.
struct StartUpPicture {
  QImage shown;  // the file's first image: the window shows it pixel for pixel
  // The file's largest image, for paper: its device pixel ratio makes it as large as the first
  // image, so the page keeps the picture's size while the printer gets all the pixels there are.
  QImage printed;
};

// The start-up picture from the folder; the copy built into the program stands in when the folder
// has none or it cannot be read.
StartUpPicture start_up_picture(const QDir& folder);

}  // namespace wulff
