/*
 * Checks soldier training from the rows a city offers to the stacks it ends up with. Finished
 * buildings decide what can be trained, Train takes one piece of equipment per soldier and queues
 * an order, and the hourly city run turns a finished order into a stack. Orders are addressed by
 * serial, so the speed-up, halving and cancel commands can tell that an order has gone. The tests
 * also compare the quotes, menu texts and rule lines with what the commands really charge.
 */
#include "actions/soldier_actions.h"

#include <gmock/gmock.h>

#include <limits>

#include "actions/command.h"
#include "actions/order_menu.h"
#include "actions_test.h"
#include "engine/t_utils.h"

namespace orvan::testing {
namespace {

using actions::OrderChoice;
using actions::Outcome;
using ::testing::ElementsAre;

class SoldierActions : public ActionsTest {
 protected:
  std::vector<std::string> TrainableNames() {
    std::vector<std::string> names;
    for (const actions::TrainableRow& row : actions::TrainableRows(City())) names.push_back(row.name);
    return names;
  }

  // A queued order of ten infantry, named by its serial.
  std::uint64_t Order(std::int64_t time) {
    return worlds::City(*state, City()).QueueSoldiers(worlds::Stack("一级步兵", 1, 10, time)).LastOrder();
  }
  // The order must still be in the queue, because the result of the search is dereferenced
  // unchecked.
  SoldierModel& Queued(std::uint64_t order) { return *City().FindTrainingOrder(order); }
};

TEST_F(SoldierActions, TrainableRowsByTypeOfFirstFinishedBuildingAndLevel) {
  struct Case {
    const char* label;
    std::vector<std::pair<std::string, int>> finished;
    std::vector<std::string> rows;
  };
  // Rows run from level 1 to the highest finished building of a type, so barracks at 2 and 4 give
  // four rows and not six. Types follow the plot order of their first finished building, which
  // puts the stable on plot 0 ahead of the barracks on plot 2.
  const Case cases[] = {
      {"one barracks at level 3", {{"兵营", 3}}, {"一级步兵", "二级步兵", "三级步兵"}},
      {"barracks at 2 and 4 give 1 to 4 once",
       {{"兵营", 2}, {"兵营", 4}},
       {"一级步兵", "二级步兵", "三级步兵", "四级步兵"}},
      {"the stable comes first",
       {{"马厩", 1}, {"金矿", 5}, {"兵营", 2}},
       {"一级骑兵", "一级步兵", "二级步兵"}},
      {"above level 25 the level words end", {{"靶场", 30}}, {}},
      {"no training building", {{"工部", 3}}, {}},
  };
  for (const Case& c : cases) {
    // Running the setup again gives each case a new city, without the buildings of the case
    // before.
    SetUp();
    for (std::size_t i = 0; i < c.finished.size(); ++i)
      Finished(i, c.finished[i].first, c.finished[i].second);
    // This case leaves its rows empty in the table and is checked by number and last name: a
    // building at level 30 still offers 25 rows.
    if (std::string(c.label).starts_with("above")) {
      const std::vector<std::string> names = TrainableNames();
      ASSERT_EQ(names.size(), 25U);
      EXPECT_EQ(names.back(), "二五级弓兵");
      continue;
    }
    EXPECT_EQ(TrainableNames(), c.rows) << c.label;
  }
}

TEST_F(SoldierActions, UnfinishedBuildingsTrainNothing) {
  // Build only starts the building here, and it must not offer soldiers until it is finished.
  City().buildList.Build(0, "兵营");
  EXPECT_TRUE(actions::TrainableRows(City()).empty());
}

TEST_F(SoldierActions, OfferedStrengthsShowAFractionOnlyWhenThereIsOne) {
  Finished(0, "马厩", 2);
  Finished(1, "兵营", 1);
  const std::vector<actions::TrainableRow> rows = actions::TrainableRows(City());
  // Two rows from the stable at level 2 and one from the barracks at level 1.
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[0].name, "一级骑兵");
  EXPECT_EQ(rows[0].hp, "17.5");
  EXPECT_EQ(rows[0].attr, "25");
  EXPECT_EQ(rows[0].def, "22.5");
  EXPECT_EQ(rows[0].need, "一级骑兵装备");
  EXPECT_EQ(rows[1].hp, "35");
  EXPECT_EQ(rows[1].level, 2);
  EXPECT_EQ(rows[2].hp, "20");

