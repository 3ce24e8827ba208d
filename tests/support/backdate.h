#pragma once

#include <chrono>
#include <filesystem>

namespace wulff {

// Sets a file's modification time back by the given time, as a file left that long ago shows it;
// a symlink's target is set back.
inline void backdate(const std::filesystem::path& path, std::chrono::seconds by) {
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - by);
}

}  // namespace wulff
