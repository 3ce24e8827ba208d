// Preloaded into a test, makes write() fail with ENOSPC, as on a full disk, for every file
// under the folder named by WULFF_FULL_FOLDER, and fdatasync() fail so for every file under
// WULFF_LATE_FULL_FOLDER (a file system that finds the disk full only when the data reach it).
// Everything else goes through unchanged.

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static const auto real_write = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  if (is_in_folder(fd, "WULFF_FULL_FOLDER")) {
    errno = ENOSPC;
    return -1;
  }
  return real_write(fd, buffer, count);
}

extern "C" int fdatasync(int fd) {
  using Sync = int (*)(int);
  static const auto real_fdatasync = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
  if (is_in_folder(fd, "WULFF_LATE_FULL_FOLDER")) {
    errno = ENOSPC;
    return -1;
  }
  return real_fdatasync(fd);
}