  // The stack itself cuts to whole numbers.
  worlds::Garrison(City(), worlds::Stack("一级骑兵", 1, 3));
  worlds::Garrison(City(), worlds::Stack("一级步兵", 1, 0));
  const std::vector<actions::StackRow> stacks = actions::StackRows(City());
  ASSERT_EQ(stacks.size(), 1U) << "a stack with 0 soldiers is not listed";
  // The offered row showed 17.5 for the same soldier, and the stack row shows 17.
  EXPECT_EQ(stacks[0].hp, "17");
  EXPECT_EQ(stacks[0].count, "3");
  EXPECT_EQ(stacks[0].type, "骑兵");
}

TEST_F(SoldierActions, TrainingFiveOfLevelTwoConsumesTheirEquipment) {
  Finished(0, "兵营", 3);
  City().AddProp("二级步兵装备", 7);
  EXPECT_EQ(actions::TrainingMaximum(City(), "二级步兵"), 7);
  const Outcome outcome = actions::ApplyCommand(*state, actions::Train{City().id, "二级步兵", 5});
  ExpectDone(outcome, "已成功加入队列");
  EXPECT_EQ(Stock("二级步兵装备"), 2);
  ASSERT_EQ(City().soldierBuildList.size(), 1U);
  const SoldierModel& order = City().soldierBuildList[0];
  EXPECT_EQ(order.Name(), "二级步兵");
  EXPECT_EQ(order.level, 2);
  EXPECT_EQ(order.count, 5);
  // Training takes 10 hours per soldier, so five take 50.
  EXPECT_EQ(order.time, 50);
  EXPECT_THAT(actions::TrainingOrderRows(City())[0].count, "数量:5");
  EXPECT_THAT(actions::TrainingOrderRows(City())[0].time, "剩余时间:00:00:50");

  // Each call is one game hour, so 50 calls use up the order's 50 hours and the soldiers join the
  // city.
  for (int hour = 0; hour < 50; ++hour) TUtils::GetInstance().RunCitySoldier(*state, City());
  ASSERT_TRUE(City().soldierMap.Contains("二级步兵"));
  EXPECT_EQ(City().soldierMap.Find("二级步兵")->level, 2);
}

// The screens' rule lines tell what training takes, as Train charges it.
TEST_F(SoldierActions, TheRuleLinesSayWhatTrainingTakes) {
  Finished(0, "兵营", 1);
  City().AddProp("一级步兵装备", 1);
  ExpectDone(actions::ApplyCommand(*state, actions::Train{City().id, "一级步兵", 1}), "已成功加入队列");
  // The expected text takes its hours from a real order for one soldier, so the line cannot drift
  // from what Train charges. The fixed text after it catches both changing together.
  EXPECT_EQ(actions::TrainingRuleText(),
            "每名士兵消耗一件装备,训练" + std::to_string(City().soldierBuildList[0].time) + "小时");
  EXPECT_EQ(actions::TrainingRuleText(), "每名士兵消耗一件装备,训练10小时");
  while (City().soldierBuildList.size() < 8) Order(10);
  ExpectRefused(actions::CheckTrainingQueueRoom(City()), "队列已满");
  // The limit is read from a queue that was filled until it refused, not from a constant.
  EXPECT_EQ(actions::TrainingQueueLimitText(),
            "至多" + std::to_string(City().soldierBuildList.size()) + "队");
}

TEST_F(SoldierActions, TrainingTheWholeStockRemovesTheItem) {
  Finished(0, "靶场", 1);
  City().AddProp("一级弓兵装备", 4);
  ExpectDone(actions::ApplyCommand(*state, actions::Train{City().id, "一级弓兵", 4}), "已成功加入队列");
  // Taking 4 of 4 must remove the entry itself, not leave one with a count of 0.
  EXPECT_FALSE(City().warehouse.Contains("一级弓兵装备"));
}

TEST_F(SoldierActions, TrainRefusals) {
  struct Case {
    const char* label;
    std::size_t ordersBefore;
    std::int64_t stock;
    const char* soldier;
    std::int64_t count;
    const char* text;
  };
  // A count of 0 is refused as well as a negative one. With barracks at level 2, a level 3 soldier
  // is refused even though the equipment is in stock.
  const Case cases[] = {
      {"the ninth order", 8, 10, "一级步兵", 1, "队列已满"},
      {"count 0", 0, 10, "一级步兵", 0, "征兵数量不能小于0"},
      {"a negative count", 0, 10, "一级步兵", -3, "征兵数量不能小于0"},
      {"no equipment", 0, 0, "一级步兵", 1, "一级步兵装备不足"},
      {"more than the stock", 0, 10, "一级步兵", 11, "一级步兵装备不足"},
      {"a level the barracks does not reach", 0, 10, "三级步兵", 1, "当前城池无法训练三级步兵"},
      {"a kind the city cannot train", 0, 10, "一级骑兵", 1, "当前城池无法训练一级骑兵"},
  };
  for (const Case& c : cases) {
    SetUp();
    Finished(0, "兵营", 2);
    if (c.stock > 0) City().AddProp(std::string(c.soldier) + "装备", c.stock);
    for (std::size_t i = 0; i < c.ordersBefore; ++i) Order(10);
    ExpectRefused(actions::ApplyCommand(*state, actions::Train{City().id, c.soldier, c.count}), c.text);
    // A refusal must come before the equipment is taken, so both the stock and the queue are
    // compared with their values from before the command.
    EXPECT_EQ(Stock(std::string(c.soldier) + "装备"), c.stock) << c.label << ": nothing consumed";
    EXPECT_EQ(City().soldierBuildList.size(), c.ordersBefore) << c.label;
  }
}

TEST_F(SoldierActions, QueueRoomBeforeTheCountDialog) {
  // Seven orders leave room for one more, and the eighth fills the queue.
  for (int i = 0; i < 7; ++i) Order(10);
  EXPECT_TRUE(actions::CheckTrainingQueueRoom(City()).done);
  Order(10);
  ExpectRefused(actions::CheckTrainingQueueRoom(City()), "队列已满");
}

TEST_F(SoldierActions, AHugeStockTrainsWithoutWrappingTheTime) {
  Finished(0, "兵营", 1);
  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  City().AddProp("一级步兵装备", most);
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Train{City().id, "一级步兵", most}).done);
  // Multiplying the largest 64-bit count by 10 would overflow, which is undefined for signed
  // numbers, so the time has to stop at the maximum.
  EXPECT_EQ(City().soldierBuildList[0].time, most) << "count x 10 held at the largest time";
}

