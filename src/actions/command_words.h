#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "actions/command.h"
#include "model/records_fwd.h"

// The player's commands as a caller outside the game names them in words (orvan-cli act): each
// command's name, its arguments and what it does, and the reading of its words into a Command.
namespace orvan::actions {

// Words that do not make a command (too few, a city id that is not a number, a grade the menu
// lacks); the message says what was expected.
class CommandWordsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandForm {
  std::string name;       // "build"
  std::string arguments;  // "CITY PLOT NAME"
  std::string summary;
  // The command the words after the name make. Words that name a place in a list (a plot, an order
  // counted from 1, as the screens list them) are read against `state`; the caller holds the lock.
  std::function<Command(const OrvanGlobal& state, const std::vector<std::string>& words)> read;
};

// Every command that has words, by name.
const std::vector<CommandForm>& CommandForms();
const CommandForm* FindCommandForm(const std::string& name);

// A decimal whole number from first to last, both included; otherwise a CommandWordsError naming
// the word ("CITY must be a whole number from 0 to 99, not 'x'").
std::int64_t WholeNumberWord(const std::string& name, const std::string& text, std::int64_t first,
                             std::int64_t last);

}  // namespace orvan::actions
