/*
 * Checks raising and filling a city's two defence works, the wall and the traps. Tests set a work
 * up through Built, apply a command to the state, then read the work, the gold and the warehouse
 * back. A raise costs gold and starts a timer; a fill moves items from the warehouse into the
 * work. Refused commands must leave gold, stock and work as they were.
 */
#include "actions/defence_actions.h"

#include <gmock/gmock.h>

#include <climits>

#include "actions/command.h"
#include "actions_test.h"

namespace orvan::testing {
namespace {

using actions::DefenceWork;
using ::testing::ElementsAre;

class DefenceActions : public ActionsTest {
 protected:
  // Both getters look the work up anew at each call, so a check after a command or a second SetUp
  // sees the present values. They are const: tests change a work through Built.
  const DefenseModel& Wall() { return City().defensesList[CityModel::kWallIndex]; }
  const DefenseModel& Traps() { return City().defensesList[CityModel::kTrapIndex]; }
  worlds::City Built() { return worlds::City(*state, City()); }
};

// The price is 1000 gold for each level the work already has, so level 2 costs 2000 and the exact
// sum leaves 0.
TEST_F(DefenceActions, AWallAtLevelTwoCostsTwoThousandAndFillsFromLevelTwoBricks) {
  Built().Wall(worlds::Work(Wall()).Level(2).Capacity(20));
  City().golds = 2000;
  const actions::Quote quote = QuoteOf(actions::UpgradeDefence{City().id, DefenceWork::kWall});
  EXPECT_EQ(quote.question, "升级城墙需要铜钱x2000");
  EXPECT_EQ(quote.hours, 192);
  const actions::Outcome outcome =
      actions::ApplyCommand(*state, actions::UpgradeDefence{City().id, DefenceWork::kWall});
  ExpectDone(outcome, "");
  EXPECT_EQ(City().golds, 0);
  EXPECT_TRUE(Wall().IsBuild());
  EXPECT_EQ(Wall().Time(), 192);
  EXPECT_EQ(actions::FillItem(City(), DefenceWork::kWall), "二级砖");

  // While it is being raised, the menu shows the time left and a second raise is refused.
  City().golds = 5000;
  const actions::DefenceMenu menu = actions::DefenceMenuOf(City(), DefenceWork::kWall);
  EXPECT_EQ(menu.title, "请选择");
  EXPECT_TRUE(menu.upgrading);
  // One hour is shown as one second: 192 hours are 3 x 60 + 12, hence 00:03:12. The running time
  // stands where the raise option is otherwise offered.
  EXPECT_THAT(menu.options, ElementsAre("00:03:12", "添加"));
  // The 5000 gold would cover another 2000, so the refusal can only come from the raise already
  // running.
  ExpectRefused(actions::ApplyCommand(*state, actions::UpgradeDefence{City().id, DefenceWork::kWall}),
                "当前正在升级中");
  EXPECT_EQ(City().golds, 5000);
}

TEST_F(DefenceActions, TrapsQuoteTheirOwnTextAndItem) {
  Built().Traps(worlds::Work(Traps()).Level(3));
  EXPECT_EQ(QuoteOf(actions::UpgradeDefence{City().id, DefenceWork::kTraps}).question,
            "升级陷阱需要铜钱x3000");
  EXPECT_EQ(actions::FillItem(City(), DefenceWork::kTraps), "三级陷阱");
  EXPECT_THAT(actions::DefenceMenuOf(City(), DefenceWork::kTraps).options, ElementsAre("升级", "添加"));
  // One gold short of the 3000 quoted above, which pins the exact limit.
  City().golds = 2999;
  ExpectRefused(actions::ApplyCommand(*state, actions::UpgradeDefence{City().id, DefenceWork::kTraps}),
                "铜钱不足");
  EXPECT_FALSE(Traps().IsBuild());
  Built().Traps(worlds::Work(Traps()).Level(40));
  EXPECT_EQ(actions::FillItem(City(), DefenceWork::kTraps), "二五级陷阱")
      << "the highest item the workshop makes";
}

// The 192 hours at level 2 fit 24 x level cubed. By the same rule level 448 gives 2,157,969,408,
// just above INT_MAX (2,147,483,647), where an int would wrap to a negative time.
TEST_F(DefenceActions, AHighWallsTimerIsCappedNotWrapped) {
  Built().Wall(worlds::Work(Wall()).Level(448));
  City().golds = 448000;
  // Quoted before the raise: a work being raised has no raise to quote.
  const actions::Quote quote = QuoteOf(actions::UpgradeDefence{City().id, DefenceWork::kWall});
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::UpgradeDefence{City().id, DefenceWork::kWall}).done);
  EXPECT_EQ(Wall().Time(), INT_MAX);
  EXPECT_EQ(quote.hours, INT_MAX);
}

