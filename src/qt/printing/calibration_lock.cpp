#include "qt/printing/calibration_lock.h"

#include "core/printing/calibration_file.h"

namespace wulff {
namespace {

// A save holds the lock for milliseconds. A lock file that names its process is stale as soon as
// that process is gone; one whose process was killed before it wrote its name is taken as stale
// after this, within a save's wait. Qt keeps a living holder's lock file flock()ed, so that a slow
// save's lock is never removed from under it, however old.
constexpr std::chrono::milliseconds kStaleAfter{2000};

}  // namespace

CalibrationLock::CalibrationLock(const QDir& folder)
    : lock_(folder.absoluteFilePath(QString::fromLatin1(kCalibrationFileName) +
                                    QStringLiteral(".lock"))) {
  lock_.setStaleLockTime(kStaleAfter);
}

bool CalibrationLock::take(std::chrono::milliseconds wait) {
  return lock_.tryLock(wait) || lock_.error() != QLockFile::LockFailedError;
}

}  // namespace wulff
