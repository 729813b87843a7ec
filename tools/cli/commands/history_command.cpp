// orvan-cli history: the course of the war of a save, as CSV.

#include <iostream>
#include <string>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/save_files.h"
#include "model/country_model.h"
#include "model/history_point.h"
#include "model/orvan_global.h"

namespace orvan::cli {
namespace {

constexpr const char* kHelp =
    "Usage: orvan-cli history FILE\n"
    "Prints the course of the war kept in the save FILE as CSV, oldest first: one row per date and\n"
    "country under the header date,country,cities,soldiers,gold, the country by its name and the\n"
    "soldiers and gold summed over its cities. The game keeps the first of every month of the last\n"
    "two game years and, before them, the first of each year.\n";

// A field as RFC 4180 has it: quoted, with its quotes doubled, when it holds a comma, a quote or a
// line break (a player's country name can).
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// "yyyy-MM-dd", the date part of the save's form.
std::string CsvDate(const GameDate& date) { return date.ToIsoText().substr(0, 10); }

void WriteHistoryCsv(const OrvanGlobal& state, std::ostream& out) {
  out << "date,country,cities,soldiers,gold\n";
  for (const HistoryPoint& point : state.history) {
    const std::string date = CsvDate(point.date);
    for (std::size_t i = 0; i < point.countryIds.size(); ++i) {
      // A loaded save names only countries of its map here.
      const CountryModel* country = state.FindCountry(point.countryIds[i]);
      out << date << ',' << CsvField(country->name) << ',' << point.cities[i] << ',' << point.soldiers[i]
          << ',' << point.gold[i] << '\n';
    }
  }
}

int RunHistory(const std::vector<std::string>& argumentList) {
  const Arguments arguments(argumentList, {{}, {"FILE"}});
  WriteHistoryCsv(*LoadSave(arguments.Positional("FILE")), std::cout);
  return kExitOk;
}

[[maybe_unused]] const bool registered =
    RegisterCommand({"history", "print the course of the war of a save as CSV", kHelp, RunHistory});

}  // namespace
}  // namespace orvan::cli
