/*
 * Runs single cities through game hours and checks their gold, food, timers and soldiers.
 * RunCityBuild works the buildings and the city's own level-up, RunCityDef the defences, and
 * SoldierFoods one meal; RunCity takes the whole state and does the hourly work for its owned
 * cities. City.Up and the list's Update only pay for or start work, and later hourly calls finish
 * it. The tests therefore count calls as hours and look just before and just after the hour in
 * which something should end. Speeds and yields depend on owner and difficulty, which the
 * parameter tables vary.
 */
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/t_utils.h"
#include "engine_test.h"
#include "model/build_model.h"
#include "model/defense_model.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"
#include "world_builder.h"

namespace orvan::testing {
namespace {

TUtils& Engine() { return TUtils::GetInstance(); }

// Overwrites plot 0 with a finished building and returns the list's own element, so a test can
// watch it change from hour to hour.
const BuildModel& FinishedBuilding(CityModel& city, const std::string& name, int level) {
  city.buildList.Replace(0, worlds::Plot(name).Level(level).Built());
  return city.buildList[0];
}

// Gives each stack level 1 whatever its name says; the meal tests depend on the counts.
void AddStack(CityModel& city, const std::string& name, std::int64_t count) {
  worlds::Garrison(city, worlds::Stack(name, 1, count));
}

using RunCityBuild = EngineTest;

TEST_F(RunCityBuild, GoldMineYieldsNothingWhileUpgradingNorInTheHourTheUpgradeEnds) {
  CityModel& city = AddCity(kPlayerCountryId);
  const BuildModel& mine = FinishedBuilding(city, "金矿", 3);

  // An hour pays the level squared: 3 * 3 = 9.
  Engine().RunCityBuild(*state, city);
  EXPECT_EQ(city.golds, 9);

  city.buildList.Update(0);
  ASSERT_EQ(mine.Time(), 3 * 3 * 3 * 24);
  // The upgrade lasts 3 * 3 * 3 * 24 = 648 hours. The last of them raises the level but pays
  // nothing, so the gold is still 9 afterwards.
  for (int hour = 1; hour <= 648; ++hour) Engine().RunCityBuild(*state, city);
  EXPECT_EQ(city.golds, 9);
  EXPECT_EQ(mine.Level(), 4);
  EXPECT_FALSE(mine.IsUpdate());

  Engine().RunCityBuild(*state, city);
  // The first paid hour at level 4 adds 4 * 4 = 16 to the 9 already there.
  EXPECT_EQ(city.golds, 25);
}

// One building with the gold and food it should pay per hour.
struct YieldCase {
  int owner;
  int difficulty;
  const char* building;
  int level;
  std::int64_t gold;
  std::int64_t food;
};

// Google Test prints a failing parameter with this operator; without it the report would show raw
// bytes.
std::ostream& operator<<(std::ostream& out, const YieldCase& c) {
  return out << c.building << " L" << c.level << " owner " << c.owner << " difficulty " << c.difficulty;
}

class BuildingYield : public EngineTest, public ::testing::WithParamInterface<YieldCase> {};

TEST_P(BuildingYield, PaysEachHour) {
  const YieldCase& c = GetParam();
  state->difficulty = c.difficulty;
  CityModel& city = AddCity(c.owner);
  FinishedBuilding(city, c.building, c.level);

  Engine().RunCityBuild(*state, city);
  EXPECT_EQ(city.golds, c.gold);
  EXPECT_EQ(city.GetFoods(), c.food);
  // A second hour shows that the yield is added to the stock and does not replace it.
  Engine().RunCityBuild(*state, city);
  EXPECT_EQ(city.golds, 2 * c.gold);
  EXPECT_EQ(city.GetFoods(), 2 * c.food);
}

// The player gets the level squared at any of these settings, even at difficulty 3. A computer
// country gets that amount again times the difficulty: a level 2 mine at difficulty 2 pays 4 + 2 *
// 4 = 12. The barracks pay nothing to anybody.
INSTANTIATE_TEST_SUITE_P(RunCityBuild, BuildingYield,
                         ::testing::Values(YieldCase{kPlayerCountryId, 3, "金矿", 3, 9, 0},
                                           YieldCase{kPlayerCountryId, 3, "农田", 2, 0, 4},
                                           // a computer farm of level 2 at difficulty 3: 4, then 12 more
                                           YieldCase{kComputerCountryId, 3, "农田", 2, 0, 16},
                                           YieldCase{kComputerCountryId, 2, "金矿", 2, 12, 0},
                                           YieldCase{kComputerCountryId, 1, "兵营", 5, 0, 0}));

// Hours on the plot at the start, the number of hourly runs until it is built, and the time left
// on it then, which may be negative.
struct ConstructionCase {
  int owner;
  int difficulty;
  int startHours;
  int hoursToFinish;
  int timeWhenDone;
};

std::ostream& operator<<(std::ostream& out, const ConstructionCase& c) {
  return out << "from " << c.startHours << " owner " << c.owner << " difficulty " << c.difficulty;
}

class Construction : public EngineTest, public ::testing::WithParamInterface<ConstructionCase> {};

TEST_P(Construction, EndsInTheHourItsTimeReachesZeroOrBelow) {
  const ConstructionCase& c = GetParam();
  state->difficulty = c.difficulty;
  CityModel& city = AddCity(c.owner);
  city.buildList.Replace(0, worlds::Plot("兵营").Hours(c.startHours));
  const BuildModel& plot = city.buildList[0];

  // Stops one hour short, so the next call has to be the one that finishes the building.
  for (int hour = 1; hour < c.hoursToFinish; ++hour) Engine().RunCityBuild(*state, city);
  EXPECT_FALSE(plot.IsBuild());
  Engine().RunCityBuild(*state, city);
  EXPECT_TRUE(plot.IsBuild());
  EXPECT_EQ(plot.Time(), c.timeWhenDone);
}

// At difficulty 3 a computer plot loses 11 an hour: 24, 13, 2, -9, done in the third hour without
// being cut to zero. At difficulty 1 it loses 3, so 72 / 3 = 24 hours end exactly at 0. The player
// loses 1 an hour whatever the difficulty.
INSTANTIATE_TEST_SUITE_P(RunCityBuild, Construction,
                         ::testing::Values(ConstructionCase{kComputerCountryId, 3, 24, 3, -9},
                                           ConstructionCase{kComputerCountryId, 1, 72, 24, 0},
                                           ConstructionCase{kPlayerCountryId, 3, 72, 72, 0}));

// How much one game hour takes off the city level-up, a construction and a building upgrade.
struct SpeedCase {
  int owner;
  int difficulty;
  int levelUp;
  int construction;
  int upgrade;
};

std::ostream& operator<<(std::ostream& out, const SpeedCase& c) {
  return out << "owner " << c.owner << " difficulty " << c.difficulty;
}

class TimerSpeed : public EngineTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(TimerSpeed, TakesTheHoursOfTheOwnerAndDifficulty) {
  const SpeedCase& c = GetParam();
  state->difficulty = c.difficulty;
  CityModel& city = AddCity(c.owner);
  city.isUp = true;
  // With 1000 hours on each timer none can end within the single hour, so the differences below
  // are pure speed.
  city.time = 1000;
  city.buildList.Replace(0, worlds::Plot("兵营").Hours(1000));
  city.buildList.Replace(1, worlds::Plot("马厩").Built().Upgrading().Hours(1000));
  const BuildModel& building = city.buildList[0];
  const BuildModel& upgrading = city.buildList[1];
  city.defensesList[0].Up();

