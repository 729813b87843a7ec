// The shape of the world that every rule relies on; a save without it is refused rather than left
// to fail somewhere in the middle of a game.

#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "model/records.h"
#include "model/saturating.h"
#include "save/save_document.h"

namespace orvan::save_document {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw FormatError(path + ": " + reason);
}

std::string CityPath(std::size_t index) { return "cityList[" + std::to_string(index) + "]"; }
std::string IndexPath(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}
std::string KeyPath(const std::string& path, const std::string& key) {
  return path + "[" + Quoted(key) + "]";
}

// Levels from 0 (which the screens and the battle handle) to the rules' own highest level. A
// negative level would make a negative price, a charge that hands out gold.
void CheckLevel(int level, const std::string& path) {
  if (level < 0 || level > kMostLevel) {
    Fail(path + ".level",
         "expected a level from 0 to " + std::to_string(kMostLevel) + ", found " + std::to_string(level));
  }
}

// Gold, food, goods and soldiers are never taken below 0 by the rules; the largest 64-bit amount is
// carried, since every sum of them stops there.
void CheckAmount(std::int64_t amount, const std::string& path, const char* field) {
  if (amount < 0) {
    Fail(path + "." + field, "expected an amount of 0 or more, found " + std::to_string(amount));
  }
}

// One amount of a list of amounts.
void CheckAmount(std::int64_t amount, const std::string& path, const char* field, std::size_t index) {
  if (amount < 0) {
    Fail(IndexPath(path + "." + field, index),
         "expected an amount of 0 or more, found " + std::to_string(amount));
  }
}

void CheckStack(const SoldierModel& stack, const std::string& path) {
  CheckLevel(stack.level, path);
  CheckAmount(stack.count, path, "count");
}

void CheckGoods(const PropModel& goods, const std::string& path) { CheckAmount(goods.count, path, "count"); }

void CheckGenerals(const GeneralList& generals, const std::string& path) {
  for (std::size_t i = 0; i < generals.size(); ++i) CheckLevel(generals[i].level, IndexPath(path, i));
}

// Goods, stacks and training orders are held by value.
template <class Check>
void CheckEach(const PropMap& map, const std::string& path, Check check) {
  for (const auto& [key, goods] : map) check(goods, KeyPath(path, key));
}

template <class Check>
void CheckEach(const SoldierMap& map, const std::string& path, Check check) {
  for (const auto& [key, stack] : map) check(stack, KeyPath(path, key));
}

// A list of records held by value (a city's plots and defence works, its queues).
template <class Records, class Check>
void CheckEach(const Records& list, const std::string& path, Check check) {
  for (std::size_t i = 0; i < list.size(); ++i) check(list[i], IndexPath(path, i));
}

void CheckCityValues(const CityModel& city, const std::string& path) {
  CheckLevel(city.level, path);
  // `foods` is read by no rule (the food is the warehouse's "粮食") and stays as it is saved.
  CheckAmount(city.golds, path, "golds");
  CheckEach(city.buildList, path + ".buildList",
            [](const BuildModel& plot, const std::string& at) { CheckLevel(plot.Level(), at); });
  CheckEach(city.defensesList, path + ".defensesList",
            [](const DefenseModel& work, const std::string& at) { CheckLevel(work.Level(), at); });
  CheckGenerals(city.generalList, path + ".generalList");
  CheckEach(city.soldierMap, path + ".soldierMap", CheckStack);
  CheckEach(city.soldierBuildList, path + ".soldierBuildList", CheckStack);
  CheckEach(city.warehouse, path + ".warehouse", CheckGoods);
  CheckEach(city.propBuildList, path + ".propBuildList", CheckGoods);
}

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
  if (city.IsOwned() && !state.countryMap.Contains(city.Ascription())) {
    Fail(CityPath(index) + ".ascription",
         "country " + std::to_string(city.Ascription()) + " is not in countryMap");
  }
  CheckCityValues(city, CityPath(index));
}

// Every expedition is sent by a country of the game; what it carries is checked as in a city, but
// for its gold: a `cost` of 0 or less adds nothing where it arrives.
void CheckExpedition(const OrvanGlobal& state, const AttrModel& attr, const std::string& path) {
  if (!state.countryMap.Contains(attr.countryId)) {
    Fail(path + ".countryId", "country " + std::to_string(attr.countryId) + " is not in countryMap");
  }
  CheckGenerals(attr.generalList, path + ".generalList");
  CheckEach(attr.soldierList, path + ".soldierList", CheckStack);
  CheckEach(attr.propList, path + ".propList", CheckGoods);
}

