#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvan::cli {

// Exit codes: 0 done, 1 a file could not be read, written or understood, 2 the command line is wrong.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadFile = 1;
inline constexpr int kExitUsage = 2;

// The command line is wrong; the message says how (the dispatcher adds where to find help).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be read, written or understood; the message names the file and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One command of orvan-cli. A command file registers itself, so adding a command touches no other
// file:
//   const bool registered = RegisterCommand({"name", "one-line summary", "full help", Run});
struct Command {
  std::string name;
  std::string summary;
  // Printed by --help: the usage line first, then what the command does and its options.
  std::string help;
  // Gets the arguments after the command's name; writes its results to stdout and returns the exit
  // code, or throws UsageError / FileError.
  std::function<int(const std::vector<std::string>& arguments)> run;
};

bool RegisterCommand(Command command);
// Every registered command, by name.
std::vector<const Command*> Commands();
const Command* FindCommand(const std::string& name);

}  // namespace orvan::cli