TEST_F(SoldierActions, GoldSpeedUps) {
  struct Case {
    OrderChoice choice;
    std::int64_t gold;
    bool done;
    std::int64_t goldAfter;
    std::int64_t timeAfter;
    const char* question;
  };
  // A game hour counts as one second here, so 5 minutes take off 300 hours: 100 - 300 = -200. Ten
  // minutes take 600 and thirty take 1800. The time may go below 0 and is stored that way, not cut
  // to 0. The last case is one gold short, so gold and time stay as they were.
  const Case cases[] = {
      {OrderChoice::kFiveMinutes, 500, true, 0, -200, "确认使用500铜钱加速5分钟吗？"},
      {OrderChoice::kTenMinutes, 1500, true, 500, -500, "确认使用1000铜钱加速10分钟吗？"},
      {OrderChoice::kThirtyMinutes, 3000, true, 0, -1700, "确认使用3000铜钱加速30分钟吗？"},
      {OrderChoice::kThirtyMinutes, 2999, false, 2999, 100, "确认使用3000铜钱加速30分钟吗？"},
  };
  for (const Case& c : cases) {
    SetUp();
    City().golds = c.gold;
    const std::uint64_t order = Order(100);
    // The question is read before the command runs, and asking for it must not charge the gold.
    EXPECT_EQ(QuoteOf(actions::SpeedUpTraining{City().id, order, c.choice}).question, c.question);
    const Outcome outcome =
        actions::ApplyCommand(*state, actions::SpeedUpTraining{City().id, order, c.choice});
    EXPECT_EQ(outcome.done, c.done);
    EXPECT_EQ(outcome.text, c.done ? "" : "铜钱不足");
    EXPECT_EQ(City().golds, c.goldAfter);
    EXPECT_EQ(Queued(order).time, c.timeAfter);
  }
}

