#pragma once

#include <QFile>
#include <QString>
#include <functional>

namespace wulff {

// Whether a file, opened to read at its start, holds what the save writes.
using HoldsOurContents = std::function<bool(QFile& file)>;

// Removes the temporary files that saves of target killed midway left beside it. QSaveFile names
// its temporary file after the target with a dot and six random letters; Qt 6.4 links its unnamed
// file there just before the rename, or writes there from the start where the file system has no
// unnamed files, so a kill at that moment leaves it behind. Only a regular file under such a name
// (unless it looks named by a person), no symlink, of at most max_size bytes, whose contents pass
// the check, goes: anything else that happens to match the name belongs to someone else. Nor does a
// file written within the last minute: it may be the live temporary file of another process saving
// target at this moment, lock or no lock, and a living save writes to it as it goes.
void remove_own_leftovers(const QString& target, qint64 max_size,
                          const HoldsOurContents& holds_our_contents);

}  // namespace wulff
