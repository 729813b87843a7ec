#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/color.h"
#include "model/records_fwd.h"

namespace orvan::actions {

// One country's lines of the 国势 charts, a value per point of the course of the war.
struct TrendSeries {
  std::string name;
  Color color{0, 0, 0, 0};
  bool isPlayers = false;
  std::vector<std::int64_t> cities;
  std::vector<std::int64_t> soldiers;
  std::vector<std::int64_t> gold;
};

// The course of the war as the charts draw it: the points' moments in game years (700.5 is the
// first of July 700) and every country's series in the map's order. A country a point does not list
// (one that came later) counts 0 there.
struct WarTrend {
  std::vector<double> years;
  std::vector<TrendSeries> series;
};

// Takes the game-state lock.
WarTrend TrendOfTheWar(const OrvanGlobal& state);

}  // namespace orvan::actions
