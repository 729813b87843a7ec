// orvan-cli odds: the odds of an attack as the expedition setup's go question gives them, from the
// target's scouting report in a save.

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "actions/scout_actions.h"
#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/save_files.h"
#include "model/city_model.h"
#include "model/general_model.h"
#include "model/orvan_global.h"
#include "model/soldier_model.h"
#include "war/battle_odds.h"

namespace orvan::cli {
namespace {

constexpr const char* kHelp =
    "Usage: orvan-cli odds FILE FROM TARGET [STACK=COUNT ...] [--general NAME|all ...] [--seed S]\n"
    "Prints the odds of sending an army of the city FROM against TARGET, as the go question of the\n"
    "expedition setup gives them from the scouting report of TARGET kept in the save FILE: the line the\n"
    "question shows, then the battles fought on copies of the two armies, the share won with its 95%\n"
    "interval, and the soldiers the attacker loses on average (every one of them in a lost battle).\n"
    "Without a report it prints \"未侦察，胜负难料\". The save is not changed.\n"
    "\n"
    "  STACK=COUNT    COUNT soldiers of FROM's stack STACK (一级步兵=150); without any, every stack whole\n"
    "  --general NAME a general of FROM marches with them; 'all' for every one\n"
    "  --seed S       the estimate's own random source starts from S (by default the game's)\n";

// The command line as ReadLine leaves it. Empty stacks mean every stack of the city whole, while
// empty generals mean that none marches.
struct OddsLine {
  std::string file;
  int from = 0;
  int target = 0;
  std::vector<std::pair<std::string, std::int64_t>> stacks;
  std::vector<std::string> generals;
  std::uint64_t seed = war::kOddsSeed;
};

// Splits at the last '=', so a stack name may itself contain one: "一级步兵=150" gives the name 一级步兵
// and the count 150. A word with nothing before or after that '=' is refused.
std::pair<std::string, std::int64_t> StackArgument(const std::string& word) {
  const std::size_t at = word.rfind('=');
  if (at == std::string::npos || at == 0 || at + 1 == word.size())
    throw UsageError("expected STACK=COUNT, not '" + word + "'");
  const std::string name = word.substr(0, at);
  // The stack's name stands in for the option name in the error text, and a count of 0 is refused
  // because the range starts at 1.
  return {name, WholeNumberOption(name, word.substr(at + 1), 1, std::numeric_limits<std::int64_t>::max())};
}

// Reads the words itself because Arguments would refuse a second --general and any positional
// beyond a fixed number. The first three words that are not options are FILE, FROM and TARGET, and
// later ones are stacks; options may stand anywhere between them. Only the form with a separate
// value is known here, so "--seed=5" ends as an unknown option.
OddsLine ReadLine(const std::vector<std::string>& arguments) {
  OddsLine line;
  std::vector<std::string> positionals;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--general" || word == "--seed") {
      if (i + 1 == arguments.size()) throw UsageError(word + " needs a value");
      const std::string& value = arguments[++i];
      if (word == "--general") {
        line.generals.push_back(value);
      } else {
        // A later --seed replaces an earlier one, while each --general adds to the list.
        line.seed = UnsignedOption("--seed", value);
      }
    } else if (word.size() > 1 && word.front() == '-') {
      throw UsageError("unknown option '" + word + "'");
    } else if (positionals.size() < 3) {
      positionals.push_back(word);
    } else {
      line.stacks.push_back(StackArgument(word));
    }
  }
  // Tested before the positions are indexed below, which need all three words.
  if (positionals.size() < 3) throw UsageError("odds takes FILE FROM TARGET");
  line.file = positionals[0];
  line.from = static_cast<int>(WholeNumberOption("FROM", positionals[1], 0, kCityCount - 1));
  line.target = static_cast<int>(WholeNumberOption("TARGET", positionals[2], 0, kCityCount - 1));
  return line;
}

// The army as the setup would pick it: copies, so the save is left as it was.
SoldierMap PickStacks(const CityModel& city, const OddsLine& line) {
  SoldierMap army;
  if (line.stacks.empty()) {
    return city.soldierMap;
  }
  for (const auto& [name, count] : line.stacks) {
    const SoldierModel* stack = city.soldierMap.Find(name);
    if (stack == nullptr) throw UsageError("city " + std::to_string(city.id) + " has no stack " + name);
    // Asking for 150 of a stack of 100 is refused, not cut down to 100.
    if (stack->count < count) throw UsageError(name + ": 不能大于当前数量");
    // The copy keeps everything else the stack holds; only its count changes.
    SoldierModel picked = *stack;
    picked.count = count;
    army.Set(name, std::move(picked));
  }
  return army;
}

// Copies the chosen generals in the order of the words. "all" takes the city's whole list and is
// accepted even when that list is empty, while a name takes the first general who bears it and
// must match one.
GeneralList PickGenerals(const CityModel& city, const OddsLine& line) {
  GeneralList generals;
  for (const std::string& name : line.generals) {
    bool found = false;
    for (const GeneralModel& general : city.generalList) {
      if (name != "all" && general.name != name) continue;
      generals.push_back(general);
      found = true;
      if (name != "all") break;
    }
    if (!found && name != "all")
      throw UsageError("city " + std::to_string(city.id) + " has no general " + name);
  }
  return generals;
}

// Takes a share from 0 to 1 and keeps one decimal: 0.625 becomes "62.5%".
std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", share * 100);
  return text;
}

// Both picks are made before the plan is looked at, so a stack or general the city lacks is a
// usage error even when TARGET has no report. The battles are fought only once the plan says that
// TARGET was scouted.
int RunOdds(const std::vector<std::string>& arguments) {
  const OddsLine line = ReadLine(arguments);
  const StatePtr state = LoadSave(line.file);
  // A reference into the loaded game, valid while state holds it.
  const CityModel& from = state->City(line.from);
  const actions::OddsPlan plan =
      actions::PlanOdds(*state, line.target, PickStacks(from, line), PickGenerals(from, line));
  if (!plan.scouted) {
    std::cout << actions::kUnscoutedLine << "\n";
    // A missing report counts as an answer, so the exit code is still 0.
    return kExitOk;
  }
  // The seed goes straight to the estimate; GameRandom is not seeded here.
  const war::Odds odds = war::EstimateOdds(plan.attacker, plan.defender, line.seed);
  // The expected losses are an average and may be fractional, so llround prints the nearest whole
  // number: 12.4 shows as 12 and 12.5 as 13.
  std::cout << actions::OddsLine(plan, odds) << "\n"
            << "battles " << odds.battles << ", won " << odds.wins << ": " << Percent(odds.winChance)
            << " (95%: " << Percent(odds.low) << " to " << Percent(odds.high) << ", ±"
            << Percent(odds.Margin()) << ")\n"
            << "soldiers " << plan.attacker.Soldiers() << " against " << plan.defender.Soldiers()
            << ", expected losses " << std::llround(odds.expectedLosses) << "\n";
  return kExitOk;
}

// The registration happens as this constant is initialised, so RunOdds needs no other mention.
[[maybe_unused]] const bool registered =
    RegisterCommand({"odds", "the odds of an attack from a scouting report", kHelp, RunOdds});

}  // namespace
}  // namespace orvan::cli
