/*
 * Provides the world that map tests start from, along with short helpers to change and read it.
 * SetUp resets the platform and seeds the random numbers before it builds the state, and TearDown
 * takes the shared instance away again. Helpers edit through World(), which wraps the same state
 * that is installed as the singleton.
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
#include "world_builder.h"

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
    // The singleton and the member share one object, so what a test changes through state is what
    // the game code reads.
    OrvanGlobal::SetInstance(state);
    World().Difficulty(1).Date(GameDate::Of(700, 3, 4, 5));
    for (int id = 0; id < kCityCount; ++id) World().AddCity("城" + std::to_string(id));
    AddCountry(kPlayerCountryId, "大汉国", 8);
    AddCountry(kWei, "魏国", 0);
    AddCountry(kWu, "吴国", 1);
  }

  void TearDown() override {
    OrvanGlobal::DropInstance();
    Platform::Reset();
  }

  worlds::World World() const { return worlds::World(*state); }

  void AddCountry(int id, const std::string& name, std::size_t colorIndex) {
    World().Country(id, name, colorIndex);
  }

  // Hands back the city so that a test can go on to set its gold or other fields.
  CityModel& Own(int cityId, int countryId) { return World().City(cityId).Owner(countryId); }

  static SoldierModel Stack(const std::string& name, int level, std::int64_t count) {
    return worlds::Stack(name, level, count);
  }

  static GeneralModel General(const std::string& name, double buff = 50) {
    return worlds::General(name).Level(1).Hp(80, 100).Command(3).Buff(buff);
  }

  // Gives -1 when there is no such stack, which keeps a missing stack apart from one with a count
  // of 0.
  static std::int64_t Count(const CityModel& city, const std::string& stackName) {
    const SoldierModel* stack = city.soldierMap.Find(stackName);
    return stack == nullptr ? -1 : stack->count;
  }

  static std::int64_t Stock(const CityModel& city, const std::string& itemName) {
    const PropModel* item = city.warehouse.Find(itemName);
    return item == nullptr ? -1 : item->count;
  }

  static PlainPorts& Ports() { return PlainPorts::Get(); }

  StatePtr state;
};

}  // namespace orvan::testing
