#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wulff {

// What a child run of this same program said and how long it took to say it.
struct ChildReport {
  double seconds;    // from just before the child started until its first line was read
  std::string line;  // that line, without the line end
};

// Starts this program again with `args` and the same environment, reads the first line it
// writes to stdout, and waits for it to end. None when it could not start or wrote nothing.
std::optional<ChildReport> run_this_program(const std::vector<std::string>& args);

// Writes `line` and a line end to stdout at once, for the parent to read.
void report_to_parent(const std::string& line);

// The child run of a benchmark on the offscreen main: when the program is started with `flag` as
// its first argument, that main calls `run` with the arguments instead of running the benchmarks.
// Registered at static initialisation, as BENCHMARK registers; it returns true so that a
// constant can hold the call.
using ChildMain = int (*)(int argc, char** argv);
bool register_child_main(const char* flag, ChildMain run);

// The registered child run when the first argument is its flag, else null.
ChildMain child_main_for(int argc, char** argv);

// A memory figure of this process from /proc/self/status, in MiB: "VmHWM" is the peak resident
// memory, "RssAnon" and "RssFile" the anonymous and the file-backed part of it now.
double process_status_mib(const std::string& key);

}  // namespace wulff