// The charts draw each country's line from the points in date order, one value per country.
void CheckHistoryPoint(const OrvanGlobal& state, const HistoryPoint& point, const std::string& path) {
  const std::size_t countries = point.countryIds.size();
  const std::pair<const char*, std::size_t> sizes[] = {
      {"cities", point.cities.size()}, {"soldiers", point.soldiers.size()}, {"gold", point.gold.size()}};
  for (const auto& [field, size] : sizes) {
    if (size != countries) {
      Fail(path + "." + field, "expected " + std::to_string(countries) + " entries, one per country, found " +
                                   std::to_string(size));
    }
  }
  std::unordered_set<int> listed;
  for (std::size_t i = 0; i < countries; ++i) {
    const int id = point.countryIds[i];
    if (!state.countryMap.Contains(id)) {
      Fail(IndexPath(path + ".countryIds", i), "country " + std::to_string(id) + " is not in countryMap");
    }
    if (!listed.insert(id).second) {
      Fail(IndexPath(path + ".countryIds", i), "country " + std::to_string(id) + " is listed twice");
    }
    if (point.cities[i] < 0 || point.cities[i] > kCityCount) {
      Fail(IndexPath(path + ".cities", i), "expected 0 to " + std::to_string(kCityCount) + " cities, found " +
                                               std::to_string(point.cities[i]));
    }
    CheckAmount(point.soldiers[i], path, "soldiers", i);
    CheckAmount(point.gold[i], path, "gold", i);
  }
}

bool IsBefore(const GameDate& a, const GameDate& b) {
  return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) <
         std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}

void CheckHistory(const OrvanGlobal& state) {
  for (std::size_t i = 0; i < state.history.size(); ++i) {
    const std::string path = IndexPath("history", i);
    if (i > 0 && !IsBefore(state.history[i - 1].date, state.history[i].date)) {
      Fail(path + ".date",
           "expected a date after the point before, found " + state.history[i].date.ToIsoText());
    }
    CheckHistoryPoint(state, state.history[i], path);
  }
}

// A report names a city of the map, at most once, and an owner the game knows; what it saw is
// checked as a city's garrison is.
void CheckScoutReports(const OrvanGlobal& state) {
  std::unordered_set<int> reported;
  for (std::size_t i = 0; i < state.scoutReports.size(); ++i) {
    const ScoutReport& report = state.scoutReports[i];
    const std::string path = IndexPath("scoutReports", i);
    if (report.cityId < 0 || report.cityId >= kCityCount) {
      Fail(path + ".cityId", "expected a city id from 0 to 99, found " + std::to_string(report.cityId));
    }
    if (!reported.insert(report.cityId).second) {
      Fail(path + ".cityId", "city " + std::to_string(report.cityId) + " has a report already");
    }
    if (report.ascription > 0 && !state.countryMap.Contains(report.ascription)) {
      Fail(path + ".ascription", "country " + std::to_string(report.ascription) + " is not in countryMap");
    }
    CheckLevel(report.level, path);
    CheckGenerals(report.generalList, path + ".generalList");
    CheckEach(report.soldierMap, path + ".soldierMap", CheckStack);
  }
}

// 0 is a save from before the setting, which CheckSave repairs to 1.
constexpr int kMostDifficulty = 3;

void CheckGame(const OrvanGlobal& state) {
  if (state.difficulty < 0 || state.difficulty > kMostDifficulty) {
    Fail("difficulty", "expected 0 to 3, found " + std::to_string(state.difficulty));
  }
  if (state.messageList.size() > OrvanGlobal::kMaxMessages) {
    Fail("messageList", "expected at most " + std::to_string(OrvanGlobal::kMaxMessages) + " entries, found " +
                            std::to_string(state.messageList.size()));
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
  for (std::size_t i = 0; i < state.cityList.size(); ++i) CheckCity(state, state.cityList[i], i);
  // A country's `cityIds` (its first cities) are read by no rule and stay as they are saved.
  for (std::size_t i = 0; i < state.attrList.size(); ++i) {
    CheckExpedition(state, state.attrList[i], IndexPath("attrList", i));
  }
  CheckGame(state);
  CheckHistory(state);
  CheckScoutReports(state);
  // The home screen opens on this city.
  if (state.selectId < 0 || state.selectId >= kCityCount) {
    Fail("selectId", "expected a city id from 0 to 99, found " + std::to_string(state.selectId));
  }
}

}  // namespace orvan::save_document
