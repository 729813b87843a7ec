/*
 * Looks up a city by id, optionally only if it is the player's, and gives null otherwise. One
 * template body serves both the const and the mutable overloads.
 */
#include "actions/map_side_checks.h"

#include <type_traits>

#include "model/city_model.h"
#include "model/orvan_global.h"

namespace orvan::actions::map_side {

namespace {

// City is const when the state is, and the typed null keeps both returns at one type, which auto*
// needs.
template <class State>
auto* CityIn(State& state, int cityId) {
  using City = std::remove_reference_t<decltype(state.cityList.front())>;
  // Ids are positions from 0, so an id equal to the size is already outside.
  if (cityId < 0 || static_cast<std::size_t>(cityId) >= state.cityList.size())
    return static_cast<City*>(nullptr);
  return &state.cityList[static_cast<std::size_t>(cityId)];
}

template <class State>
auto* PlayersCityIn(State& state, int cityId) {
  auto* city = CityIn(state, cityId);
  return city != nullptr && city->IsPlayers() ? city : nullptr;
}

}  // namespace

CityModel* CityOrNull(OrvanGlobal& state, int cityId) { return CityIn(state, cityId); }
const CityModel* CityOrNull(const OrvanGlobal& state, int cityId) { return CityIn(state, cityId); }

CityModel* PlayerCityOrNull(OrvanGlobal& state, int cityId) { return PlayersCityIn(state, cityId); }
const CityModel* PlayerCityOrNull(const OrvanGlobal& state, int cityId) {
  return PlayersCityIn(state, cityId);
}

}  // namespace orvan::actions::map_side
