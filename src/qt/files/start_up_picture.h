#pragma once

#include <QDir>
#include <QImage>

namespace wulff {

// The start-up picture モフル.ico from the folder; the copy built into the program stands in when
// the folder has none or it cannot be read.
QImage start_up_picture(const QDir& folder);

}  // namespace wulff
