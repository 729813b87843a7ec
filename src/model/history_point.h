#pragma once

#include <cstdint>
#include <vector>

#include "model/game_date.h"

namespace orvan {

// One entry of the course of the war: on a first of the month, what each country held. The lists
// run side by side, one place per country (countryIds[i] held cities[i] cities, soldiers[i]
// soldiers and gold[i] gold); side by side rather than one record per country keeps a century of
// them small in the save.
struct HistoryPoint {
  GameDate date;
  std::vector<int> countryIds;
  std::vector<int> cities;
  std::vector<std::int64_t> soldiers;
  std::vector<std::int64_t> gold;
};

}  // namespace orvan
