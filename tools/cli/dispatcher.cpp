/*
 * Turns the process's arguments into the run of one command and its outcome into an exit code.
 * Commands enter a shared map through RegisterCommand, which has to happen before Main searches
 * it. Main takes the first argument as the command's name and hands the rest to RunCommand, which
 * either prints the command's help or calls its function and maps what that throws to a message
 * and a code.
 */
#include "cli/dispatcher.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"

namespace orvan::cli {
namespace {

constexpr const char* kProgram = "orvan-cli";

// A static inside the function is built on first use, so registrations made by static initialisers
// in other files find a ready map, whatever order those files are initialised in.
std::map<std::string, Command>& Registry() {
  static std::map<std::string, Command> registry;
  return registry;
}

bool IsHelp(const std::string& argument) { return argument == "--help" || argument == "-h"; }

// Words after "--" are plain arguments: `show -- --help` does not ask for help. Without a "--" the
// whole list is searched.
bool AsksForHelp(const std::vector<std::string>& arguments) {
  const auto end = std::find(arguments.begin(), arguments.end(), "--");
  return std::any_of(arguments.begin(), end, IsHelp);
}

void PrintOverview(std::ostream& out) {
  out << "Usage: " << kProgram << " COMMAND [OPTIONS]\n"
      << "The game's core without its window: make, inspect and convert saves.\n\nCommands:\n";
  // The first pass finds the longest name, the second pads to it. If "show" were the longest,
  // "sim" would get 4 - 3 + 2 = 3 spaces and "show" 2, which lines up the summaries.
  std::size_t width = 0;
  for (const Command* command : Commands()) width = std::max(width, command->name.size());
  for (const Command* command : Commands()) {
    out << "  " << command->name << std::string(width - command->name.size() + 2, ' ') << command->summary
        << "\n";
  }
  out << "\n'" << kProgram << " COMMAND --help' tells more about a command.\n";
}

int Fail(const std::string& where, const std::string& message, int code) {
  std::cerr << where << ": " << message << "\n";
  return code;
}

int RunCommand(const Command& command, const std::vector<std::string>& arguments) {
  const std::string where = std::string(kProgram) + " " + command.name;
  // Checked before the command parses anything, so help works even when required options are
  // absent.
  if (AsksForHelp(arguments)) {
    std::cout << command.help;
    return kExitOk;
  }
  // The first matching handler wins, so the specific errors must stand before std::exception.
  // Whatever is left over shares the exit code of a bad file but is worded as unexpected.
  try {
    return command.run(arguments);
  } catch (const UsageError& error) {
    return Fail(where, std::string(error.what()) + " (see '" + where + " --help')", kExitUsage);
  } catch (const FileError& error) {
    return Fail(where, error.what(), kExitBadFile);
  } catch (const std::exception& error) {
    return Fail(where, std::string("unexpected failure: ") + error.what(), kExitBadFile);
  }
}

}  // namespace

bool RegisterCommand(Command command) {
  // The key is copied out first because `command` is moved from below. A name already taken keeps
  // its first command, and the result is false.
  const std::string name = command.name;
  return Registry().emplace(name, std::move(command)).second;
}

// Sorted by name, as the map is. The pointers stay valid when more commands are added, because map
// nodes do not move.
std::vector<const Command*> Commands() {
  std::vector<const Command*> commands;
  for (const auto& [name, command] : Registry()) commands.push_back(&command);
  return commands;
}

const Command* FindCommand(const std::string& name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second;
}

int Main(int argc, char** argv) {
  // The min skips the program name but also copes with an argc of 0, where the range is simply
  // empty.
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  if (arguments.empty()) return Fail(kProgram, "missing command (see 'orvan-cli --help')", kExitUsage);
  if (IsHelp(arguments.front())) {
    PrintOverview(std::cout);
    return kExitOk;
  }
  const Command* command = FindCommand(arguments.front());
  if (command == nullptr) {
    return Fail(kProgram, "unknown command '" + arguments.front() + "' (see 'orvan-cli --help')", kExitUsage);
  }
  return RunCommand(*command, std::vector<std::string>(arguments.begin() + 1, arguments.end()));
}

}  // namespace orvan::cli
