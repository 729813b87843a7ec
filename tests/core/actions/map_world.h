/*
 * Provides the shared fixture for map tests: a fresh global state per test, plus helpers that add
 * countries, hand out cities and build soldiers or generals. SetUp resets the platform and ports
 * first, then installs the new state as the singleton and fills it; TearDown drops that state
 * before resetting the platform. Derived fixtures that override these must call them too.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "model/common.h"
#include "model/game_random.h"
#include "model/records.h"
#include "ports/plain_ports.h"
#include "ports/ports.h"

namespace orvan::testing {

inline constexpr int kWei = 234567;
inline constexpr int kWu = 345678;

// A bare map of 100 ownerless cities named by their ids, the player's country and two computer
// countries, installed as the singleton with the plain recording ports. The clock does not run.
class MapWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Reset();
    PlainPorts::Get().Clear();
    // A fixed seed makes random draws repeat from run to run.
    GameRandom::Seed(11);
    state = std::make_shared<OrvanGlobal>();
    OrvanGlobal::SetInstance(state);
    state->difficulty = 1;
    state->timeDate = GameDate::Of(700, 3, 4, 5);
    // Ids follow the list positions, so a test can use the same number as index and as id.
    for (int id = 0; id < kCityCount; ++id) {
      state->cityList.push_back(std::make_shared<CityModel>(id, "城" + std::to_string(id), kNobody));
    }
    // The order of these calls is the country order that ranking ties fall back on.
    AddCountry(kPlayerCountryId, "大汉国", 8);
    AddCountry(kWei, "魏国", 0);
    AddCountry(kWu, "吴国", 1);
  }

  void TearDown() override {
    OrvanGlobal::DropInstance();
    Platform::Reset();
  }

  void AddCountry(int id, const std::string& name, std::size_t colorIndex) {
    auto country = std::make_shared<CountryModel>(id, name);
    const Color color = Common::COUNTRYSCOLOR()[colorIndex];
    country->SetColor(color[0], color[1], color[2], color[3]);
    state->countryMap.Set(id, country);
  }

  // Changes the owner and, when that country exists, the map colour too. For an id without a
  // country the city keeps its former colour.
  CityModel& Own(int cityId, int countryId) {
    CityModel& city = state->City(cityId);
    city.ascription = countryId;
    if (const CountryPtr country = state->FindCountry(countryId)) city.color2 = country->color2;
    return city;
  }

  static SoldierPtr Stack(const std::string& name, int level, std::int64_t count) {
    auto stack = std::make_shared<SoldierModel>(name, level);
    stack->count = count;
    return stack;
  }

  // The 80 of 100 hit points leave the general wounded, so current and maximum values can't be
  // confused.
  static GeneralPtr General(const std::string& name, double buff = 50) {
    auto general = std::make_shared<GeneralModel>();
    general->name = name;
    general->level = 1;
    general->hp = 80;
    general->maxHp = 100;
    general->command = 3;
    general->buff = buff;
    return general;
  }

  // Returns -1 for a stack that isn't there, which keeps it apart from a stack with 0 soldiers.
  static std::int64_t Count(const CityModel& city, const std::string& stackName) {
    const SoldierPtr* stack = city.soldierMap.Find(stackName);
    return stack == nullptr ? -1 : (*stack)->count;
  }

  // As with Count, -1 means the warehouse has no such entry, while 0 means an entry that is empty.
  static std::int64_t Stock(const CityModel& city, const std::string& itemName) {
    const PropPtr* item = city.warehouse.Find(itemName);
    return item == nullptr ? -1 : (*item)->count;
  }

  static PlainPorts& Ports() { return PlainPorts::Get(); }

  StatePtr state;
};

}  // namespace orvan::testing
