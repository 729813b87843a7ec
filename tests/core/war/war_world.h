#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/t_utils.h"
#include "model/game_random.h"
#include "model/records.h"
#include "model/x_utils.h"
#include "ports/plain_ports.h"
#include "world_builder.h"

namespace orvan::testing {

// These ids must differ from each other, from kPlayerCountryId and from kNobody, since ownership
// is compared by id.
inline constexpr int kWei = 234567;
inline constexpr int kWu = 345678;

inline SoldierModel Stack(const std::string& name, int level, std::int64_t count) {
  return worlds::Stack(name, level, count);
}

// Whether `a` is the stack `b` held by value: the same name, kind, level, soldiers and time.
inline bool SameStack(const SoldierModel& a, const SoldierModel& b) {
  return a.Name() == b.Name() && a.Type() == b.Type() && a.level == b.level && a.count == b.count &&
         a.time == b.time;
}

inline GeneralModel General(const std::string& name, int level, double buff, int star = 1) {
  return worlds::General(name).Level(level).Buff(buff).Star(star);
}

// A bare map of 100 ownerless cities without garrisons, the player's country and two computer
// countries, installed as the singleton; every port is the plain recording one.
class WarWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Reset();
    GameRandom::Seed(5);
    state = std::make_shared<OrvanGlobal>();
    OrvanGlobal::SetInstance(state);
    World().Difficulty(1).Date(GameDate::Of(700, 3, 4, 5));
    for (int id = 0; id < kCityCount; ++id) World().AddCity("空城");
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

  CityModel& Own(int cityId, int countryId, const std::string& name) {
    return World().City(cityId).Owner(countryId).Name(name);
  }

  static void Garrison(CityModel& city, std::initializer_list<SoldierModel> stacks) {
    for (const SoldierModel& stack : stacks) worlds::Garrison(city, stack);
  }

  worlds::Expedition Send(int countryId, int from, int to, std::initializer_list<SoldierModel> stacks = {}) {
    worlds::Expedition expedition = World().Send(countryId, from, to);
    for (const SoldierModel& stack : stacks) expedition.Stack(stack);
    return expedition;
  }

  void Tick(int hours = 1) {
    for (int i = 0; i < hours; ++i) TUtils::GetInstance().RunAttr(*state);
  }

  // Runs the hours until every expedition under way has arrived.
  void ArriveAll() {
    while (!state->attrList.empty()) TUtils::GetInstance().RunAttr(*state);
  }

  // A log entry as the world's date writes it.
  std::string Logged(const std::string& text) const {
    // The date is read when this is called, so it matches an entry only if timeDate has not moved
    // since the entry was written. The year prefix is fixed text.
    return "元年 " + state->timeDate.ToLogDate() + "  " + text;
  }

  static PlainPorts& Ports() { return PlainPorts::Get(); }

  // Shared with the singleton, so a test can still inspect the game after the code has dropped it.
  StatePtr state;
};

}  // namespace orvan::testing
