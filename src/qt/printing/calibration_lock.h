#pragma once

#include <QDir>
#include <QLockFile>
#include <chrono>

namespace wulff {

// The lock a process holds on prcal.dat and prset.dat in a folder while it saves the pair or reads
// it, so that no other process's save comes between the two files. Released when destroyed.
class CalibrationLock {
 public:
  explicit CalibrationLock(const QDir& folder);

  // Waits up to wait while another process holds the lock; false when it still does. A folder in
  // which no lock file can be made (write-protected, full) is taken as free: a save there fails on
  // its own files, with the system's reason.
  bool take(std::chrono::milliseconds wait);

 private:
  QLockFile lock_;
};

}  // namespace wulff
