// The rules at the edges of their numbers: amounts that stop at the largest value instead of
// wrapping, timers that cannot run below the smallest, levels that stop at the highest, and a clock
// that stops on the last hour of the calendar.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/t_utils.h"
#include "engine_test.h"
#include "model/build_model.h"
#include "model/defense_model.h"
#include "model/general_model.h"
#include "model/prop_model.h"
#include "model/saturating.h"
#include "model/soldier_model.h"

namespace orvan::testing {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

using RuleLimits = EngineTest;

// Calls with this helper give stacks of one name, so adding two of them to a city merges them.
SoldierModel Stack(std::int64_t count) { return worlds::Stack("一级步兵", 1, count); }

TEST_F(RuleLimits, IncomesAndDeliveriesStopAtTheLargestAmount) {
  state->difficulty = 3;
  CityModel& city = AddCity(kComputerCountryId);
  for (std::size_t plot = 0; plot < 2; ++plot) {
    worlds::City(*state, city)
        .Plot(plot, worlds::Plot(plot == 0 ? "金矿" : "农田").Level(kMostLevel).Built().Hours(72));
  }
  // Five below the top, so an income of more than 5 would wrap a plain addition. The mine pays
  // into the gold and the farm into the food in the same RunCity call.
  city.golds = kMost - 5;
  city.AddProp("粮食", kMost - 5);
  // The order alone holds the largest count and the warehouse already has 10, so the delivery has
  // to stop at the limit as well.
  worlds::City(*state, city).QueueGoods(worlds::Goods("一级砖").Count(kMost));
  city.AddProp("一级砖", 10);
  TUtils::GetInstance().RunCity(*state);
  EXPECT_EQ(city.golds, kMost);
  EXPECT_EQ(city.GetFoods(), kMost);
  EXPECT_EQ(city.warehouse.Find("一级砖")->count, kMost);
}

TEST_F(RuleLimits, StacksAddUpToTheLargestAmount) {
  CityModel& city = AddCity(kPlayerCountryId);
  // Twice the largest value less one cannot be held in 64 bits, so the merged stack stops at the
  // top. The 7 archers then form a stack of their own, and only the total has to be capped.
  city.AddSoldier(Stack(kMost - 1));
  city.AddSoldier(Stack(kMost - 1));
  EXPECT_EQ(city.GetSoldierMapCount(), kMost);
  city.AddSoldier(worlds::Stack("一级弓兵", 1, 7));
  EXPECT_EQ(city.GetSoldierMapCount(), kMost) << "the sum of the stacks stops too";
}

// Taking an hour off the smallest value would wrap to a huge positive time, and the work would
// never end. The timer has to stay where it is and still count as run out, for the city, the plot
// and the wall alike.
TEST_F(RuleLimits, TimersStopAtTheSmallestValueAndStillFinish) {
  CityModel& city = AddCity(kComputerCountryId);
  city.isUp = true;
  city.time = std::numeric_limits<std::int64_t>::min();
  worlds::City(*state, city).Plot(0, worlds::Plot().Hours(std::numeric_limits<int>::min()));
  // A reference into the city's list, so the level read at the end is the one RunCityDef left
  // there.
  DefenseModel& wall = city.defensesList[0];
  wall = worlds::Work(wall).Raising().Hours(std::numeric_limits<int>::min());
  TUtils::GetInstance().RunCityBuild(*state, city);
  TUtils::GetInstance().RunCityDef(city);
  EXPECT_FALSE(city.isUp);
  EXPECT_EQ(city.level, 2);
  // The level-up added a plot: the first is read where it is now.
  EXPECT_TRUE(city.buildList[0].IsBuild());
  EXPECT_EQ(city.buildList[0].Time(), std::numeric_limits<int>::min());
  EXPECT_EQ(wall.Level(), 2);
}

// At the highest level UpSuccess leaves the city's level as it is. For the general, maxHp has room
// for one more point and stops there, hp is brought level with it, and command, already full, does
// not move.
TEST_F(RuleLimits, LevelsStopAtTheHighestAndGeneralsStopGrowing) {
  CityModel& city = AddCity(kPlayerCountryId);
  city.level = kMostLevel;
  city.isUp = true;
  city.UpSuccess();
  EXPECT_EQ(city.level, kMostLevel);
  GeneralModel general;
  general.maxHp = std::numeric_limits<int>::max() - 1;
  general.command = std::numeric_limits<int>::max();
  general.star = 5;
  general.Up();
  EXPECT_EQ(general.maxHp, std::numeric_limits<int>::max());
  EXPECT_EQ(general.hp, general.maxHp);
  EXPECT_EQ(general.command, std::numeric_limits<int>::max());
}

TEST_F(RuleLimits, TheClockStopsOnTheLastHourOf9999AndSaysSoOnce) {
  AddCity(kPlayerCountryId);
  state->timeDate = GameDate::Of(9999, 12, 31, 22);
  // Any token other than the stopped one will do: it stands for a running clock, so the change to
  // kStoppedToken can be seen.
  state->threadId = 4242;
  GameClock::Step(*state);
  EXPECT_EQ(state->timeDate, GameDate::Of(9999, 12, 31, 23));
  EXPECT_TRUE(state->messageList.empty());
  // The first of these steps finds no hour left, logs the message and stops the clock; the repeats
  // must not log it again.
  for (int i = 0; i < 3; ++i) GameClock::Step(*state);
  EXPECT_EQ(state->timeDate, GameDate::Of(9999, 12, 31, 23));
  EXPECT_EQ(state->threadId, OrvanGlobal::kStoppedToken);
  ASSERT_EQ(state->messageList.size(), 1u);
  EXPECT_EQ(state->messageList[0], "元年 9999/12/31  已到9999年12月31日，时钟停止");
}

}  // namespace
}  // namespace orvan::testing
