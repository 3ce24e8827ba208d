#pragma once

#include <filesystem>

namespace wulff {

// Write-protects a folder for this thread while it lives, as a user's folder without write
// permission is: its mode loses the write bits, and when running as root (as CI does), which
// passes over permissions, the thread also lowers CAP_DAC_OVERRIDE from its effective
// capabilities. Both are undone when it goes.
class WriteProtectedFolder {
 public:
  explicit WriteProtectedFolder(std::filesystem::path folder);
  ~WriteProtectedFolder();
  WriteProtectedFolder(const WriteProtectedFolder&) = delete;
  WriteProtectedFolder& operator=(const WriteProtectedFolder&) = delete;

  // Whether the system now refuses a new file in the folder; a test fails, never skips, when it
  // does not.
  bool refuses_new_files() const;

 private:
  std::filesystem::path folder_;
  bool capability_lowered_ = false;
};

}  // namespace wulff
