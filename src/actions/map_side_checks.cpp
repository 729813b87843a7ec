/*
 * Turns a city id into a city by using it as the index into cityList; with 10 cities, 9 is the
 * last valid id. The list keeps ownership.
 */
#include "actions/map_side_checks.h"

#include "model/city_model.h"
#include "model/orvan_global.h"

namespace orvan::actions::map_side {

CityModel* CityOrNull(const OrvanGlobal& state, int cityId) {
  if (cityId < 0 || static_cast<std::size_t>(cityId) >= state.cityList.size()) return nullptr;
  return state.cityList[static_cast<std::size_t>(cityId)].get();
}

CityModel* PlayerCityOrNull(const OrvanGlobal& state, int cityId) {
  CityModel* city = CityOrNull(state, cityId);
  return city != nullptr && city->IsPlayers() ? city : nullptr;
}

}  // namespace orvan::actions::map_side
