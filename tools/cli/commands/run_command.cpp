// orvan-cli run: a save played on for a number of game hours, as fast as the machine allows.

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/headless_play.h"
#include "cli/progress.h"
#include "cli/ranking.h"
#include "cli/save_files.h"
#include "cli/shown_text.h"
#include "model/game_random.h"
#include "model/records.h"
#include "save/save_codec.h"

namespace orvan::cli {
namespace {

constexpr const char* kHelp =
    "Usage: orvan-cli run FILE --hours N --out OUT [--seed S] [--progress auto|always|never] [--log]\n"
    "                    [--news]\n"
    "Plays the save FILE on for N game hours, as fast as the machine allows, and writes the game as it\n"
    "then stands to OUT (replacing the file; OUT may be FILE itself). Every hour is the clock's own\n"
    "step: the cities, the computer players, the expeditions and battles, the event log. The run ends\n"
    "early when the player's country falls, and a save whose country has fallen already is refused,\n"
    "as the game's continue refuses it. Ends with the ranking of the countries (by cities, with\n"
    "the soldiers and gold in their cities).\n"
    "\n"
    "  --hours N         game hours to play, from 1; the game date cannot pass 9999/12/31 23:00\n"
    "  --out OUT         the save to write\n"
    "  --seed S          makes the run follow from S (0 to 2^64-1): the same save and seed give the\n"
    "                    same result; without it the seed is drawn at random and printed\n"
    "  --progress WHEN   a progress bar on stderr: auto (when the run takes more than a moment, the\n"
    "                    default), always or never\n"
    "  --log             prints the event log (conquests, failed attacks, wiped-out countries) and the\n"
    "                    player's battle reports as they happen\n"
    "  --news            prints, as they happen, what the game tells the player at once (\"news:\"\n"
    "                    lines: computer armies setting out against the player's cities, soldiers\n"
    "                    starved, the player's work finished) and where and between whom each of the\n"
    "                    player's battles was (\"battle:\" lines)\n";

// The last hour a save can hold: its date is written with a four-digit year.
const GameDate kLastDate = GameDate::Of(9999, 12, 31, 23);

// Days from 0001-01-01 (proleptic Gregorian calendar).
std::int64_t DayNumber(const GameDate& date) {
  std::int64_t days =
      365 * std::int64_t{date.year - 1} + (date.year - 1) / 4 - (date.year - 1) / 100 + (date.year - 1) / 400;
  for (int month = 1; month < date.month; ++month) days += GameDate::DaysInMonth(date.year, month);
  return days + date.day - 1;
}

std::int64_t HoursBetween(const GameDate& from, const GameDate& to) {
  return (DayNumber(to) - DayNumber(from)) * 24 + to.hour - from.hour;
}

// More than a save's calendar can hold from any date; CheckRoomFor then checks the save's own date.
constexpr std::int64_t kMostHours = 100'000'000;

std::int64_t Hours(const Arguments& arguments) {
  return WholeNumberOption("--hours", arguments.Required("--hours"), 1, kMostHours);
}

// A save's date has a four-digit year, so a run may not pass the last hour of the year 9999.
void CheckRoomFor(std::int64_t hours, const OrvanGlobal& state) {
  const std::int64_t room = HoursBetween(state.timeDate, kLastDate);
  if (hours <= room) return;
  throw UsageError("--hours " + std::to_string(hours) + " would take the game past " +
                   kLastDate.ToClockText() + "; from " + state.timeDate.ToClockText() + " it can run " +
                   std::to_string(std::max<std::int64_t>(room, 0)) + " hours at most");
}

int RunRun(const std::vector<std::string>& argumentList) {
  const Arguments arguments(argumentList,
                            {{"--hours", "--out", "--seed", "--progress"}, {"FILE"}, {"--log", "--news"}});
  const std::int64_t hours = Hours(arguments);
  const std::string out = arguments.Required("--out");
  const Progress::Mode mode =
      Progress::ParseMode("--progress", arguments.Value("--progress").value_or("auto"));
  const std::uint64_t seed = SeedOption(arguments);
  const std::string file = arguments.Positional("FILE");

  const StatePtr state = LoadSaveToContinue(file);
  CheckRoomFor(hours, *state);
  GameRandom::Seed(seed);
  // As the game does once it has loaded a save; the monthly saves are only counted, OUT is the result.
  OrvanGlobal::SetInstance(state);
  const std::string from = state->time;
  Progress progress("run", hours, "hours", mode);
  const std::int64_t played =
      PlayHours(*state, hours, {arguments.Flag("--log"), arguments.Flag("--news")}, progress, std::cout);
  WriteOutput(out, SaveCodec::ToSaveText(*state));
  OrvanGlobal::DropInstance();

  std::cout << "ran " << file << " for " << played << (played == 1 ? " hour" : " hours") << ": "
            << ShownText(from) << " to " << ShownText(state->time) << ", seed " << seed << ", written to "
            << out << "\n";
  if (played < hours) std::cout << "the player's country has fallen; the run stopped there\n";
  std::ostringstream ranking;
  WriteRanking(*state, ranking);
  std::cout << ShownText(ranking.str());
  return kExitOk;
}

[[maybe_unused]] const bool registered =
    RegisterCommand({"run", "play a save on for a number of game hours", kHelp, RunRun});

}  // namespace
}  // namespace orvan::cli
