/*
 * Provides the small world in which the war tests run, with helpers to give cities owners and
 * garrisons, send expeditions and let hours pass. SetUp builds the state and installs it as the
 * singleton, and TearDown removes it again. A test arranges cities first, then calls Send, and
 * then moves time with Tick or ArriveAll, which drive RunAttr directly.
 */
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

namespace orvan::testing {

// These ids must differ from each other, from kPlayerCountryId and from kNobody, since ownership
// is compared by id.
inline constexpr int kWei = 234567;
inline constexpr int kWu = 345678;

inline SoldierPtr Stack(const std::string& name, int level, std::int64_t count) {
  auto stack = std::make_shared<SoldierModel>(name, level);
  stack->count = count;
  return stack;
}

inline GeneralPtr General(const std::string& name, int level, double buff, int star = 1) {
  auto general = std::make_shared<GeneralModel>();
  general->name = name;
  general->level = level;
  general->buff = buff;
  general->star = star;
  return general;
}

// A bare map of 100 ownerless cities without garrisons, the player's country and two computer
// countries, installed as the singleton; every port is the plain recording one.
class WarWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Reset();
    // A fixed seed makes the random picks in battles and city selection repeatable.
    GameRandom::Seed(5);
    state = std::make_shared<OrvanGlobal>();
    OrvanGlobal::SetInstance(state);
    state->difficulty = 1;
    state->timeDate = GameDate::Of(700, 3, 4, 5);
    // Cities are added in ascending order, so the position in the list equals the id.
    for (int id = 0; id < kCityCount; ++id) {
      state->cityList.push_back(std::make_shared<CityModel>(id, "空城", kNobody));
    }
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

  CityModel& Own(int cityId, int countryId, const std::string& name) {
    CityModel& city = state->City(cityId);
    city.ascription = countryId;
    city.Rename(name);
    // For kNobody no country is found and the city keeps its colour. The garrison is left
    // untouched in either case.
    if (const CountryPtr country = state->FindCountry(countryId)) city.color2 = country->color2;
    return city;
  }

  static void Garrison(CityModel& city, std::initializer_list<SoldierPtr> stacks) {
    for (const SoldierPtr& stack : stacks) city.soldierMap.Set(stack->name, stack);
  }

  // The caller may go on filling the expedition through the returned reference, but should use it
  // only while the expedition is still under way, because the list may be its last owner.
  AttrModel& Send(int countryId, int from, int to, std::initializer_list<SoldierPtr> stacks = {}) {
    auto attr = std::make_shared<AttrModel>();
    attr->countryId = countryId;
    attr->startCity = from;
    attr->endCity = to;
    // The travel time is set once from the distance, 24 hours per step, so 0 for a city sent to
    // itself. Changing a city id later does not alter it.
    attr->time = XUtils::GetPostion(from, to) * 24;
    for (const SoldierPtr& stack : stacks) attr->soldierList.Set(stack->name, stack);
    state->attrList.push_back(attr);
    return *attr;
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
