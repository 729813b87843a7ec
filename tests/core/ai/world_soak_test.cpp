// A seeded world plays itself for years through the real hourly step, nobody at the player's
// controls, while the world's invariants are checked after every game day.
//
// ORVAN_SOAK_YEARS=<n> plays a longer game by hand (the default keeps CI quick).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/game_clock.h"
#include "model/game_random.h"
#include "model/records.h"
#include "ports/plain_ports.h"

namespace orvan {
namespace {

constexpr int kDefaultYears = 3;
constexpr std::uint64_t kSeed = 31;

int SoakYears() {
  const char* years = std::getenv("ORVAN_SOAK_YEARS");
  if (years == nullptr) return kDefaultYears;
  const int parsed = std::atoi(years);
  return parsed > 0 ? parsed : kDefaultYears;
}

// What the UI thread would do meanwhile; the recorders are emptied so a long game stays small.
void PlayTheUiThread() {
  PlainPorts& ports = PlainPorts::Get();
  ports.uiQueue.Drain();
  ports.Clear();
}

const std::string& NameOf(const SoldierModel& stack) { return stack.Name(); }
const std::string& NameOf(const PropModel& goods) { return goods.name; }

template <class Map>
void ExpectKeysAreNames(const Map& map, const std::string& where) {
  for (const auto& [key, record] : map) {
    EXPECT_EQ(key, NameOf(record)) << where;
    EXPECT_GE(record.count, 0) << where << " " << key;
  }
}

void ExpectCityIsSound(const OrvanGlobal& state, const CityModel& city, std::size_t index) {
  const std::string where = "city " + std::to_string(index) + " on " + state.time;
  EXPECT_EQ(city.id, static_cast<int>(index)) << where;
  EXPECT_EQ(city.defensesList.size(), 2U) << where;
  ExpectKeysAreNames(city.soldierMap, where);
  ExpectKeysAreNames(city.warehouse, where);
  for (const SoldierModel& order : city.soldierBuildList) EXPECT_GE(order.count, 0) << where;
  for (const PropModel& order : city.propBuildList) EXPECT_GE(order.count, 0) << where;
  EXPECT_GE(city.golds, 0) << where;
  EXPECT_GE(city.GetFoods(), 0) << where;
  EXPECT_TRUE(city.Ascription() == kNobody || state.countryMap.Contains(city.Ascription()))
      << where << " owner " << city.Ascription();
}

void ExpectWorldIsSound(const OrvanGlobal& state) {
  ASSERT_EQ(state.cityList.size(), 100U);
  for (std::size_t index = 0; index < state.cityList.size(); ++index) {
    ExpectCityIsSound(state, state.cityList[index], index);
  }
  for (auto& attr : state.attrList) {
    EXPECT_GE(attr.endCity, 0) << state.time;
    EXPECT_LE(attr.endCity, 99) << state.time;
    EXPECT_GE(attr.cost, 0) << state.time;
    ExpectKeysAreNames(attr.soldierList, "expedition on " + state.time);
    ExpectKeysAreNames(attr.propList, "expedition on " + state.time);
  }
}

int CitiesOfComputers(const OrvanGlobal& state) {
  int owned = 0;
  for (auto& city : state.cityList) owned += city.IsComputers() ? 1 : 0;
  return owned;
}

TEST(WorldSoak, DifficultyThreeWorldKeepsItsInvariantsForYears) {
  Platform::Reset();
  GameRandom::Seed(kSeed);
  auto state = std::make_shared<OrvanGlobal>();
  state->difficulty = 3;
  state->StartNewGame("大汉国");
  OrvanGlobal::SetInstance(state);

  const int lastYear = state->timeDate.year + SoakYears();
  while (state->timeDate.year < lastYear) {
    for (int hour = 0; hour < 24; ++hour) GameClock::Step(*state);
    PlayTheUiThread();
    ExpectWorldIsSound(*state);
    if (::testing::Test::HasFailure()) break;
  }
  // The world did play: the eight computer countries hold more than their capitals.
  EXPECT_GT(CitiesOfComputers(*state), 8);
  std::printf("soak: %d years to %s, computers hold %d cities, %zu expeditions under way\n", SoakYears(),
              state->time.c_str(), CitiesOfComputers(*state), state->attrList.size());
  for (const auto& [id, country] : state->countryMap) {
    std::printf("soak:   %s %zu cities\n", country.name.c_str(), state->GetCityForCountry(id).size());
  }
  OrvanGlobal::DropInstance();
  Platform::Reset();
}

}  // namespace
}  // namespace orvan