  Engine().RunCityBuild(*state, city);
  // The defences have a call of their own. Their 24 hours drop to 23 over both calls together, so
  // RunCityBuild must not touch them.
  Engine().RunCityDef(city);
  EXPECT_EQ(1000 - city.time, c.levelUp);
  EXPECT_EQ(1000 - building.Time(), c.construction);
  EXPECT_EQ(1000 - upgrading.Time(), c.upgrade);
  EXPECT_EQ(city.defensesList[0].Time(), 23);  // defences run at one hour per hour for everybody
}

INSTANTIATE_TEST_SUITE_P(RunCityBuild, TimerSpeed,
                         ::testing::Values(SpeedCase{kPlayerCountryId, 3, 1, 1, 1},
                                           SpeedCase{kComputerCountryId, 1, 2, 3, 3},
                                           SpeedCase{kComputerCountryId, 2, 3, 5, 5},
                                           SpeedCase{kComputerCountryId, 3, 6, 11, 11}));

using CityLevelUp = EngineTest;

// Price and duration of leaving the given level.
struct LevelUpCase {
  int level;
  std::int64_t price;
  std::int64_t hours;
};

std::ostream& operator<<(std::ostream& out, const LevelUpCase& c) { return out << "level " << c.level; }

class CityLevelUpPrice : public EngineTest, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(CityLevelUpPrice, ChargesAndRunsForTheLevel) {
  const LevelUpCase& c = GetParam();
  CityModel& city = AddCity(kPlayerCountryId);
  city.level = c.level;
  // The 5 coins on top show that exactly the price is taken, and at the start of the work, not at
  // its end.
  city.golds = c.price + 5;

  city.Up();
  EXPECT_EQ(city.golds, 5);
  EXPECT_TRUE(city.isUp);
  EXPECT_EQ(city.time, c.hours);

