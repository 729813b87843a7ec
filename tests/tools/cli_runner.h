#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace orvan::test {

struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  // User and system time the program took.
  double cpuSeconds = 0;
};

inline std::string ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the real orvan-cli with `arguments` in `folder` (no shell in between), stdin from `input`
// when given, and collects its exit code and both output streams.
// Runs the program with its standard input read from `inFile` (a device such as /dev/zero too).
inline CliRun RunCliReading(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                            const std::filesystem::path& inFile) {
  const std::filesystem::path outFile = folder / ".cli-stdout";
  const std::filesystem::path errFile = folder / ".cli-stderr";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  std::vector<std::string> argv{ORVAN_CLI};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (std::string& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  CliRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, ORVAN_CLI, &actions, nullptr, pointers.data(), environ) == 0) {
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadFileText(outFile);
  run.err = ReadFileText(errFile);
  for (const auto& scratch : {outFile, errFile}) std::filesystem::remove(scratch);
  return run;
}

inline CliRun RunCli(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                     const std::string& input = {}) {
  const std::filesystem::path inFile = folder / ".cli-stdin";
  std::ofstream(inFile, std::ios::binary) << input;
  CliRun run = RunCliReading(folder, arguments, inFile);
  std::filesystem::remove(inFile);
  return run;
}

}  // namespace orvan::test
