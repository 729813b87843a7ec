/*
 * Checks the two production queues of a city, one for soldiers and one for workshop goods. Each
 * call to RunCitySoldier or RunBuildProp stands for one step: the first order loses some hours,
 * and orders whose time is up move to the soldier stacks or the warehouse. How many hours a step
 * takes depends on owner, difficulty and, for soldiers, on the city being a capital. Orders are
 * followed by serial number, because their positions shift as others are delivered.
 */
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "engine/t_utils.h"
#include "engine_test.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"

namespace orvan::testing {
namespace {

TUtils& Engine() { return TUtils::GetInstance(); }

// A queued order, named by its serial.
std::uint64_t TrainingOrder(CityModel& city, const std::string& name, std::int64_t count) {
  // Ten hours for each soldier, so an order of 3 takes 30 steps in a player's city, where a step
  // takes one hour.
  return city.QueueSoldiers(worlds::Stack(name, 1, count, 10 * count));
}

// The order must still be queued. The reference points into the queue, so look it up again after a
// step that may have delivered something.
SoldierModel& Queued(CityModel& city, std::uint64_t order) { return *city.FindTrainingOrder(order); }

// The order's serial, which finds it in the queue.
std::uint64_t WorkshopOrder(CityModel& city, const std::string& name, std::int64_t count) {
  city.propBuildList.Queue(worlds::Goods(name).Count(count).Hours(10 * count));
  return city.propBuildList.LastSerial();
}

using RunCitySoldier = EngineTest;

TEST_F(RunCitySoldier, DeliversAnOrderOfThreeInTheThirtiethStep) {
  CityModel& city = AddCity(kPlayerCountryId);
  const std::uint64_t order = TrainingOrder(city, "一级步兵", 3);

  // Stops one step short: after 29 of the 30 hours nothing may have reached the stacks.
  for (int hour = 1; hour < 30; ++hour) Engine().RunCitySoldier(*state, city);
  EXPECT_EQ(city.soldierBuildList.size(), 1u);
  EXPECT_TRUE(city.soldierMap.empty());

  Engine().RunCitySoldier(*state, city);
  EXPECT_TRUE(city.soldierBuildList.empty());
  // Without a stack of that name the order record itself becomes the stack.
  ASSERT_TRUE(city.soldierMap.Contains("一级步兵"));
  // The same serial on the stack shows that the order record was moved over, not a new stack made
  // from its count.
  EXPECT_EQ(city.soldierMap.Find("一级步兵")->OrderSerial(), order);
  EXPECT_EQ(city.soldierMap.Find("一级步兵")->count, 3);
}

TEST_F(RunCitySoldier, OnlyTheFirstOrderCountsDown) {
  CityModel& city = AddCity(kPlayerCountryId);
  TrainingOrder(city, "一级步兵", 3);
  const std::uint64_t second = TrainingOrder(city, "一级弓兵", 2);

  for (int hour = 1; hour <= 30; ++hour) Engine().RunCitySoldier(*state, city);
  ASSERT_EQ(city.soldierBuildList.size(), 1u);
  // The second order has lost nothing in 30 steps, not even in the one that delivered the first,
  // and needs its own full 20 afterwards.
  EXPECT_EQ(Queued(city, second).time, 20);
  for (int hour = 1; hour <= 20; ++hour) Engine().RunCitySoldier(*state, city);
  EXPECT_TRUE(city.soldierBuildList.empty());
  EXPECT_EQ(city.GetSoldierMapCount(), 5);
}

TEST_F(RunCitySoldier, DeliversAnOrderFurtherBackWhoseTimeIsAlreadyUp) {
  CityModel& city = AddCity(kPlayerCountryId);
  const std::uint64_t first = TrainingOrder(city, "一级步兵", 3);
  // Only the first order counts down, but delivery looks at the whole queue. An order behind it
  // with no time left goes out at once, and the first still loses its one hour, 30 to 29.
  Queued(city, TrainingOrder(city, "一级骑兵", 4)).time = 0;

  Engine().RunCitySoldier(*state, city);
  ASSERT_EQ(city.soldierBuildList.size(), 1u);
  EXPECT_EQ(city.soldierBuildList[0].OrderSerial(), first);
  EXPECT_EQ(Queued(city, first).time, 29);
  EXPECT_EQ(city.soldierMap.Find("一级骑兵")->count, 4);
}

TEST_F(RunCitySoldier, MergesIntoAStackOfTheSameName) {
  CityModel& city = AddCity(kPlayerCountryId);
  worlds::Garrison(city, worlds::Stack("一级步兵", 1, 50));
  // With one hour left, a single step delivers the order, and the 50 already there become 70.
  Queued(city, TrainingOrder(city, "一级步兵", 20)).time = 1;

  Engine().RunCitySoldier(*state, city);
  ASSERT_EQ(city.soldierMap.size(), 1u);
  // The order joins the stack already there: the stack keeps what it was, with the order's count.
  EXPECT_EQ(city.soldierMap.Find("一级步兵")->OrderSerial(), 0U);
  EXPECT_EQ(city.soldierMap.Find("一级步兵")->count, 70);
}

// An owner, city name and difficulty with the hours that one step should take off each of the two
// queues.
struct QueueSpeedCase {
  int owner;
  const char* cityName;
  int difficulty;
  std::int64_t training;
  std::int64_t workshop;
};

std::ostream& operator<<(std::ostream& out, const QueueSpeedCase& c) {
  return out << c.cityName << " owner " << c.owner << " difficulty " << c.difficulty;
}

// Joins the engine fixture, which provides a fresh state, with the parameter interface, since
// TestWithParam alone would bring only the plain test base.
class QueueSpeed : public EngineTest, public ::testing::WithParamInterface<QueueSpeedCase> {};

TEST_P(QueueSpeed, TakesTheHoursOfTheOwnerDifficultyAndCapital) {
  const QueueSpeedCase& c = GetParam();
  state->difficulty = c.difficulty;
  CityModel& city = AddCity(c.owner, c.cityName);
  // Ten pieces make 100 hours, well above the largest step of 21. Neither order is delivered, so
  // both can still be looked up and the hours taken are 100 less what remains.
  const std::uint64_t soldiers = TrainingOrder(city, "一级步兵", 10);
  const std::uint64_t goods = WorkshopOrder(city, "一级砖", 10);

  Engine().RunCitySoldier(*state, city);
  Engine().RunBuildProp(*state, city);
  EXPECT_EQ(100 - Queued(city, soldiers).time, c.training);
  EXPECT_EQ(100 - city.propBuildList.Find(goods)->time, c.workshop);
}

// The player's city takes 1 hour whatever the difficulty or name. Computer cities take 3, 5 or 11
// for difficulty 1, 2 or 3, and a capital, known by "主城" in its name, adds 10 to training only: 11
// + 10 = 21, with the workshop still at 11.
INSTANTIATE_TEST_SUITE_P(RunCitySoldier, QueueSpeed,
                         ::testing::Values(QueueSpeedCase{kPlayerCountryId, "大汉主城", 3, 1, 1},
                                           QueueSpeedCase{kComputerCountryId, "边城", 1, 3, 3},
                                           QueueSpeedCase{kComputerCountryId, "边城", 2, 5, 5},
                                           QueueSpeedCase{kComputerCountryId, "边城", 3, 11, 11},
                                           QueueSpeedCase{kComputerCountryId, "秦主城", 1, 13, 3},
                                           QueueSpeedCase{kComputerCountryId, "秦主城", 2, 15, 5},
                                           QueueSpeedCase{kComputerCountryId, "秦主城", 3, 21, 11}));

using RunBuildProp = EngineTest;

TEST_F(RunBuildProp, DeliversIntoTheWarehouse) {
  CityModel& city = AddCity(kPlayerCountryId);
  city.AddProp("一级砖", 7);
  worlds::City(*state, city)
      .QueueGoods(worlds::Goods("一级砖").Count(2).Hours(1))
      .QueueGoods(worlds::Goods("一级陷阱").Count(3).Hours(0));
  // A copy, not a reference, because the step takes the order out of the queue before the
  // comparison.
  const PropModel traps = city.propBuildList.back();

  // One step delivers both: the bricks' last hour runs out, and the traps behind them had none
  // left. The bricks join the 7 in stock to make 9.
  Engine().RunBuildProp(*state, city);
  EXPECT_TRUE(city.propBuildList.empty());
  EXPECT_EQ(city.warehouse.Find("一级砖")->count, 9);
  // The order record itself becomes the entry of a new item.
  EXPECT_EQ(*city.warehouse.Find("一级陷阱"), traps);
}

TEST_F(RunBuildProp, OnlyTheFirstOrderCountsDown) {
  CityModel& city = AddCity(kComputerCountryId);
  state->difficulty = 2;
  const std::uint64_t first = WorkshopOrder(city, "一级步兵装备", 1);
  const std::uint64_t second = WorkshopOrder(city, "一级弓兵装备", 1);

  // A computer city at difficulty 2 takes 5 hours a step, so the first order goes from 10 to 5 and
  // is delivered by the second step, while the other keeps all its 10 hours after the first.
  Engine().RunBuildProp(*state, city);
  EXPECT_EQ(city.propBuildList.Find(first)->time, 5);
  EXPECT_EQ(city.propBuildList.Find(second)->time, 10);
  Engine().RunBuildProp(*state, city);
  ASSERT_EQ(city.propBuildList.size(), 1u);
  EXPECT_EQ(city.GetFoods(), 0);
  EXPECT_EQ(city.warehouse.Find("一级步兵装备")->count, 1);
}

}  // namespace
}  // namespace orvan::testing
