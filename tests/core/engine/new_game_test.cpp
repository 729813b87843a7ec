/*
 * Checks the world that StartNewGame lays out: a hundred cities, the player's country, eight
 * computer countries with a capital each, and ownerless cities for the rest. Each world comes from
 * NewGame, which seeds the shared random generator first, so names, places and garrisons are
 * random but repeatable. The tests therefore assert ranges and counts for what is drawn and exact
 * values for what is fixed. The last tests start a second game on a used state and check how a
 * city's building plan takes account of what already stands.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/game_random.h"
#include "model/records.h"
#include "model/text_utils.h"
#include "world_builder.h"

namespace orvan {
namespace {

// The seed has to be set before StartNewGame draws anything, and the difficulty is set beforehand
// because starting a game keeps it. The clock is not started.
StatePtr NewGame(const std::string& name, std::uint64_t seed, int difficulty = 1) {
  GameRandom::Seed(seed);
  auto state = std::make_shared<OrvanGlobal>();
  state->difficulty = difficulty;
  state->StartNewGame(name);
  return state;
}

TEST(StartNewGame, MakesNineCountriesAndOneHundredCities) {
  const StatePtr state = NewGame("大汉国", 7);
  ASSERT_EQ(state->cityList.size(), 100U);
  // City ids equal their positions in the list, so an id can serve directly as an index.
  for (int id = 0; id < 100; ++id) EXPECT_EQ(state->City(id).id, id);
  EXPECT_EQ(state->countryMap.size(), 9U);
  EXPECT_EQ(state->time, "0700/01/01 00:00:00");
  EXPECT_EQ(state->timeDate, GameDate::Of(700, 1, 1));
  EXPECT_EQ(state->threadId, -1);
  EXPECT_TRUE(state->attrList.empty());
  EXPECT_TRUE(state->messageList.empty());
  EXPECT_EQ(state->difficulty, 1);
}

TEST(StartNewGame, PlayersCapital) {
  const StatePtr state = NewGame("大汉国", 7);
  const CityModel& capital = state->City(state->selectId);
  // The closing "国" of the country name is dropped and "主城" added, so "大汉国" gives "大汉主城". A name
  // without it only gains "城", as the next test shows.
  EXPECT_EQ(capital.Name(), "大汉主城");
  EXPECT_EQ(capital.Ascription(), kPlayerCountryId);
  EXPECT_EQ(capital.golds, 1000);
  EXPECT_EQ(capital.GetFoods(), 0);
  EXPECT_TRUE(capital.soldierMap.empty());
  EXPECT_TRUE(capital.generalList.empty());
  EXPECT_EQ(capital.buildList.size(), 3U);
  // The eight computer countries take colours 0 to 7, which leaves index 8 to the player.
  EXPECT_EQ(capital.color2, Common::COUNTRYSCOLOR()[8]);
  const CountryModel& player = *state->countryMap.Find(kPlayerCountryId);
  EXPECT_EQ(player.name, "大汉国");
  EXPECT_EQ(player.cityIds, std::vector<int>{capital.id});
  EXPECT_EQ(player.color2, Common::COUNTRYSCOLOR()[8]);
}

TEST(StartNewGame, CapitalNameWithoutGuo) {
  const StatePtr state = NewGame("大汉", 8);
  EXPECT_EQ(state->City(state->selectId).Name(), "大汉城");
}

TEST(StartNewGame, ComputerCountriesAndTheirCapitals) {
  const StatePtr state = NewGame("大汉国", 9);
  std::set<int> capitals;
  int index = 0;
  for (const auto& [id, country] : state->countryMap) {
    if (id == kPlayerCountryId) continue;
    EXPECT_GE(id, 100000);
    EXPECT_LE(id, 999999);
    // The index moves on only for computer countries, since the player is skipped above. Colours
    // thus follow the order of the map without a gap.
    EXPECT_EQ(country.color2, Common::COUNTRYSCOLOR()[static_cast<std::size_t>(index++)]);
    ASSERT_EQ(country.cityIds.size(), 1U);
    const CityModel& capital = state->City(country.cityIds[0]);
    EXPECT_EQ(capital.Ascription(), id);
    // Counted in characters, because size() on the string would give bytes and a Chinese character
    // takes several in UTF-8.
    EXPECT_EQ(SplitCharacters(capital.Name()).size(), 4U);
    EXPECT_TRUE(Contains(capital.Name(), "主城")) << capital.Name();
    EXPECT_EQ(capital.aiBuildList.size(), 11U);
    ASSERT_EQ(capital.soldierMap.size(), 1U);
    const auto& garrison = capital.soldierMap.begin()->second;
    EXPECT_GE(garrison.count, 200);
    EXPECT_LE(garrison.count, 500);
    capitals.insert(capital.id);
  }
  // Eight computer capitals plus the player's make nine. A set drops duplicates, so two countries
  // on one city would leave fewer.
  capitals.insert(state->selectId);
  EXPECT_EQ(capitals.size(), 9U);  // no two capitals on one city
}

TEST(StartNewGame, OwnerlessCitiesHoldASmallFirstLevelGarrison) {
  const StatePtr state = NewGame("大汉国", 10);
  int ownerless = 0;
  for (auto& city : state->cityList) {
    if (city.Ascription() != kNobody) continue;
    ++ownerless;
    EXPECT_EQ(city.Name(), "空城");
    EXPECT_EQ(city.golds, 0);
    ASSERT_EQ(city.soldierMap.size(), 1U);
    const auto& [key, garrison] = *city.soldierMap.begin();
    // The map key must match the stack's own name, as stacks are looked up and merged by it.
    EXPECT_EQ(key, garrison.Name());
    EXPECT_EQ(garrison.level, 1);
    EXPECT_GE(garrison.count, 20);
    EXPECT_LE(garrison.count, 100);
    ASSERT_EQ(city.aiBuildList.size(), 8U);
    EXPECT_EQ(city.aiBuildList[0], "金矿");
    EXPECT_EQ(city.aiBuildList[1], "农田");
    EXPECT_EQ(city.aiBuildList[2], "工部");
    EXPECT_EQ(city.color2, (Color{0, 0, 0, 0}));
  }
  // 100 cities less the 9 capitals.
  EXPECT_EQ(ownerless, 91);
}

// Names, owners and building plans are compared city by city, so a draw from any source other than
// the seeded generator would show up here.
TEST(StartNewGame, SameSeedSameWorld) {
  const StatePtr a = NewGame("大汉国", 21);
  const StatePtr b = NewGame("大汉国", 21);
  for (int id = 0; id < 100; ++id) {
    EXPECT_EQ(a->City(id).Name(), b->City(id).Name());
    EXPECT_EQ(a->City(id).Ascription(), b->City(id).Ascription());
    EXPECT_EQ(a->City(id).aiBuildList, b->City(id).aiBuildList);
  }
}

TEST(StartNewGame, AStateThatHoldsAWorldStartsAfresh) {
  const StatePtr state = NewGame("大汉国", 30, 2);
  state->isOne = true;
  state->AddMessage("旧的消息");
  // The second start replaces cities, countries and messages instead of adding to them, while the
  // difficulty and isOne belong to the player's settings and stay.
  state->StartNewGame("新国");
  EXPECT_EQ(state->cityList.size(), 100U);
  EXPECT_EQ(state->countryMap.size(), 9U);
  EXPECT_EQ(state->countryMap.Find(kPlayerCountryId)->name, "新国");
  EXPECT_EQ(state->GetCityForCountry(kPlayerCountryId).size(), 1U);
  EXPECT_TRUE(state->messageList.empty());
  EXPECT_EQ(state->difficulty, 2);
  EXPECT_TRUE(state->isOne);
}

TEST(SetAi, PlanSkipsBuildingsTheCityHas) {
  GameRandom::Seed(5);
  CityModel city(0, "城", 123456);
  // The mine is not finished, yet it already counts as a building the city has.
  city.buildList.Replace(0, worlds::Plot("金矿"));
  city.SetAi();
  ASSERT_EQ(city.aiBuildList.size(), 8U);
  EXPECT_EQ(city.aiBuildList[0], "农田");
  EXPECT_EQ(city.aiBuildList[1], "工部");
  // A city without buildings has the mine, farm and workshop first in its plan. Here the mine
  // drops out of that fixed part, but the plan keeps its length of 8, and the six entries after
  // the farm and workshop are drawn from this pool, where a mine may appear again.
  const std::set<std::string> pool = {"金矿", "农田", "马厩", "兵营", "靶场"};
  for (std::size_t i = 2; i < 8; ++i) EXPECT_TRUE(pool.count(city.aiBuildList[i])) << city.aiBuildList[i];
}

}  // namespace
}  // namespace orvan
