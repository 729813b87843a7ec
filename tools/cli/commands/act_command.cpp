// orvan-cli act: one player action on a save, as a screen of the game would make it.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/act/act_registry.h"
#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/save_files.h"
#include "cli/shown_text.h"
#include "model/game_random.h"
#include "model/orvan_global.h"
#include "save/save_codec.h"

namespace orvan::cli {
namespace {

constexpr const char* kHelp =
    "Usage: orvan-cli act FILE --out OUT [--seed S] ACTION ARGS...\n"
    "       orvan-cli act --list\n"
    "Makes one player action on the save FILE, exactly as the game's screens make it (the same checks,\n"
    "prices and texts), and writes the game to OUT (replacing the file; OUT may be FILE itself). Prints\n"
    "what the game would show (a toast's text), the gold it charged and the hours it set running.\n"
    "A refused action (\"铜钱不足\") prints the refusal on stderr, leaves OUT alone and exits 1; so\n"
    "does an action on a city of another country, one that would change nothing, and any action on\n"
    "a save whose country has fallen.\n"
    "The game clock does not move; 'orvan-cli run' plays on.\n"
    "\n"
    "  --out OUT   the save to write\n"
    "  --seed S    makes an action that draws at random (a recruited general, a gold bag) follow\n"
    "              from S (0 to 2^64-1)\n"
    "  --list      names every action with its arguments\n"
    "\n"
    "CITY is a city id (0 to 99), PLOT a plot of the city and ORDER an order of its queue, both\n"
    "counted from 1 as the screens list them. Everything after ACTION belongs to the action, so a\n"
    "count may be negative. Example: orvan-cli act a.save --out b.save build 88 1 金矿\n";

// A refused action exits as a file that could not be understood does: something to look at, not
// a wrong command line.
constexpr int kExitRefused = kExitBadFile;

bool IsOption(const std::string& argument) { return argument.size() > 1 && argument.front() == '-'; }
bool TakesValue(const std::string& option) { return option == "--out" || option == "--seed"; }

// The command line up to ACTION (the options and FILE), ACTION, and the action's own arguments.
struct ActLine {
  std::vector<std::string> head;
  std::string action;
  std::vector<std::string> actionArguments;
};

ActLine SplitAtAction(const std::vector<std::string>& arguments) {
  ActLine line;
  int positionals = 0;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!optionsEnded && IsOption(argument)) {
      line.head.push_back(argument);
      if (argument == "--") optionsEnded = true;
      if (TakesValue(argument) && i + 1 < arguments.size()) line.head.push_back(arguments[++i]);
      continue;
    }
    if (++positionals == 2) {
      line.action = argument;
      line.actionArguments.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
      return line;
    }
    line.head.push_back(argument);
  }
  return line;
}

// Summaries line up after the usages; a usage too long for that column has its summary on the
// next line, so one long usage does not push every summary off the screen.
int ListActions() {
  constexpr std::size_t kMostWidth = 36;
  std::size_t width = 0;
  for (const ActEntry* entry : ActEntries()) {
    const std::size_t usage = entry->name.size() + 1 + entry->arguments.size();
    if (usage <= kMostWidth) width = std::max(width, usage);
  }
  for (const ActEntry* entry : ActEntries()) {
    const std::string usage = entry->name + " " + entry->arguments;
    if (usage.size() > width) {
      std::cout << "  " << usage << "\n" << std::string(width + 4, ' ') << entry->summary << "\n";
    } else {
      std::cout << "  " << usage << std::string(width - usage.size() + 2, ' ') << entry->summary << "\n";
    }
  }
  return kExitOk;
}

void PrintDone(const actions::Outcome& outcome, const std::string& out) {
  if (!outcome.text.empty()) std::cout << ShownText(outcome.text) << "\n";
  if (outcome.price != 0) std::cout << "price " << outcome.price << " gold\n";
  if (outcome.hours != 0) std::cout << "time " << outcome.hours << " hours\n";
  std::cout << "written to " << out << "\n";
}

int RunAct(const std::vector<std::string>& argumentList) {
  const ActLine line = SplitAtAction(argumentList);
  if (std::find(line.head.begin(), line.head.end(), "--list") != line.head.end()) {
    if (argumentList.size() != 1) throw UsageError("--list takes nothing else");
    return ListActions();
  }
  const Arguments arguments(line.head, {{"--out", "--seed"}, {"FILE"}});
  const std::string out = arguments.Required("--out");
  if (line.action.empty()) throw UsageError("missing ACTION (see 'orvan-cli act --list')");
  const ActEntry* entry = FindAct(line.action);
  if (entry == nullptr) throw UsageError("unknown action '" + line.action + "' (see 'orvan-cli act --list')");
  GameRandom::Seed(SeedOption(arguments));

  const StatePtr state = LoadSaveToContinue(arguments.Positional("FILE"));
  OrvanGlobal::SetInstance(state);
  const actions::Outcome outcome = entry->run(*state, line.actionArguments);
  if (!outcome.done) {
    OrvanGlobal::DropInstance();
    std::cerr << "orvan-cli act " << entry->name << ": "
              << (outcome.text.empty() ? "refused" : ShownText(outcome.text)) << "\n";
    return kExitRefused;
  }
  WriteOutput(out, SaveCodec::ToSaveText(*state));
  OrvanGlobal::DropInstance();
  PrintDone(outcome, out);
  return kExitOk;
}

[[maybe_unused]] const bool registered =
    RegisterCommand({"act", "make one player action on a save", kHelp, RunAct});

}  // namespace
}  // namespace orvan::cli
