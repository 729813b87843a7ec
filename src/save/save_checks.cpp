// The shape of the world that every rule relies on; a save without it is refused rather than left
// to fail somewhere in the middle of a game.

#include <string>

#include "model/records.h"
#include "save/save_document.h"

namespace orvan::save_document {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw FormatError(path + ": " + reason);
}

std::string CityPath(std::size_t index) { return "cityList[" + std::to_string(index) + "]"; }

void CheckCity(const OrvanGlobal& state, const CityModel& city, std::size_t index) {
  if (city.id != static_cast<int>(index)) {
    Fail(CityPath(index) + ".id", "expected " + std::to_string(index) +
                                      " (a city's id is its place in cityList), found " +
                                      std::to_string(city.id));
  }
  if (city.defensesList.size() != 2) {
    Fail(CityPath(index) + ".defensesList",
         "expected 2 defence works (wall and traps), found " + std::to_string(city.defensesList.size()));
  }
  // An owner of 0 or below is nobody; any other owner must be a country of the game.
  if (city.IsOwned() && !state.countryMap.Contains(city.ascription)) {
    Fail(CityPath(index) + ".ascription",
         "country " + std::to_string(city.ascription) + " is not in countryMap");
  }
}

}  // namespace

void CheckWorld(const OrvanGlobal& state) {
  if (state.cityList.size() != kCityCount) {
    Fail("cityList", "expected " + std::to_string(kCityCount) + " cities, found " +
                         std::to_string(state.cityList.size()));
  }
  if (!state.countryMap.Contains(kPlayerCountryId)) {
    Fail("countryMap", "the player's country " + std::to_string(kPlayerCountryId) + " is missing");
  }
  for (std::size_t i = 0; i < state.cityList.size(); ++i) CheckCity(state, *state.cityList[i], i);
  // The home screen opens on this city.
  if (state.selectId < 0 || state.selectId >= kCityCount) {
    Fail("selectId", "expected a city id from 0 to 99, found " + std::to_string(state.selectId));
  }
}

}  // namespace orvan::save_document