// At 1000 gold a level, level 0 would cost nothing, so a check of the gold alone would let it
// through.
TEST_F(DefenceActions, ALevelBelowOneIsNeverPaidFor) {
  Built().Wall(worlds::Work(Wall()).Level(0));
  City().golds = 100;
  ExpectRefused(actions::ApplyCommand(*state, actions::UpgradeDefence{City().id, DefenceWork::kWall}),
                "等级有误");
  EXPECT_EQ(City().golds, 100);
  EXPECT_FALSE(Wall().IsBuild());
}

TEST_F(DefenceActions, FillingTakesAtMostTheRoomLeft) {
  struct Case {
    const char* label;
    std::int64_t value;
    std::int64_t stock;
    std::int64_t maximum;
    std::int64_t count;
    const char* text;
    std::int64_t valueAfter;
    std::int64_t stockAfter;
  };
  // The maximum is the smaller of room and stock: with 4 of 10 filled and 100 bricks it is min(6,
  // 100) = 6. In the last case a count of 1 is also above the maximum of 0, yet the answer is the
  // missing stock, so that is checked before the range.
  const Case cases[] = {
      {"4 of 10 and 100 bricks", 4, 100, 6, 6, "添加成功", 10, 94},
      {"fewer bricks than room", 0, 3, 3, 2, "添加成功", 2, 1},
      {"the whole stock leaves the warehouse", 0, 3, 3, 3, "添加成功", 3, 0},
      {"a full wall", 10, 100, 0, 0, "添加数量必须大于0", 10, 100},
      {"past the capacity", 4, 100, 6, 7, "添加失败", 4, 100},
      {"more than the stock", 0, 3, 3, 4, "添加失败", 0, 3},
      {"no bricks at all", 0, 0, 0, 1, "当前仓库无城墙砖", 0, 0},
  };
  for (const Case& c : cases) {
    // Each case changes the wall and the warehouse, so the world is built afresh, or the bricks of
    // one case would add to the next.
    SetUp();
    Built().Wall(worlds::Work(Wall()).Value(c.value));
    if (c.stock > 0) City().AddProp("一级砖", c.stock);
    EXPECT_EQ(actions::FillMaximum(City(), DefenceWork::kWall), c.maximum) << c.label;
    const actions::Outcome outcome =
        actions::ApplyCommand(*state, actions::FillDefence{City().id, DefenceWork::kWall, c.count});
    EXPECT_EQ(outcome.text, c.text) << c.label;
    EXPECT_EQ(Wall().Value(), c.valueAfter) << c.label;
    EXPECT_EQ(Stock("一级砖"), c.stockAfter) << c.label;
  }
  // Reads the wall as the last case left it: refused, so still empty.
  EXPECT_EQ(actions::DefenceTextsOf(City(), DefenceWork::kWall).value, "耐久值:0/10");
}

TEST_F(DefenceActions, TrapsWithoutTrapsInTheWarehouse) {
  ExpectRefused(actions::CheckFillStock(City(), DefenceWork::kTraps), "当前仓库无陷阱");
  City().AddProp("一级陷阱", 5);
  EXPECT_TRUE(actions::CheckFillStock(City(), DefenceWork::kTraps).done);
  ExpectDone(actions::ApplyCommand(*state, actions::FillDefence{City().id, DefenceWork::kTraps, 5}),
             "添加成功");
  const actions::DefenceTexts texts = actions::DefenceTextsOf(City(), DefenceWork::kTraps);
  EXPECT_EQ(texts.level, "LV1");
  EXPECT_EQ(texts.value, "数量:5/10");
}

}  // namespace
}  // namespace orvan::testing
