// orvan-cli act: one player action on a save, as a screen of the game would make it.

#include <algorithm>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "actions/command.h"
#include "actions/command_words.h"
#include "actions/scout_actions.h"
#include "cli/act/map_flows.h"
#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/save_files.h"
#include "cli/shown_text.h"
#include "model/city_model.h"
#include "model/game_random.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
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

// Has to agree with the test Arguments applies, because `head` is parsed a second time there.
bool IsOption(const std::string& argument) { return argument.size() > 1 && argument.front() == '-'; }
// Lists the options whose value is the next word; "--out=b.save" does not match and so takes no
// further word. A new value option of this command belongs here as well as in RunAct's rules, or
// its value would be counted as FILE or ACTION.
bool TakesValue(const std::string& option) { return option == "--out" || option == "--seed"; }

// The command line up to ACTION (the options and FILE), ACTION, and the action's own arguments.
struct ActLine {
  // Keeps the words in their order, "--" included, so Arguments can parse them as a command line
  // of its own.
  std::vector<std::string> head;
  // Stays empty when the line ends before a second positional word.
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
      // An option at the very end is left without its value, and Arguments reports that.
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

// What `act` names: every command of the game that has words, and the two map-side flows of
// several steps composed here.
struct ActUsage {
  std::string name;
  std::string arguments;
  std::string summary;
};

using Flow = actions::Outcome (*)(OrvanGlobal& state, const std::vector<std::string>& words);

struct FlowAct {
  ActUsage usage;
  Flow run;
};

const std::vector<FlowAct>& FlowActs() {
  static const std::vector<FlowAct> flows = {
      {{"send", "FROM TARGET [soldiers NAME=N|all ...] [goods NAME=N ...] [generals NAME|all ...] [gold N]",
        "sends an expedition from one of the player's cities, as the expedition setup does"},
       Send},
      {{"transport", "TARGET [gold SRC=N|SRC=all|all ...] [food SRC=N|SRC=all|all ...]",
        "sends gold and food from the player's other cities to TARGET, as the transport screen does"},
       Transport},
  };
  return flows;
}

const FlowAct* FindFlow(const std::string& name) {
  for (const FlowAct& flow : FlowActs()) {
    if (flow.usage.name == name) return &flow;
  }
  return nullptr;
}

std::vector<ActUsage> ActUsages() {
  std::vector<ActUsage> usages;
  for (const actions::CommandForm& form : actions::CommandForms())
    usages.push_back({form.name, form.arguments, form.summary});
  for (const FlowAct& flow : FlowActs()) usages.push_back(flow.usage);
  std::sort(usages.begin(), usages.end(),
            [](const ActUsage& a, const ActUsage& b) { return a.name < b.name; });
  return usages;
}

// Summaries line up after the usages; a usage too long for that column has its summary on the
// next line, so one long usage does not push every summary off the screen.
int ListActions() {
  constexpr std::size_t kMostWidth = 36;
  const std::vector<ActUsage> usages = ActUsages();
  std::size_t width = 0;
  for (const ActUsage& entry : usages) {
    const std::size_t usage = entry.name.size() + 1 + entry.arguments.size();
    if (usage <= kMostWidth) width = std::max(width, usage);
  }
  for (const ActUsage& entry : usages) {
    const std::string usage = entry.name + " " + entry.arguments;
    if (usage.size() > width) {
      std::cout << "  " << usage << "\n" << std::string(width + 4, ' ') << entry.summary << "\n";
    } else {
      std::cout << "  " << usage << std::string(width - usage.size() + 2, ' ') << entry.summary << "\n";
    }
  }
  return kExitOk;
}

// The scout report as lines: the city, owner, level and date, every stack, then the generals.
std::string ReportText(const actions::ScoutReportView& view) {
  std::string text = view.cityName + " " + view.ownerName + " " + view.level + " " + view.dateLine + "\n" +
                     view.soldierTotal;
  for (const actions::ScoutStackRow& row : view.stacks) {
    text += "\n" + row.name + " " + row.count + " " + row.strength;
  }
  text += "\n" + view.generalCount + " " + view.generalBonus;
  for (const actions::ScoutGeneralRow& row : view.topGenerals) text += "\n" + row.name + " " + row.buff;
  return text;
}

// Where `act` says more than the screen's toast: the general a recruitment brought, the report a
// scouting made.
actions::Outcome Described(const OrvanGlobal& state, const actions::Command& command,
                           actions::Outcome outcome) {
  if (!outcome.done) return outcome;
  if (const auto* recruit = std::get_if<actions::Recruit>(&command)) {
    outcome.text = "recruited " + state.City(recruit->city).generalList.back().name;
  } else if (const auto* scout = std::get_if<actions::Scout>(&command)) {
    outcome.text = ReportText(*actions::ViewScoutReport(state, scout->target));
  }
  return outcome;
}

// The command the words make, read as the save stands.
actions::Command ReadCommand(const actions::CommandForm& form, const OrvanGlobal& state,
                             const std::vector<std::string>& words) {
  // The game's clock does not run here; the lock is the one every reader of the records holds.
  GameStateLock lock;
  try {
    return form.read(state, words);
  } catch (const actions::CommandWordsError& error) {
    throw UsageError(error.what());
  }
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
  const actions::CommandForm* form = actions::FindCommandForm(line.action);
  const FlowAct* flow = form == nullptr ? FindFlow(line.action) : nullptr;
  if (form == nullptr && flow == nullptr)
    throw UsageError("unknown action '" + line.action + "' (see 'orvan-cli act --list')");
  GameRandom::Seed(SeedOption(arguments));

  const StatePtr state = LoadSaveToContinue(arguments.Positional("FILE"));
  OrvanGlobal::SetInstance(state);
  actions::Outcome outcome;
  if (form != nullptr) {
    const actions::Command command = ReadCommand(*form, *state, line.actionArguments);
    outcome = Described(*state, command, actions::ApplyCommand(*state, command));
  } else {
    outcome = flow->run(*state, line.actionArguments);
  }
  if (!outcome.done) {
    OrvanGlobal::DropInstance();
    std::cerr << "orvan-cli act " << line.action << ": "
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
