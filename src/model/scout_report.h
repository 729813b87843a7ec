#pragma once

#include <cstdint>
#include <string>

#include "model/color.h"
#include "model/game_date.h"
#include "model/records_fwd.h"

namespace orvan {

// What a scout saw of a city in one game hour: its name, owner and colour, level, garrison and
// generals, as copies that the city's later changes leave alone. The state keeps the latest report
// of each city (OrvanGlobal::scoutReports).
struct ScoutReport {
  int cityId = 0;
  GameDate date;
  std::string name;
  int ascription = kNobody;
  Color color2{0, 0, 0, 0};
  int level = 1;
  SoldierMap soldierMap;
  GeneralList generalList;
};

// Whole game hours from `from` to `to` (negative when `to` comes first).
std::int64_t ElapsedHours(const GameDate& from, const GameDate& to);

}  // namespace orvan