  for (std::int64_t hour = 1; hour < c.hours; ++hour) Engine().RunCityBuild(*state, city);
  EXPECT_EQ(city.level, c.level);
  Engine().RunCityBuild(*state, city);
  EXPECT_EQ(city.level, c.level + 1);
  EXPECT_FALSE(city.isUp);
  // A finished level-up leaves -1, whereas a city that never started one has 0, so isUp tells
  // whether work is under way.
  EXPECT_EQ(city.time, -1);
  // The level-up adds one plot. Both cases end with 4 because setting the level by hand above adds
  // none.
  ASSERT_EQ(city.buildList.size(), 4u);
  // The new plot is run in the same hour and already counts as built (it is still "空").
  EXPECT_EQ(city.buildList.back().Name(), "空");
  EXPECT_TRUE(city.buildList.back().IsBuild());
  EXPECT_TRUE(Ports().toaster.Toasts().empty());
}

// Both cases fit 10000 times the level for the price and 100 times its cube for the hours: level 2
// gives 20000 and 800.
INSTANTIATE_TEST_SUITE_P(CityLevelUp, CityLevelUpPrice,
                         ::testing::Values(LevelUpCase{1, 10000, 100}, LevelUpCase{2, 20000, 800}));

TEST_F(CityLevelUp, IsRefusedWhileOneIsUnderWay) {
  CityModel& city = AddCity(kPlayerCountryId);
  city.golds = 50000;
  city.Up();
  // 40000 is left, enough to pay again, so the refusal comes from the work under way. It takes no
  // gold and does not restart the 100 hours.
  city.Up();
  EXPECT_EQ(city.golds, 40000);
  EXPECT_EQ(city.time, 100);
  EXPECT_EQ(Ports().toaster.Toasts(), std::vector<std::string>{"当前正在升级中"});
}

TEST_F(CityLevelUp, IsRefusedWithoutEnoughGold) {
  CityModel& city = AddCity(kPlayerCountryId);
  // One coin below the price of level 1, the closest amount that must be refused.
  city.golds = 9999;
  city.Up();
  EXPECT_EQ(city.golds, 9999);
  EXPECT_FALSE(city.isUp);
  EXPECT_EQ(city.time, 0);
  EXPECT_EQ(Ports().toaster.Toasts(), std::vector<std::string>{"铜钱不足"});
}

using RunCityDef = EngineTest;

TEST_F(RunCityDef, FinishesADefenceUpgradeAfterItsHours) {
  CityModel& city = AddCity(kComputerCountryId);
  state->difficulty = 3;
  DefenseModel& wall = city.defensesList[0];
  // Damages the wall to 7 so the test can tell whether an upgrade repairs it. It raises the
  // maximum to 20 and leaves the 7.
  wall = worlds::Work(wall).Value(7);
  wall.Up();
  ASSERT_EQ(wall.Time(), 24);
  wall.Up();  // refused while under way
  EXPECT_EQ(wall.Time(), 24);

  // The full 24 hours are needed even though a computer country at difficulty 3 builds everything
  // else faster.
  for (int hour = 1; hour < 24; ++hour) Engine().RunCityDef(city);
  EXPECT_EQ(wall.Level(), 1);
  Engine().RunCityDef(city);
  EXPECT_EQ(wall.Level(), 2);
  EXPECT_EQ(wall.MaxValue(), 20);
  EXPECT_EQ(wall.Time(), -1);
  EXPECT_FALSE(wall.IsBuild());
  EXPECT_EQ(wall.Value(), 7);
  EXPECT_EQ(city.defensesList[1].Level(), 1);

  // An idle hour after the end must not count the finished timer down again and add another level.
  Engine().RunCityDef(city);
  EXPECT_EQ(wall.Level(), 2);
}

using SoldierFoods = EngineTest;

TEST_F(SoldierFoods, StarvingStackLosesBetweenOneAndHalfLessOneAndKeepsTheFood) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    GameRandom::Seed(seed);
    // A new city per seed keeps the loss of one pass out of the next, and the cleared messages let
    // each pass expect exactly one.
    state->cityList.clear();
    state->messageList.clear();
    CityModel& city = AddCity(kPlayerCountryId, "大汉主城");
    AddStack(city, "一级步兵", 101);
    // One food short for 101 soldiers. A meal is all or nothing, so the 100 stay in store and the
    // stack starves.
    city.AddProp("粮食", 100);

    city.SoldierFoods(*state);
    EXPECT_EQ(city.GetFoods(), 100);
    const std::int64_t left = city.soldierMap.Find("一级步兵")->count;
    // The greatest loss is half rounded down less one: 101 / 2 = 50, so 49 die and 52 remain. At
    // least one dies, hence at most 100 are left.
    EXPECT_GE(left, 101 - 49);
    EXPECT_LE(left, 100);
    ASSERT_EQ(state->messageList.size(), 1u);
    EXPECT_EQ(state->messageList[0], "元年 0700/01/01  大汉主城发生了饿死兵");
  }
}

