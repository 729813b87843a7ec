// Scouting for `orvan-cli act`: the map's "侦察", paid by one of the player's cities, with the report
// printed as the dialog shows it.

#include <string>
#include <vector>

#include "actions/scout_actions.h"
#include "cli/act/act_registry.h"
#include "cli/arguments.h"
#include "cli/command.h"
#include "model/records_fwd.h"

namespace orvan::cli {
namespace {

using actions::Outcome;

// The report as lines: the city, owner, level and date, every stack, then the generals.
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

Outcome Scout(OrvanGlobal& state, const std::vector<std::string>& words) {
  if (words.size() != 2) throw UsageError("scout takes CITY TARGET");
  const int city = static_cast<int>(WholeNumberOption("CITY", words[0], 0, kCityCount - 1));
  const int target = static_cast<int>(WholeNumberOption("TARGET", words[1], 0, kCityCount - 1));
  Outcome outcome = actions::Scout(state, city, target);
  if (outcome.done) outcome.text = ReportText(*actions::ViewScoutReport(state, target));
  return outcome;
}

const bool registered = RegisterAct(
    {"scout", "CITY TARGET",
     "scouts TARGET, a city of another owner, for 100 gold of the player's CITY, and prints the report",
     Scout});

}  // namespace
}  // namespace orvan::cli
