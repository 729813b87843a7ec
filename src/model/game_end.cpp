/*
 * Tells whether the player still holds a city, by a scan that stops at the first; an empty list is
 * not a fall.
 */
#include "model/game_end.h"

#include <algorithm>

#include "model/city_model.h"
#include "model/orvan_global.h"

namespace orvan {

bool PlayerHoldsACity(const OrvanGlobal& state) {
  return std::any_of(state.cityList.begin(), state.cityList.end(),
                     [](const CityModel& city) { return city.IsPlayers(); });
}

bool PlayerHasFallen(const OrvanGlobal& state) { return !state.cityList.empty() && !PlayerHoldsACity(state); }

}  // namespace orvan
