#include "model/records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "world_builder.h"

namespace orvan {
namespace {

TEST(SoldierModelKind, FollowsTheNameWord) {
  EXPECT_EQ(SoldierModel("三级骑兵", 3).Type(), 2);
  EXPECT_EQ(SoldierModel("一级弓兵", 1).Type(), 1);
  EXPECT_EQ(SoldierModel("一级步兵", 1).Type(), 0);
  EXPECT_EQ(SoldierModel("无名", 1).Type(), 0);
}

// A stack's name decides its kind, so neither is written past the constructor and the save's own
// fields: each of these writes fails to compile, while the fields free to change compile.
template <class Stack>
concept NameWritable = requires(Stack& stack) {
  stack.Name() = std::string();
};
template <class Stack>
concept KindWritable = requires(Stack& stack) {
  stack.Type() = 1;
};
template <class Stack>
concept NameFieldReachable = requires(Stack& stack) {
  stack.name_ = std::string();
};
template <class Stack>
concept KindFieldReachable = requires(Stack& stack) {
  stack.type_ = 1;
};
template <class Stack>
concept CountWritable = requires(Stack& stack) {
  stack.count = 1;
};

TEST(SoldierModelKind, NameAndKindCannotBeWrittenDirectly) {
  static_assert(!NameWritable<SoldierModel>);
  static_assert(!KindWritable<SoldierModel>);
  static_assert(!NameFieldReachable<SoldierModel>);
  static_assert(!KindFieldReachable<SoldierModel>);
  static_assert(CountWritable<SoldierModel>, "the checks above would pass on any type otherwise");
  SoldierModel stack("二级骑兵", 2);
  stack.count = 9;
  EXPECT_EQ(stack.Name(), "二级骑兵");
  EXPECT_EQ(stack.Type(), 2);
}

// An order is named by its serial from its queuing on: orders before it leaving the queue move it,
// but the serial still finds it; a stack that was never an order has none.
TEST(TrainingQueue, OrdersAreFoundByTheirSerialWhileOthersLeave) {
  CityModel city(0, "城", kPlayerCountryId);
  const std::uint64_t first = city.QueueSoldiers(worlds::Stack("一级步兵", 1, 1, 10));
  const std::uint64_t second = city.QueueSoldiers(worlds::Stack("一级弓兵", 1, 2, 20));
  const std::uint64_t third = city.QueueSoldiers(worlds::Stack("一级骑兵", 1, 3, 30));
  EXPECT_NE(first, 0U);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_EQ(SoldierModel("一级步兵", 1).OrderSerial(), 0U);

  EXPECT_TRUE(city.DropTrainingOrder(first));
  EXPECT_FALSE(city.DropTrainingOrder(first));
  EXPECT_EQ(city.FindTrainingOrder(first), nullptr);
  ASSERT_NE(city.FindTrainingOrder(third), nullptr);
  EXPECT_EQ(city.FindTrainingOrder(third)->Name(), "一级骑兵");
  EXPECT_EQ(city.FindTrainingOrder(third)->time, 30);
  EXPECT_EQ(&city.soldierBuildList[1], city.FindTrainingOrder(third));
}

TEST(CityModelConstruction, NewCityHasThreeEmptyPlotsAndTwoDefences) {
  const CityModel city(7, "空城", kNobody);
  EXPECT_EQ(city.buildList.size(), 3U);
  for (const BuildModel& plot : city.buildList) {
    EXPECT_EQ(plot.Name(), "空");
    EXPECT_EQ(plot.Type(), 0);
    EXPECT_EQ(plot.Level(), 1);
  }
  ASSERT_EQ(city.defensesList.size(), 2U);
  EXPECT_NE(&city.defensesList[0], &city.defensesList[1]);
  EXPECT_EQ(city.defensesList[0].MaxValue(), 10);
  EXPECT_EQ(city.level, 1);
}

// A plot's kind and yield follow its name, and its city's workshop level and rates follow its
// plots; a defence work's capacity follows its level. So neither a plot's nor a work's fields, nor
// a city's plots, can be written past the calls that keep them true. The same writes are
// well-formed on the plain fields a save holds.
template <class Plot>
concept PlotNameWritable = requires(Plot& plot) {
  plot.name = std::string("金矿");
};
template <class Plot>
concept LevelWritable = requires(Plot& plot) {
  plot.level = 3;
};
template <class City>
concept PlotWritable = requires(City& city) {
  city.buildList[0] = BuildModel();
};
static_assert(PlotNameWritable<PlotFields> && LevelWritable<PlotFields> && LevelWritable<DefenceFields>);
static_assert(!PlotNameWritable<BuildModel> && !LevelWritable<BuildModel> && !LevelWritable<DefenseModel>);
static_assert(!PlotWritable<CityModel>);

// A city's name carries its capital mark and its owner decides whose it is: both change only
// through Rename and ChangeOwner. The same writes compile on a scouting report, which holds the
// two as plain copies.
template <class City>
concept CityNameWritable = requires(City& city) {
  city.name = std::string("主城");
};
template <class City>
concept OwnerWritable = requires(City& city) {
  city.ascription = 1;
};
static_assert(CityNameWritable<ScoutReport> && OwnerWritable<ScoutReport>);
static_assert(!CityNameWritable<CityModel> && !OwnerWritable<CityModel>);

TEST(CityModelIdentity, RenameKeepsTheCapitalMarkAndTheOwnerChangesAlone) {
  CityModel city(0, "北城", kNobody);
  EXPECT_FALSE(city.HasCapitalName());
  city.Rename("大汉主城");
  EXPECT_TRUE(city.HasCapitalName());
  city.ChangeOwner(kPlayerCountryId);
  EXPECT_TRUE(city.IsPlayers());
  EXPECT_EQ(city.Name(), "大汉主城");
  EXPECT_TRUE(city.HasCapitalName());
  city.Rename("北城");
  EXPECT_FALSE(city.HasCapitalName());
}

TEST(CityModelFood, FoodIsTheWarehouseEntry) {
  CityModel city(0, "城", kPlayerCountryId);
  EXPECT_EQ(city.GetFoods(), 0);
  city.AddProp("粮食", 30);
  city.AddProp("粮食", 12);
  EXPECT_EQ(city.GetFoods(), 42);
  EXPECT_TRUE(city.ReduceProp("粮食", 42));
  // Using up the last of the 30 + 12 = 42 removes the entry instead of leaving a zero behind, so
  // GetFoods has to read a missing entry as 0.
  EXPECT_FALSE(city.warehouse.Contains("粮食"));
  EXPECT_EQ(city.GetFoods(), 0);
}

// The hours find the food where they found it the hour before, unless its entry has moved: read
// between every change, the food is always the entry its name finds, wherever the others go.
TEST(CityModelFood, TheFoodIsFoundAgainWhereverItsEntryMoves) {
  CityModel city(0, "城", kPlayerCountryId);
  auto expectFood = [&](std::int64_t count, const char* step) {
    const PropModel* byName = city.warehouse.Find("粮食");
    EXPECT_EQ(city.GetFoods(), byName == nullptr ? 0 : byName->count) << step;
    EXPECT_EQ(city.GetFoods(), count) << step;
  };
  for (const char* goods : {"一级砖", "二级步兵装备"}) city.AddProp(goods, 5);
  city.AddFood(30);
  for (const char* goods : {"三级弓兵装备", "一级陷阱"}) city.AddProp(goods, 5);
  expectFood(30, "third of five");
  EXPECT_TRUE(city.ReduceProp("一级砖", 5));
  expectFood(30, "moved up, another goods where it was");
  city.AddFood(1);
  expectFood(31, "added where it is now");
  EXPECT_TRUE(city.ReduceFood(31));
  expectFood(0, "gone");
  city.AddFood(7);
  expectFood(7, "back at the end");
  city.warehouse.EraseFlagged();
  expectFood(7, "the equipment before it taken out");
}

// The hours find the food by what its key says; behind other goods, and after other goods came
// and went before it, it is the same entry the name finds, and it leaves the warehouse at 0.
TEST(CityModelFood, TheFoodFoundByItsKeyIsTheEntryOfItsName) {
  const struct {
    const char* label;
    std::vector<std::string> before;  // goods stored ahead of the food
    bool dropFirst;                   // the first of them taken out again before the food is read
  } cases[] = {
      {"alone", {}, false},
      {"behind goods", {"一级砖", "二级步兵装备"}, false},
      {"moved up", {"一级砖", "二级步兵装备"}, true},
      {"behind a name like it", {"粮食 ", "粮"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CityModel city(0, "城", kPlayerCountryId);
    for (const std::string& goods : c.before) city.AddProp(goods, 5);
    city.AddFood(30);
    if (c.dropFirst) {
      EXPECT_TRUE(city.ReduceProp(c.before.front(), 5));
    }
    city.AddProp("粮食", 12);
    EXPECT_EQ(city.GetFoods(), 42);
    ASSERT_NE(city.warehouse.Find("粮食"), nullptr);
    EXPECT_EQ(city.warehouse.Find("粮食")->count, 42);
    EXPECT_FALSE(city.ReduceFood(43));
    EXPECT_TRUE(city.ReduceFood(40));
    EXPECT_EQ(city.warehouse.Find("粮食")->count, 2);
    EXPECT_TRUE(city.ReduceFood(2));
    EXPECT_FALSE(city.warehouse.Contains("粮食"));
    EXPECT_EQ(city.GetFoods(), 0);
    EXPECT_EQ(city.warehouse.size(), c.before.size() - (c.dropFirst ? 1 : 0));
  }
}

TEST(CityModelSoldiers, CountSumsEveryStack) {
  CityModel city(0, "城", kPlayerCountryId);
  EXPECT_EQ(city.GetSoldierMapCount(), 0);
  SoldierModel infantry("一级步兵", 1);
  infantry.count = 50;
  infantry.time = -3;  // what only the first record has
  city.AddSoldier(infantry);
  SoldierModel more("一级步兵", 1);
  more.count = 20;
  city.AddSoldier(more);
  SoldierModel archers("二级弓兵", 2);
  archers.count = 5;
  city.AddSoldier(archers);
  EXPECT_EQ(city.soldierMap.size(), 2U);
  EXPECT_EQ(city.soldierMap.Find("一级步兵")->time, -3);  // the first record became the stack
  EXPECT_EQ(city.GetSoldierMapCount(), 75);
  city.CleanCity();
  EXPECT_EQ(city.GetSoldierMapCount(), 0);
}

// The computer's training adds soldiers after the likeness of a new order: the stacks are those
// that the same soldiers added by name make, a stack of an odd name included.
TEST(CityModelSoldiers, SoldiersLikeAnOrderJoinAsSoldiersOfItsName) {
  struct Case {
    std::string name;
    int level;
    std::int64_t count;
  };
  const std::vector<Case> cases = {{"三级弓兵", 3, 4}, {"三级弓兵", 3, 6}, {"二五级骑兵", 25, 1},
                                   {"无名", 2, 9},     {"一级步兵", 7, 2}, {"无名", 5, 1}};
  CityModel byName(0, "城", kPlayerCountryId);
  CityModel likeOrders(0, "城", kPlayerCountryId);
  for (const Case& each : cases) {
    byName.AddSoldiers(each.name, each.level, each.count);
    likeOrders.AddSoldiersLike(SoldierModel(each.name, each.level), each.count);
  }
  ASSERT_EQ(likeOrders.soldierMap.size(), byName.soldierMap.size());
  for (std::size_t index = 0; index < byName.soldierMap.size(); ++index) {
    const auto& [name, expected] = byName.soldierMap.At(index);
    const auto& [likeName, stack] = likeOrders.soldierMap.At(index);
    EXPECT_EQ(likeName, name);
    EXPECT_EQ(stack.Name(), expected.Name());
    EXPECT_EQ(stack.Type(), expected.Type()) << name;
    EXPECT_EQ(stack.level, expected.level) << name;
    EXPECT_EQ(stack.count, expected.count) << name;
    EXPECT_EQ(stack.time, 0) << name;
    EXPECT_EQ(stack.OrderSerial(), 0U) << name;
  }
}

// The check with a limit must give the same answer as comparing the full count. The cases cover no
// stacks, empty stacks, a sum exactly at the limit (150 + 50 against 200) and one above it. The
// sums of the last two do not fit in a signed 64-bit integer, so the test asks for agreement and
// names no expected answer.
TEST(CityModelSoldiers, MoreThanALimitAgreesWithTheCount) {
  struct Case {
    std::vector<std::int64_t> stacks;
    std::int64_t limit;
  };
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  for (const Case& c :
       {Case{{}, 0}, Case{{0, 0}, 0}, Case{{150, 50}, 200}, Case{{150, 51}, 200}, Case{{1001}, 1000},
        Case{{1, 2, 3, 995}, 1000}, Case{{kMost, kMost}, kMost - 1}, Case{{kMost, 5}, kMost}}) {
    CityModel city(0, "城", kPlayerCountryId);
    int level = 1;
    // Raising the level gives each stack a different name, so the counts stay spread over several
    // stacks.
    for (std::int64_t count : c.stacks) city.AddSoldiers(Common::SoldierName(level++, 0), 1, count);
    EXPECT_EQ(city.HasMoreSoldiersThan(c.limit), city.GetSoldierMapCount() > c.limit)
        << c.stacks.size() << " stacks, limit " << c.limit;
  }
}

TEST(AttrModelLists, AbsentArgumentKeepsAndEmptyArgumentEmpties) {
  AttrModel attr;
  SoldierMap stacks;
  SoldierModel stack("一级步兵", 1);
  stacks.Set(stack.Name(), stack);
  attr.SetSoldierList(&stacks);
  ASSERT_EQ(attr.soldierList.size(), 1U);
  EXPECT_EQ(attr.soldierList.Find("一级步兵")->Name(), stack.Name());  // the stack itself, by value
  attr.SetSoldierList(nullptr);
  EXPECT_EQ(attr.soldierList.size(), 1U);
  const SoldierMap none;
  attr.SetSoldierList(&none);
  EXPECT_TRUE(attr.soldierList.empty());

  GeneralList generals{GeneralModel(), GeneralModel()};
  attr.SetGeneralList(&generals);
  EXPECT_EQ(worlds::Serials(attr.generalList), worlds::Serials(generals));
  attr.SetGeneralList(nullptr);
  EXPECT_EQ(attr.generalList.size(), 2U);
}

TEST(OrvanGlobalQueries, CitiesOfACountryAndThePlayersExpeditions) {
  OrvanGlobal state;
  for (int id = 0; id < 4; ++id) {
    state.cityList.emplace_back(id, "城", id % 2 == 0 ? kNobody : kPlayerCountryId);
  }
  const auto unowned = state.GetCityForCountry(kNobody);
  ASSERT_EQ(unowned.size(), 2U);
  EXPECT_EQ(unowned[0]->id, 0);
  EXPECT_EQ(unowned[1]->id, 2);

  for (int countryId : {kPlayerCountryId, 123456, kPlayerCountryId}) {
    AttrModel attr;
    attr.countryId = countryId;
    state.SendExpedition(std::move(attr));
  }
  const auto mine = state.GetMyAttrList();
  ASSERT_EQ(mine.size(), 2U);
  EXPECT_EQ(mine[1], &state.attrList[2]);
}

TEST(OrvanGlobalInstance, ReplacingTheSingletonStopsTheOldClock) {
  StatePtr old = OrvanGlobal::GetInstance();
  // A made-up id stands for a running clock. SetInstance has to reset it to -1 on the instance it
  // replaces.
  old->threadId = 77;
  auto loaded = std::make_shared<OrvanGlobal>();
  OrvanGlobal::SetInstance(loaded);
  EXPECT_EQ(old->threadId, -1);
  EXPECT_EQ(OrvanGlobal::GetInstance(), loaded);
  OrvanGlobal::DropInstance();
  // The local pointer still owns the dropped object, so a newly made instance cannot land at the
  // same address and the comparison is reliable.
  EXPECT_NE(OrvanGlobal::GetInstance(), loaded);
}

TEST(GameDateCalendar, HoursRollOverDaysMonthsAndYears) {
  GameDate date = GameDate::Of(700, 12, 31, 23);
  date.AddHours(1);
  EXPECT_EQ(date, GameDate::Of(701, 1, 1, 0));
  // 704 divides by 4 and not by 100, so it has a 29 February.
  GameDate leap = GameDate::Of(704, 2, 28, 23);
  leap.AddHours(1);
  EXPECT_EQ(leap, GameDate::Of(704, 2, 29, 0));
  GameDate century = GameDate::Of(700, 2, 28, 23);  // 700 is not a leap year
  century.AddHours(1);
  EXPECT_EQ(century, GameDate::Of(700, 3, 1, 0));
  EXPECT_EQ(GameDate::Of(700, 1, 2, 3, 4, 5).ToClockText(), "0700/01/02 03:04:05");
  EXPECT_EQ(GameDate{}.ToIsoText(), "0001-01-01T00:00:00");
}

// The clock text is put together digit by digit for calendar dates; a broken record's values
// still come out whole, as the general formatter writes them.
TEST(GameDateCalendar, ClockTextPadsEveryFieldAndKeepsOutOfRangeValuesWhole) {
  // The year is padded to four digits and the other fields to two. Longer values are never cut:
  // 10000 keeps five digits, 100 seconds keep three, and -1 already fills its two places. The last
  // row uses the smallest int, written as a subtraction because its positive digits do not fit in
  // an int; it also catches a formatter that negates the value.
  const struct {
    GameDate date;
    const char* text;
  } cases[] = {
      {GameDate::Of(1, 1, 1), "0001/01/01 00:00:00"},
      {GameDate::Of(9999, 12, 31, 23, 59, 59), "9999/12/31 23:59:59"},
      {GameDate::Of(10000, 1, 1), "10000/01/01 00:00:00"},
      {GameDate::Of(700, -1, 1), "0700/-1/01 00:00:00"},
      {GameDate::Of(-2147483647 - 1, 1, 1, 0, 0, 100), "-2147483648/01/01 00:00:100"},
  };
  for (const auto& row : cases) EXPECT_EQ(row.date.ToClockText(), row.text) << row.text;
}

// The clock writes its text over the last one every hour: whatever was there before, longer or
// shorter, the text is the date's alone.
TEST(GameDateCalendar, ClockTextWrittenOverAnOldTextIsTheDatesAlone) {
  for (const std::string before : {"", "1989/1/1 00:00:00", "-2147483648/01/01 00:00:100 and more"}) {
    for (const GameDate& date : {GameDate::Of(700, 1, 2, 3, 4, 5), GameDate::Of(10000, 1, 1)}) {
      std::string text = before;
      date.WriteClockText(text);
      EXPECT_EQ(text, date.ToClockText()) << before;
    }
  }
}

// The right shape is not enough: 30 February, month 13, hour 24 and year 0 are all refused. So are
// a three-digit year and a space in place of the T.
TEST(GameDateCalendar, IsoTextReadsBackOnlyRealDates) {
  EXPECT_EQ(GameDate::FromIsoText("0700-02-03T04:05:06"), GameDate::Of(700, 2, 3, 4, 5, 6));
  for (const char* bad :
       {"0700-02-30T00:00:00", "0700-13-01T00:00:00", "0700-01-01T24:00:00", "700-01-01T00:00:00",
        "0700-01-01 00:00:00", "+700-01-01T00:00:0", "", "0000-01-01T00:00:00"}) {
    EXPECT_FALSE(GameDate::FromIsoText(bad).has_value()) << bad;
  }
}

// A plot keeps the address of one copy of its name kept for the run: the name it was given outlives
// the text it was given from, a name of no building included, and says what the plot yields.
TEST(PlotNames, OutliveTheTextTheyWereGivenFrom) {
  const struct {
    std::string name;
    PlotYield yield;
  } cases[] = {
      {"金矿", PlotYield::kGold},
      {"农田", PlotYield::kFood},
      {Common::kEmptyPlot, PlotYield::kNothing},
      {"城隍庙，一座比任何建筑的名字都长的庙", PlotYield::kNothing},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.name);
    BuildModel plot;
    {
      std::string text = given.name;
      plot = worlds::Plot(std::move(text)).Built().Level(3);
    }
    const BuildModel copy = plot;
    EXPECT_EQ(copy.Name(), given.name);
    EXPECT_EQ(copy.Fields().name, given.name);
    EXPECT_EQ(copy.Yield(), given.yield);
    EXPECT_EQ(copy.Level(), 3);
  }
}

TEST(CityModelCapitalMark, FollowsEveryNameTheCityIsGiven) {
  struct Case {
    const char* name;
    bool capital;
  };
  for (const Case& c : {Case{"秦主城", true}, Case{"主城", true}, Case{"秦城", false}, Case{"主", false},
                        Case{"城主", false}, Case{"", false}}) {
    EXPECT_EQ(CityModel(0, c.name, 123456).HasCapitalName(), c.capital) << c.name;
    // Starts from a name without the mark, so a true result can only come from Rename. A mark
    // worked out in the constructor alone would fail here.
    CityModel renamed(0, "边城", 123456);
    renamed.Rename(c.name);
    EXPECT_EQ(renamed.HasCapitalName(), c.capital) << c.name;
  }
  CityModel city(0, "秦主城", 123456);
  // The other direction: the mark must also go away when the new name lacks 主城.
  city.Rename("芸璐");
  EXPECT_FALSE(city.HasCapitalName());
}

TEST(OrderedMapEraseIf, KeepsTheOrderOfWhatStays) {
  OrderedMap<std::string, int> map;
  // Each value is the key's position, 0 to 4, so erasing odd values takes out b and d.
  for (const char* key : {"a", "b", "c", "d", "e"}) map.Set(key, static_cast<int>(map.size()));
  map.EraseIf([](const auto& entry) { return entry.second % 2 == 1; });
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "c", "e"}));
  // Setting an erased key must insert it again, taking the size from 3 to 4. A lookup entry left
  // over from before the erase would break this.
  map.Set("b", 9);
  EXPECT_EQ(map.size(), 4U);
}

}  // namespace
}  // namespace orvan
