// Preloaded into a test or the program it runs, brings about the faults of a file system:
// - write() fails with ENOSPC, as on a full disk, for every file under the folder named by
//   WULFF_FULL_FOLDER (once the number of bytes in WULFF_SPACE_LEFT, when set, are written there,
//   the write that reaches it cut short, as on a disk that fills during a write), and
//   fdatasync() fails so for every file under WULFF_LATE_FULL_FOLDER (a file system that finds the
//   disk full only when the data reach it);
// - fdatasync() of a file under WULFF_KILL_AT_SYNC_FOLDER kills the process, as a kill in the
//   middle of a save does;
// - with WULFF_NO_UNNAMED_FILES set, opening an unnamed file (O_TMPFILE) fails with EOPNOTSUPP,
//   as on FUSE or a network share, so QSaveFile writes to a named temporary file instead.
// Everything else goes through unchanged.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool is_in_folder(int fd, const char* variable) {
  const char* folder = std::getenv(variable);
  if (folder == nullptr || *folder == '\0') return false;
  char target[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = readlink(link.c_str(), target, sizeof target);
  if (length <= 0) return false;
  const std::string prefix = std::string(folder) + '/';
  return std::string_view(target, static_cast<std::size_t>(length)).starts_with(prefix);
}

bool opens_unnamed_file(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }

// How many of count bytes the full folder still takes: all of WULFF_SPACE_LEFT's bytes that no
// write has used since it was last set, none without it.
size_t bytes_taken(size_t count) {
  static std::string budget;
  static size_t used = 0;
  const char* left = std::getenv("WULFF_SPACE_LEFT");
  if (left == nullptr) return 0;
  if (budget != left) {
    budget = left;
    used = 0;
  }
  const size_t space = std::strtoull(left, nullptr, 10);
  const size_t taken = used < space ? std::min(count, space - used) : 0;
  used += taken;
  return taken;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static const auto real_write = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  if (is_in_folder(fd, "WULFF_FULL_FOLDER")) {
    if (const size_t taken = bytes_taken(count); taken > 0) return real_write(fd, buffer, taken);
    errno = ENOSPC;
    return -1;
  }
  return real_write(fd, buffer, count);
}

extern "C" int fdatasync(int fd) {
  using Sync = int (*)(int);
  static const auto real_fdatasync = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
  if (is_in_folder(fd, "WULFF_KILL_AT_SYNC_FOLDER")) std::raise(SIGKILL);
  if (is_in_folder(fd, "WULFF_LATE_FULL_FOLDER")) {
    errno = ENOSPC;
    return -1;
  }
  return real_fdatasync(fd);
}

// Qt opens its files through open64.
extern "C" int open64(const char* path, int flags, ...) {
  using Open = int (*)(const char*, int, ...);
  static const auto real_open64 = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open64"));
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || opens_unnamed_file(flags)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (opens_unnamed_file(flags) && std::getenv("WULFF_NO_UNNAMED_FILES") != nullptr) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return real_open64(path, flags, mode);
}