TEST_F(SoldierActions, ThirtyMinutesOnOneHundredHoursFinishesAtTheNextHour) {
  City().golds = 3000;
  const std::uint64_t order = Order(100);
  ASSERT_TRUE(
      actions::ApplyCommand(*state, actions::SpeedUpTraining{City().id, order, OrderChoice::kThirtyMinutes})
          .done);
  // The time left is now -1700, and for such a time the text ends after its label. The order stays
  // in the queue until the next hourly run delivers its ten soldiers.
  EXPECT_EQ(actions::TrainingTimeText(Queued(order)), "剩余时间:");
  TUtils::GetInstance().RunCitySoldier(*state, City());
  EXPECT_TRUE(City().soldierBuildList.empty());
  EXPECT_EQ(City().soldierMap.Find("一级步兵")->count, 10);
}

TEST_F(SoldierActions, AnOrderTheClockFinishedKeepsTheGold) {
  City().golds = 5000;
  const std::uint64_t order = Order(1);  // the screen's row keeps the order's serial
  // One run finishes the one-hour order, so the serial kept above no longer names anything. Both
  // the speed-up and the cancel must then refuse before touching the gold.
  TUtils::GetInstance().RunCitySoldier(*state, City());
  ExpectRefused(
      actions::ApplyCommand(*state, actions::SpeedUpTraining{City().id, order, OrderChoice::kFiveMinutes}),
      "该队列已完成");
  ExpectRefused(actions::ApplyCommand(*state, actions::CancelTraining{City().id, order}), "该队列已完成");
  EXPECT_EQ(City().golds, 5000);
}

TEST_F(SoldierActions, CancelAndDismiss) {
  Order(30);
  // Two orders with different times show which one was cancelled: the one with 30 hours must be
  // left.
  const std::uint64_t second = Order(40);
  EXPECT_EQ(QuoteOf(actions::CancelTraining{City().id, second}).question,
            "确认取消一级步兵建造队列吗?\n注:取消资源将消失");
  EXPECT_EQ(QuoteOf(actions::HalveTrainingTime{second}).question, "确认观看广告加速一半建造时间吗？");
  ExpectDone(actions::ApplyCommand(*state, actions::CancelTraining{City().id, second}), "取消成功");
  ASSERT_EQ(City().soldierBuildList.size(), 1U);
  EXPECT_EQ(City().soldierBuildList[0].time, 30);

  worlds::Garrison(City(), worlds::Stack("二级弓兵", 2, 50));
  EXPECT_EQ(QuoteOf(actions::Dismiss{City().id, "二级弓兵"}).question,
            "确认解散二级弓兵么？\n注:解散将永久消失");
  ExpectDone(actions::ApplyCommand(*state, actions::Dismiss{City().id, "二级弓兵"}), "解散成功");
  EXPECT_TRUE(City().soldierMap.empty());
  // Dismissing removes the whole stack, so a second dismissal finds nothing and is refused by
  // name.
  ExpectRefused(actions::ApplyCommand(*state, actions::Dismiss{City().id, "二级弓兵"}),
                "当前城池没有二级弓兵");
}

TEST_F(SoldierActions, OrderMenuEntriesAndTheirGold) {
  std::vector<std::string> texts;
  for (const actions::OrderMenuEntry& entry : actions::OrderMenuEntries()) texts.push_back(entry.text);
  EXPECT_THAT(texts, ElementsAre("加速一半(广告)", "加速5分钟(500铜钱)", "加速10分钟(1000铜钱)",
                                 "加速30分钟(3000铜钱)", "取消"));
  // The chosen entry comes back as its text, so the lookup must match the menu wording exactly,
  // price included.
  EXPECT_EQ(actions::OrderChoiceOf("加速10分钟(1000铜钱)"), OrderChoice::kTenMinutes);
  EXPECT_EQ(actions::GoldSpeedUpChoiceFor(3000), OrderChoice::kThirtyMinutes);
  // No speed-up costs 2000, and the lookup gives no value instead of the nearest choice.
  EXPECT_FALSE(actions::GoldSpeedUpChoiceFor(2000).has_value());
  // The menu's cancel entry shares the choice type with the speed-ups, so the command itself has
  // to reject it.
  ExpectRefused(
      actions::ApplyCommand(*state, actions::SpeedUpTraining{City().id, Order(5), OrderChoice::kCancel}),
      "该操作不是铜钱加速");
}

}  // namespace
}  // namespace orvan::testing
