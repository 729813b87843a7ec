// orvan-cli sim: a new world left to itself for years, then the ranking of its countries.

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/headless_play.h"
#include "cli/progress.h"
#include "cli/ranking.h"
#include "model/game_random.h"
#include "model/records.h"
#include "model/text_utils.h"
#include "save/security_util.h"

namespace orvan::cli {
namespace {

constexpr const char* kHelp =
    "Usage: orvan-cli sim --years N --difficulty 1|2|3 [--seed S] [--name NAME] [--log]\n"
    "                     [--progress auto|always|never]\n"
    "Starts a new world and plays it for N game years as fast as the machine allows, with nobody at\n"
    "the player's controls: the computer countries build, train, expand and fight. Prints the ranking\n"
    "of the countries at the end (by cities, with their soldiers and gold). If the player's country\n"
    "falls first, it stops there with the date and \"灭国\", and the hours it played.\n"
    "\n"
    "  --years N           game years to play, 1 to 1000\n"
    "  --difficulty 1|2|3  how fast the computer countries grow\n"
    "  --seed S            makes the world follow from S; without it the seed is drawn and printed\n"
    "  --name NAME         the player's country name (default 大汉国)\n"
    "  --log               prints the event log and the player's battle reports as they happen\n"
    "  --progress WHEN     a progress bar on stderr: auto (when the run takes more than a moment, the\n"
    "                      default), always or never\n";

// Upper bound for --years. It also bounds the length of a run: 1000 years are fewer than 1000 *
// 366 * 24 = 8,784,000 hours.
constexpr int kMaxYears = 1000;
const char* const kDefaultName = "大汉国";

// Trims first and tests for emptiness last, so a name of nothing but white space is refused like
// an empty one. The default stands in only when --name is absent.
std::string CountryName(const Arguments& arguments) {
  std::string name = TrimWhiteSpace(arguments.Value("--name").value_or(kDefaultName));
  if (!IsValidUtf8(name)) throw UsageError("--name is not UTF-8 text");
  if (name.empty()) throw UsageError("--name is empty");
  return name;
}

// Game hours from the first hour of `firstYear` to the first hour of `firstYear` + `years`.
std::int64_t HoursOfYears(int firstYear, int years) {
  std::int64_t hours = 0;
  // Counted year by year because a leap year is 24 hours longer, with the end year left out: 2
  // years from 2023 give (365 + 366) * 24 = 17,544.
  for (int year = firstYear; year < firstYear + years; ++year)
    hours += (GameDate::IsLeapYear(year) ? 366 : 365) * 24;
  return hours;
}

// The options are read and checked before the world is made, so a wrong one ends the command
// before any of its output.
int RunSim(const std::vector<std::string>& argumentList) {
  const Arguments arguments(argumentList,
                            {{"--years", "--difficulty", "--seed", "--name", "--progress"}, {}, {"--log"}});
  const int years =
      static_cast<int>(WholeNumberOption("--years", arguments.Required("--years"), 1, kMaxYears));
  const int difficulty =
      static_cast<int>(WholeNumberOption("--difficulty", arguments.Required("--difficulty"), 1, 3));
  const std::string name = CountryName(arguments);
  const Progress::Mode mode =
      Progress::ParseMode("--progress", arguments.Value("--progress").value_or("auto"));
  const bool log = arguments.Flag("--log");
  const std::uint64_t seed = SeedOption(arguments);

  // Seeded ahead of StartNewGame, so that whatever the setup draws from GameRandom follows the
  // seed, as the hours played later do.
  GameRandom::Seed(seed);
  auto state = std::make_shared<OrvanGlobal>();
  state->difficulty = difficulty;
  state->StartNewGame(name);
  // Installed before the first hour is played and dropped after the ranking is written; `state`
  // holds its own share of the object throughout.
  OrvanGlobal::SetInstance(state);
  std::cout << "sim: " << name << ", difficulty " << difficulty << ", seed " << seed << ", " << years
            << (years == 1 ? " year" : " years") << " from " << state->time << "\n";

  // A new game starts at the first hour of a year, so N years are a whole number of hours.
  const std::int64_t hours = HoursOfYears(state->timeDate.year, years);
  Progress progress("sim", hours, "hours", mode);
  // Only .events is set, so HourLog::news keeps its default of false and no news lines are
  // printed.
  const std::int64_t played = PlayHours(*state, hours, HourLog{.events = log}, progress, std::cout);
  // PlayHours returns less than it was asked for only when the player's country fell before the
  // last hour, so the count alone tells of an early end.
  if (played < hours) {
    std::cout << "ended " << state->time << ": " << name << "灭国\n";
    // A figure for "N years" of a world that stopped early would mislead without what it covered.
    std::cout << "played " << played << " of " << hours << " hours\n";
  }
  // Written after an early end too; it then shows the world as the last played hour left it.
  WriteRanking(*state, std::cout);
  OrvanGlobal::DropInstance();
  return kExitOk;
}

[[maybe_unused]] const bool registered =
    RegisterCommand({"sim", "play a new world for years with nobody at the controls", kHelp, RunSim});

}  // namespace
}  // namespace orvan::cli
