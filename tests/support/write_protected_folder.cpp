#include "support/write_protected_folder.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

namespace wulff {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kWriteBits =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// Raises or lowers CAP_DAC_OVERRIDE in the calling thread's effective set; it stays permitted, so
// it can be raised again. False when the thread cannot change it.
bool set_dac_override(bool effective) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  const unsigned bit = 1u << (CAP_DAC_OVERRIDE % 32);
  auto& set = data[CAP_DAC_OVERRIDE / 32];
  if (effective && !(set.permitted & bit)) return false;
  set.effective = effective ? (set.effective | bit) : (set.effective & ~bit);
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

WriteProtectedFolder::WriteProtectedFolder(fs::path folder) : folder_(std::move(folder)) {
  fs::permissions(folder_, kWriteBits, fs::perm_options::remove);
  if (geteuid() == 0) capability_lowered_ = set_dac_override(false);
}

WriteProtectedFolder::~WriteProtectedFolder() {
  if (capability_lowered_) set_dac_override(true);
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
}

bool WriteProtectedFolder::refuses_new_files() const {
  const fs::path probe = folder_ / "write-probe";
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return true;
  close(fd);
  fs::remove(probe);
  return false;
}

}  // namespace wulff
