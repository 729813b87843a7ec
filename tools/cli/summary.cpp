/*
 * Turns a game state into the plain text of a save summary. WriteSummary calls one writer per
 * section in a fixed order, and these build their lines from small helpers that word a city, a
 * country, a plot or a colour. The state is read and not changed. City and country ids printed as
 * labels are looked up first, so one that leads nowhere appears as a bare number instead of a
 * name.
 */
#include "cli/summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/records.h"

namespace orvan::cli {
namespace {

// The ranking screen's words for a country's stance towards the player.
std::string Hostility(const CountryModel& country) { return country.enemy ? "敌对" : "中立"; }

// Gives two hex digits per component. The clamp to 0 to 1 keeps the byte within 0 to 255, so the
// digits and their terminator fit hex: 0.5 * 255 = 127.5 rounds to 128, shown as 80.
std::string ColorText(const Color& color) {
  std::string text = "#";
  for (float component : color) {
    char hex[3];
    const long byte = std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f);
    std::snprintf(hex, sizeof hex, "%02lX", byte);
    text += hex;
  }
  return text;
}

// The range test comes before City(id) is asked for; an id outside cityList, such as -1, is shown
// as "city -1".
std::string CityLabel(const OrvanGlobal& state, int id) {
  if (id < 0 || id >= static_cast<int>(state.cityList.size())) return "city " + std::to_string(id);
  return state.City(id).Name() + " (city " + std::to_string(id) + ")";
}

std::string CountryLabel(const OrvanGlobal& state, int id) {
  const CountryModel* country = state.FindCountry(id);
  return country ? country->name : "country " + std::to_string(id);
}

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The capital is the city the country was given at the start, as long as it still holds it.
std::string CapitalText(const OrvanGlobal& state, const CountryModel& country) {
  // Takes the first id in cityIds that is within cityList and still belongs to the country: with
  // {4, 9}, city 4 taken and 9 held, the text names 9. With no such id it is "capital lost".
  for (int id : country.cityIds) {
    if (id >= 0 && id < static_cast<int>(state.cityList.size()) &&
        state.City(id).Ascription() == country.id) {
      return "capital " + CityLabel(state, id);
    }
  }
  return "capital lost";
}

void WriteCountries(const OrvanGlobal& state, std::ostream& out) {
  out << "Countries (" << state.countryMap.size() << "):\n";
  for (const auto& [id, country] : state.countryMap) {
    out << "  " << country.name << " (" << id << ")  " << ColorText(country.color2) << "  "
        << Counted(state.GetCityForCountry(id).size(), "city", "cities") << "  " << Hostility(country) << "  "
        << CapitalText(state, country) << "\n";
  }
}

// The order of the tests matters: an empty plot is ruled out first, and an upgrade is looked for
// only on a plot that is already built.
std::string PlotState(const BuildModel& plot) {
  if (plot.IsEmptyPlot()) return "empty";
  if (!plot.IsBuild()) return "building, " + std::to_string(plot.Time()) + " h left";
  if (plot.IsUpdate()) return "upgrading, " + std::to_string(plot.Time()) + " h left";
  return "ready";
}

// Works for vectors and maps alike, since `describe` receives the container's own entry, a key and
// value pair in the case of a map.
template <class List, class Describe>
void WriteList(std::ostream& out, const char* title, const List& list, Describe describe) {
  out << "    " << title << ":";
  if (list.empty()) out << " none";
  out << "\n";
  for (const auto& entry : list) out << "      " << describe(entry) << "\n";
}

void WriteCity(const OrvanGlobal& state, const CityModel& city, std::ostream& out) {
  out << "  " << CityLabel(state, city.id) << "  level " << city.level << "  gold " << city.golds << "  food "
      << city.GetFoods() << "\n";
  WriteList(out, "plots", city.buildList, [](const BuildModel& plot) {
    return plot.Name() + "  level " + std::to_string(plot.Level()) + "  " + PlotState(plot);
  });
  WriteList(out, "soldiers", city.soldierMap,
            [](const auto& entry) { return entry.first + "  " + std::to_string(entry.second.count); });
  WriteList(out, "generals", city.generalList, [](const GeneralModel& general) {
    char buff[32];
    // %g drops trailing zeros, so 1.50 prints as 1.5 and 2.0 as 2.
    std::snprintf(buff, sizeof buff, "%g", general.buff);
    return general.name + "  star " + std::to_string(general.star) + "  level " +
           std::to_string(general.level) + "  hp " + std::to_string(general.hp) + "  command " +
           std::to_string(general.command) + "  buff " + buff;
  });
}

void WritePlayersCities(const OrvanGlobal& state, std::ostream& out) {
  const std::vector<const CityModel*> cities = state.GetCityForCountry(kPlayerCountryId);
  out << "Player's cities (" << cities.size() << "):\n";
  for (const CityModel* city : cities) WriteCity(state, *city, out);
}

std::int64_t SoldierCount(const AttrModel& attr) {
  // Summed in 64 bits, so that many large stacks together do not overflow an int.
  std::int64_t total = 0;
  for (const auto& [name, soldier] : attr.soldierList) total += soldier.count;
  return total;
}

void WriteExpeditions(const OrvanGlobal& state, std::ostream& out) {
  if (state.attrList.empty()) return;
  out << "Expeditions (" << state.attrList.size() << "):\n";
  for (auto& attr : state.attrList) {
    out << "  " << CountryLabel(state, attr.countryId) << ": " << CityLabel(state, attr.startCity) << " -> "
        << CityLabel(state, attr.endCity) << "  " << attr.time << " h left  " << SoldierCount(attr)
        << " soldiers  " << Counted(attr.generalList.size(), "general", "generals") << "  gold " << attr.cost
        << "\n";
  }
}

void WriteEventLog(const OrvanGlobal& state, std::ostream& out) {
  if (state.messageList.empty()) return;
  out << "Event log (newest first):\n";
  for (const std::string& message : state.messageList) out << "  " << message << "\n";
}

}  // namespace

void WriteSummary(const OrvanGlobal& state, std::ostream& out) {
  // Null when the state has no player country; the summary is still written, with "none" as the
  // name.
  const CountryModel* player = state.FindCountry(kPlayerCountryId);
  out << "Game date: " << state.time << "\n";
  out << "Player: " << (player ? player->name : "none") << "  difficulty " << state.difficulty
      << "  selected " << CityLabel(state, state.selectId) << "\n\n";
  WriteCountries(state, out);
  out << "\n";
  WritePlayersCities(state, out);
  // WriteExpeditions and WriteEventLog print nothing for an empty list, so the blank line before
  // them hangs on the same test; the conditions must stay alike or a stray blank line appears.
  if (!state.attrList.empty()) out << "\n";
  WriteExpeditions(state, out);
  if (!state.messageList.empty()) out << "\n";
  WriteEventLog(state, out);
}

}  // namespace orvan::cli
