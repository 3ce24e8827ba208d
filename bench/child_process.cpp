#include "child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace wulff {
namespace {

struct ChildEntry {
  const char* flag = nullptr;
  ChildMain run = nullptr;
};

// Made on first use, so a registration from any file's static initialisation finds it.
ChildEntry& registered_child() {
  static ChildEntry entry;
  return entry;
}

}  // namespace

std::optional<ChildReport> run_this_program(const std::vector<std::string>& args) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  std::vector<std::string> arguments{"/proc/self/exe"};
  arguments.insert(arguments.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, arguments[0].c_str(), &actions, nullptr, argv.data(), environ);
  close(pipe_fds[1]);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    close(pipe_fds[0]);
    return std::nullopt;
  }
  std::string line;
  char c = 0;
  while (read(pipe_fds[0], &c, 1) == 1 && c != '\n') line += c;
  const auto said = std::chrono::steady_clock::now();
  close(pipe_fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (line.empty()) return std::nullopt;
  return ChildReport{std::chrono::duration<double>(said - start).count(), line};
}

void report_to_parent(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

bool register_child_main(const char* flag, ChildMain run) {
  registered_child() = {flag, run};
  return true;
}

ChildMain child_main_for(int argc, char** argv) {
  const ChildEntry& child = registered_child();
  if (child.run == nullptr || argc < 2 || std::strcmp(argv[1], child.flag) != 0) return nullptr;
  return child.run;
}

double process_status_mib(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kib = 0;
  while (status >> name) {
    if (name == key + ":") {
      status >> kib;
      break;
    }
    status.ignore(1 << 16, '\n');
  }
  return kib / 1024;
}

}  // namespace wulff
