/*
 * Starts a program with posix_spawn, waits for it and measures the wall-clock time between.
 * Failing to start or wait for the child throws, while a child that runs and fails is told only by
 * its exit status, which the caller has to check. The temporary folder and the whole-file helpers
 * serve the files such runs read and leave behind.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace orvan::bench {
namespace {

// The pointers borrow the characters of both parameters, so these must outlive the result. The
// closing null marks the end of the list for posix_spawn.
std::vector<char*> ArgumentVector(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> values;
  values.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) values.push_back(const_cast<char*>(argument.c_str()));
  values.push_back(nullptr);
  return values;
}

// The child's output goes to a file and its errors to /dev/null, so its printing costs the same on
// every run, wherever the bench's own output goes.
class QuietOutput {
 public:
  explicit QuietOutput(const std::string& output) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions_, 2, "/dev/null", O_WRONLY, 0);
  }
  ~QuietOutput() { posix_spawn_file_actions_destroy(&actions_); }
  QuietOutput(const QuietOutput&) = delete;
  QuietOutput& operator=(const QuietOutput&) = delete;

  const posix_spawn_file_actions_t* Actions() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

}  // namespace

ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& output) {
  std::vector<char*> values = ArgumentVector(program, arguments);
  const QuietOutput quiet(output);
  // The clock starts before the spawn, so the time includes creating the process as well as
  // running it.
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), quiet.Actions(), nullptr, values.data(), environ) != 0)
    throw std::runtime_error("cannot start " + program);
  int status = 0;
  if (waitpid(child, &status, 0) != child) throw std::runtime_error("lost the child " + program);
  const auto end = std::chrono::steady_clock::now();
  ChildRun run;
  run.seconds = std::chrono::duration<double>(end - start).count();
  // WEXITSTATUS means something only after a normal exit; a child killed by a signal gives -1,
  // which no real exit status (0 to 255) can equal.
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvan-bench-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in place, so the path is kept only after the
  // call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The overload with an error code does not throw for a file it cannot remove, which in a
  // destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  // Small texts may still sit in the stream's buffer, so a failed write may show only at the
  // flush.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace orvan::bench