TEST_F(SoldierFoods, RemovesAStackStarvedToNothing) {
  CityModel& city = AddCity(kPlayerCountryId, "边城");
  // The smallest loss is one soldier, which empties this stack, and its entry must go rather than
  // stay at 0. The 40 archers lose at most 19, so the result holds for any roll.
  AddStack(city, "一级骑兵", 1);
  AddStack(city, "一级弓兵", 40);

  city.SoldierFoods(*state);
  EXPECT_FALSE(city.soldierMap.Contains("一级骑兵"));
  EXPECT_TRUE(city.soldierMap.Contains("一级弓兵"));
  // Two stacks starved, but the city reports it once per meal.
  EXPECT_EQ(state->messageList.size(), 1u);
}

TEST_F(SoldierFoods, EachSoldierEatsOneFood) {
  CityModel& city = AddCity(kPlayerCountryId);
  AddStack(city, "一级步兵", 20);
  AddStack(city, "二级弓兵", 10);
  city.AddProp("粮食", 40);

  city.SoldierFoods(*state);
  // 20 + 10 soldiers eat 30 of the 40, whatever their kind.
  EXPECT_EQ(city.GetFoods(), 10);
  city.SoldierFoods(*state);
  EXPECT_EQ(city.GetFoods(), 10);  // 30 wanted, 10 there: none taken
  EXPECT_LT(city.GetSoldierMapCount(), 30);
  // The first meal was paid in full and reported nothing, so the one message belongs to the
  // second.
  EXPECT_EQ(state->messageList.size(), 1u);
}

TEST_F(SoldierFoods, ACityWithoutSoldiersNeitherEatsNorStarves) {
  CityModel& city = AddCity(kPlayerCountryId);
  city.AddProp("粮食", 10);
  // Nothing is wanted, so the meal succeeds without taking food and must not report starvation.
  city.SoldierFoods(*state);
  EXPECT_EQ(city.GetFoods(), 10);
  EXPECT_TRUE(state->messageList.empty());
}

using RunCity = EngineTest;

TEST_F(RunCity, PlayersCitiesEatAtThreeAfterTheFarmsHavePaid) {
  CityModel& city = AddCity(kPlayerCountryId);
  FinishedBuilding(city, "农田", 1);
  AddStack(city, "一级步兵", 5);
  city.AddProp("粮食", 3);

  state->timeDate = GameDate::Of(700, 1, 1, 2);
  Engine().RunCity(*state);
  EXPECT_EQ(city.GetFoods(), 4);  // no meal at 02:00

  // The farm has to pay before the meal: with 4 in store the 5 soldiers would starve, and the
  // hour's 1 from the farm makes it just enough.
  state->timeDate = GameDate::Of(700, 1, 1, 3);
  Engine().RunCity(*state);
  EXPECT_EQ(city.GetFoods(), 0);  // 4 + 1 from the farm, then 5 eaten
  EXPECT_EQ(city.soldierMap.Find("一级步兵")->count, 5);
  EXPECT_TRUE(state->messageList.empty());
}

TEST_F(RunCity, LeavesAnUnownedCityAsItIs) {
  // Both kNobody and 0 mean that the city has no owner, and both must be skipped.
  for (int owner : {kNobody, 0}) {
    state->cityList.clear();
    CityModel& city = AddCity(owner, "空城");
    FinishedBuilding(city, "金矿", 2);
    // Every kind of hourly work is started here, so a step that forgets to check the owner shows
    // up in one of the checks below.
    city.buildList.Build(1, "农田");
    city.isUp = true;
    city.time = 5;
    city.defensesList[0].Up();
    AddStack(city, "一级步兵", 30);
    city.QueueSoldiers(worlds::Stack("一级弓兵", 1, 2, 1));
    worlds::City(*state, city).QueueGoods(worlds::Goods("一级砖").Hours(1));

    // Long enough for the 5 hours of the level-up, the 24 of the defence and the 1 of the goods to
    // run out if any of them were worked.
    for (int hour = 0; hour < 48; ++hour) Engine().RunCity(*state);

    EXPECT_EQ(city.golds, 0);
    EXPECT_TRUE(city.warehouse.empty());
    EXPECT_EQ(city.time, 5);
    EXPECT_EQ(city.buildList[1].Time(), 72);
    EXPECT_EQ(city.defensesList[0].Time(), 24);
    EXPECT_EQ(city.soldierBuildList.size(), 1u);
    EXPECT_EQ(city.propBuildList.size(), 1u);
    EXPECT_EQ(city.GetSoldierMapCount(), 30);
  }
}

}  // namespace
}  // namespace orvan::testing
