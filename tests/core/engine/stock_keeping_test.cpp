/*
 * Checks how a city's stock goes up and down: soldiers merging into stacks, goods and gold being
 * added and spent, and losses taken from a stack. The city tests make a city through the fixture,
 * change it through its methods and read back its soldier map, warehouse and gold. The soldier
 * tests need no city and work on a bare SoldierModel. Spending is tried with one unit too many and
 * then with the exact amount, so both sides of each limit are covered.
 */
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "engine_test.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"

namespace orvan::testing {
namespace {

using CityStock = EngineTest;

TEST_F(CityStock, AddSoldierMergesByNameOrKeepsTheRecord) {
  CityModel& city = AddCity(kPlayerCountryId);
  SoldierModel arriving("二级骑兵", 2);
  arriving.count = 12;
  arriving.time = -4;  // what only this record has
  city.AddSoldier(arriving);
  EXPECT_EQ(city.soldierMap.Find("二级骑兵")->time, arriving.time);  // the record became the stack

  SoldierModel more("二级骑兵", 2);
  more.count = 8;
  city.AddSoldier(more);
  EXPECT_EQ(city.soldierMap.Find("二级骑兵")->time, arriving.time);  // and stays it
  EXPECT_EQ(city.soldierMap.Find("二级骑兵")->count, 20);
}

TEST_F(CityStock, AddPropAddsToTheEntryOrMakesOne) {
  CityModel& city = AddCity(kPlayerCountryId);
  city.AddProp("粮食", 5);
  city.AddProp("粮食", 6);
  city.AddProp("一级陷阱", 2);
  EXPECT_EQ(city.GetFoods(), 11);
  // The second 粮食 joined the first as 5 + 6 = 11, so three adds leave two entries.
  ASSERT_EQ(city.warehouse.size(), 2u);
  EXPECT_EQ(city.warehouse.Find("一级陷阱")->name, "一级陷阱");
}

TEST_F(CityStock, ReducePropTakesAllOrNothing) {
  CityModel& city = AddCity(kPlayerCountryId);
  EXPECT_FALSE(city.ReduceProp("粮食", 1));

  city.AddProp("粮食", 4);
  EXPECT_FALSE(city.ReduceProp("粮食", 5));
  EXPECT_EQ(city.GetFoods(), 4);

  city.AddProp("粮食", 1);
  EXPECT_TRUE(city.ReduceProp("粮食", 5));
  // Spending exactly 4 + 1 = 5 removes the entry instead of leaving it at 0, and GetFoods has to
  // read a missing entry as 0.
  EXPECT_FALSE(city.warehouse.Contains("粮食"));
  EXPECT_EQ(city.GetFoods(), 0);
}

TEST_F(CityStock, ReduceGoldsChargesOnlyWhatTheCityHas) {
  CityModel& city = AddCity(kPlayerCountryId);
  city.golds = 100;
  EXPECT_FALSE(city.ReduceGolds(101));
  EXPECT_EQ(city.golds, 100);
  EXPECT_TRUE(city.ReduceGolds(100));
  EXPECT_EQ(city.golds, 0);
}

TEST(SoldierReduceNum, NeverTakesAStackBelowZero) {
  struct Case {
    std::int64_t count;
    std::int64_t dead;
    std::int64_t left;
  };
  // A loss larger than the stack stops at 0: 4 less 10 leaves 0, not -6.
  for (const Case& c : {Case{10, 3, 7}, Case{4, 10, 0}, Case{0, 10, 0}, Case{5, 5, 0}}) {
    SoldierModel stack("一级步兵", 1);
    stack.count = c.count;
    stack.ReduceNum(c.dead);
    EXPECT_EQ(stack.count, c.left) << c.count << " less " << c.dead;
  }
}

struct StrengthCase {
  const char* name;
  int level;
  int hp;
  int attack;
  int defence;
};

std::ostream& operator<<(std::ostream& out, const StrengthCase& c) { return out << c.name; }

class SoldierStrength : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(SoldierStrength, IsLevelTimesHalfTheBaseValueCut) {
  const StrengthCase& c = GetParam();
  const SoldierModel stack(c.name, c.level);
  EXPECT_EQ(stack.GetHp(), c.hp);
  EXPECT_EQ(stack.GetAttr(), c.attack);
  EXPECT_EQ(stack.GetDef(), c.defence);
}

// The cut comes after the multiplication. A base of 35 gives 17 at level 1 but 35 at level 2,
// where cutting first would give 34; likewise a base of 55 gives 82 at level 3, not 81.
INSTANTIATE_TEST_SUITE_P(
    SoldierModel, SoldierStrength,
    ::testing::Values(StrengthCase{"一级步兵", 1, 20, 22, 25}, StrengthCase{"一级弓兵", 1, 20, 27, 20},
                      StrengthCase{"一级骑兵", 1, 17, 25, 22}, StrengthCase{"二级步兵", 2, 40, 45, 50},
                      StrengthCase{"二级骑兵", 2, 35, 50, 45}, StrengthCase{"三级弓兵", 3, 60, 82, 60}));

}  // namespace
}  // namespace orvan::testing
