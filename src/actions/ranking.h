#pragma once

#include <string>
#include <vector>

#include "model/country_model.h"
#include "model/records_fwd.h"

namespace orvan::actions {

inline constexpr const char* kHostileRelation = "敌对";
inline constexpr const char* kNeutralRelation = "中立";

// One row of the ranking of countries.
struct RankingRow {
  CountryModel country;    // as it stood when the ranking was built
  std::string nameMarkup;  // the name in the country's colour, bold (CountryNameMarkup)
  int cityNum = 0;
  std::string relation;  // empty for the player's own country, else "敌对" or "中立"
  bool hostile = false;  // at war with the player: the screen shows the relation in vermilion
};

// Every country of the world by the cities it holds now, largest first; countries holding as many
// keep the order of `countryMap`, so the list reads the same on every opening. A wiped-out country
// stays with 0. Writes each country's `cityNum`, as the ranking is what keeps it.
std::vector<RankingRow> Ranking(OrvanGlobal& state);

// The relation of a country to the player as the ranking words it.
std::string RelationText(const CountryModel& country);

}  // namespace orvan::actions
