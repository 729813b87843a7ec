// orvan-cli timeline: the war room of a save as CSV.

#include <iostream>
#include <string>

#include "actions/war_room.h"
#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/save_files.h"
#include "model/orvan_global.h"

namespace orvan::cli {
namespace {

constexpr const char* kHelp =
    "Usage: orvan-cli timeline FILE\n"
    "Prints the war room of the save FILE as CSV, the rows the game's \"军情\" screen shows: every\n"
    "expedition of the player's (\"战争\" or \"运输\", as the expedition list tells them) and every\n"
    "computer army marching on one of the player's cities (\"来犯\"), soonest arrival first. Columns:\n"
    "kind, country, from, to (city names), soldiers, generals, gold, arrival (the game date of the\n"
    "arrival, yyyy/MM/dd HH:mm) and hours_left. Fields holding a comma, a double quote or a line\n"
    "break are quoted, with their double quotes doubled.\n";

// Quotes a field only when it holds one of the four characters that would break a CSV row; other
// text passes unchanged. For example a,b becomes "a,b" and a"b becomes "a""b".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

int RunTimeline(const std::vector<std::string>& argumentList) {
  const Arguments arguments(argumentList, {{}, {"FILE"}});
  // LoadSave leaves out the fallen-country check of LoadSaveToContinue, so this command does not
  // itself refuse such a save.
  const StatePtr state = LoadSave(arguments.Positional("FILE"));
  // Written even when there are no rows, so the output still names its columns. The order must
  // match the fields written in the loop.
  std::cout << "kind,country,from,to,soldiers,generals,gold,arrival,hours_left\n";
  for (const actions::WarRoomRow& row : actions::WarRoomRows(*state)) {
    // Names come from the save and may hold a comma or a quote, so they go through CsvField; the
    // numbers and the yyyy/MM/dd HH:mm date have no character that needs quoting.
    std::cout << CsvField(row.kind) << "," << CsvField(row.countryName) << "," << CsvField(row.fromName)
              << "," << CsvField(row.toName) << "," << row.soldiers << "," << row.generals << "," << row.gold
              << "," << row.arrivalText << "," << row.hoursLeft << "\n";
  }
  return kExitOk;
}

[[maybe_unused]] const bool registered =
    RegisterCommand({"timeline", "print the war room of a save (expeditions concerning the player) as CSV",
                     kHelp, RunTimeline});

}  // namespace
}  // namespace orvan::cli
