/*
 * Checks a city's production orders and its warehouse: which products the workshop offers, what an
 * order costs and how long it takes, speeding up and cancelling, and listing and discarding goods.
 * Commands go through ApplyCommand on the state, and the tests then read the city itself and the
 * rows made for the screens. Orders are named by serial throughout, never by their place in the
 * queue. Tests with a table of cases call SetUp again for each one to get a fresh city.
 */
#include "actions/warehouse_actions.h"

#include <gmock/gmock.h>

#include "actions/command.h"
#include "actions/order_menu.h"
#include "actions_test.h"

namespace orvan::testing {
namespace {

using actions::OrderChoice;
using actions::Outcome;
using ::testing::ElementsAre;

class WarehouseActions : public ActionsTest {
 protected:
  std::vector<std::string> ProductNames() {
    std::vector<std::string> names;
    for (const actions::Product& product : actions::Products(City())) names.push_back(product.name);
    return names;
  }

  // The serial that names the new order.
  std::uint64_t Order(std::int64_t time) {
    // The order goes straight into the queue and not through Produce, so it costs no gold and
    // needs no workshop.
    worlds::City(*state, City()).QueueGoods(worlds::Goods("一级砖").Count(3).Hours(time));
    return City().propBuildList.LastSerial();
  }
  // Only for an order still in the queue, since the result of Find is used without a check.
  std::int64_t TimeOf(std::uint64_t order) { return City().propBuildList.Find(order)->time; }
};

TEST_F(WarehouseActions, ProductsFiveALevelUpToTheHighestWorkshop) {
  EXPECT_TRUE(ProductNames().empty()) << "no workshop";
  City().buildList.Build(0, "工部");
  EXPECT_THAT(ProductNames(),
              ElementsAre("一级步兵装备", "一级弓兵装备", "一级骑兵装备", "一级陷阱", "一级砖"))
      << "a workshop under construction already offers level 1";
  // The second workshop has level 2, and the highest level decides: 2 levels of 5 products make
  // 10, listed from the lowest level up.
  Finished(1, "工部", 2);
  EXPECT_THAT(ProductNames(),
              ElementsAre("一级步兵装备", "一级弓兵装备", "一级骑兵装备", "一级陷阱", "一级砖",
                          "二级步兵装备", "二级弓兵装备", "二级骑兵装备", "二级陷阱", "二级砖"));
  EXPECT_EQ(actions::Products(City())[0].need, "铜钱x10");
  // Level 40 is cut to 25, and 25 * 5 = 125.
  Finished(1, "工部", 40);
  const std::vector<std::string> names = ProductNames();
  ASSERT_EQ(names.size(), 125U) << "above level 25 the level words end";
  EXPECT_EQ(names.back(), "二五级砖");
}

TEST_F(WarehouseActions, NinetyFiveGoldOrdersNineUnits) {
  Finished(0, "工部", 1);
  City().golds = 95;
  // A unit costs 10 gold, so 95 pays for nine whole units and 5 gold stay in the city.
  EXPECT_EQ(actions::ProductionMaximum(City()), 9);
  const Outcome outcome = actions::ApplyCommand(*state, actions::Produce{City().id, "一级陷阱", 9});
  ExpectDone(outcome, "已成功加入生产队列");
  EXPECT_EQ(outcome.price, 90);
  EXPECT_EQ(City().golds, 5);
  ASSERT_EQ(City().propBuildList.size(), 1U);
  EXPECT_EQ(City().propBuildList[0].name, "一级陷阱");
  EXPECT_EQ(City().propBuildList[0].count, 9);
  // Ten hours a unit: 9 * 10 = 90.
  EXPECT_EQ(City().propBuildList[0].time, 90);
  const actions::ProductionOrderRow row = actions::ProductionOrderRows(City())[0];
  EXPECT_EQ(row.count, "9");
  // The 90 hours are written as a clock writes seconds, 60 to the next field, hence 1:30.
  EXPECT_EQ(row.time, "00:01:30");
}

// The rule line over the products tells what a unit takes, as Produce charges it.
TEST_F(WarehouseActions, TheRuleLineSaysWhatAUnitTakes) {
  Finished(0, "工部", 1);
  City().golds = 100;
  const Outcome outcome = actions::ApplyCommand(*state, actions::Produce{City().id, "一级砖", 1});
  ASSERT_TRUE(outcome.done);
  // The expected line is put together from what a real order of one unit was charged, so text and
  // rule cannot drift apart. The check after it pins the wording and the numbers.
  EXPECT_EQ(actions::ProductionRuleText(), "每件产品耗铜钱" + std::to_string(outcome.price) + ",生产" +
                                               std::to_string(City().propBuildList[0].time) + "小时");
  EXPECT_EQ(actions::ProductionRuleText(), "每件产品耗铜钱10,生产10小时");
}

TEST_F(WarehouseActions, ProduceRefusals) {
  struct Case {
    const char* label;
    std::size_t ordersBefore;
    std::int64_t gold;
    const char* product;
    std::int64_t count;
    const char* text;
  };
  // Each case is meant to meet one refusal only. The ninth order has gold enough, so the full
  // queue alone stops it; 9 gold is one short of a single unit; 95 pays for nine units but not
  // ten; the level 2 product meets a level 1 workshop.
  const Case cases[] = {
      {"the ninth order", 8, 1000, "一级砖", 1, "队列已满"},
      {"count 0", 0, 1000, "一级砖", 0, "生产数量不能小于0"},
      {"no gold at all", 0, 9, "一级砖", 1, "铜钱不足"},
      {"more than the gold pays", 0, 95, "一级砖", 10, "铜钱不足"},
      {"a level beyond the workshop", 0, 1000, "二级砖", 1, "当前工部无法生产二级砖"},
      {"debts", 0, -50, "一级砖", 1, "铜钱不足"},
  };
  for (const Case& c : cases) {
    // A fresh city for each case, or the eight orders of the first would fill the queue for the
    // rest.
    SetUp();
    Finished(0, "工部", 1);
    City().golds = c.gold;
    for (std::size_t i = 0; i < c.ordersBefore; ++i) Order(10);
    ExpectRefused(actions::ApplyCommand(*state, actions::Produce{City().id, c.product, c.count}), c.text);
    // A refused order neither charges the city nor enters the queue.
    EXPECT_EQ(City().golds, c.gold) << c.label;
    EXPECT_EQ(City().propBuildList.size(), c.ordersBefore) << c.label;
  }
  // The city still holds the last case's -50 gold.
  EXPECT_EQ(actions::ProductionMaximum(City()), 0) << "negative gold pays for nothing";
}

TEST_F(WarehouseActions, SpeedUpsAndCancel) {
  struct Case {
    OrderChoice choice;
    const char* question;
    std::int64_t timeAfter;
  };
  // A minute takes 60 off the time and costs 100 gold: five minutes turn 1000 into 700, ten into
  // 400. Thirty take 1800 and leave -800, because the time is not held at 0.
  const Case cases[] = {
      {OrderChoice::kFiveMinutes, "确认使用500铜钱加速5分钟吗", 700},
      {OrderChoice::kTenMinutes, "确认使用1000铜钱加速10分钟吗", 400},
      {OrderChoice::kThirtyMinutes, "确认使用3000铜钱加速30分钟吗", -800},
  };
  for (const Case& c : cases) {
    SetUp();
    // Exactly the price of the dearest choice, which must still be accepted.
    City().golds = 3000;
    const std::uint64_t order = Order(1000);
    const actions::Quote quote = QuoteOf(actions::SpeedUpProduction{City().id, order, c.choice});
    EXPECT_EQ(quote.question, c.question);
    ASSERT_TRUE(actions::ApplyCommand(*state, actions::SpeedUpProduction{City().id, order, c.choice}).done);
    EXPECT_EQ(TimeOf(order), c.timeAfter);
    EXPECT_EQ(City().golds, 3000 - quote.price);
  }
  // One gold short of the cheapest choice. There is no SetUp here, so the last case's order stays
  // in the queue beside the new one, and the sizes below are compared with a count taken before
  // the cancelling.
  City().golds = 499;
  const std::uint64_t poor = Order(1000);
  ExpectRefused(
      actions::ApplyCommand(*state, actions::SpeedUpProduction{City().id, poor, OrderChoice::kFiveMinutes}),
      "铜钱不足");
  EXPECT_EQ(TimeOf(poor), 1000);

  // Only the question is asked for; the halving is not carried out.
  EXPECT_EQ(QuoteOf(actions::HalveProductionTime{poor}).question, "确认观看广告减少一半生产时间吗？");
  EXPECT_EQ(QuoteOf(actions::CancelProduction{City().id, poor}).question,
            "确认取消该操作吗?\n注:取消不退还材料");
  const std::size_t before = City().propBuildList.size();
  ExpectDone(actions::ApplyCommand(*state, actions::CancelProduction{City().id, poor}), "取消成功");
  EXPECT_EQ(City().propBuildList.size(), before - 1);
  EXPECT_EQ(City().golds, 499) << "cancelling returns no gold";
}

// A screen's row names its order by serial: after an order before it has left the queue the row
// still reaches its own order, and an order that has left is refused without a charge.
TEST_F(WarehouseActions, AnOrderIsNamedByItsSerialAsTheQueueMoves) {
  City().golds = 1000;
  const std::uint64_t first = Order(100);
  const std::uint64_t second = Order(200);
  const std::uint64_t third = Order(300);
  const std::vector<actions::ProductionOrderRow> rows = actions::ProductionOrderRows(City());
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[2].order, third);

  ExpectDone(actions::ApplyCommand(*state, actions::CancelProduction{City().id, first}), "取消成功");
  // The rows were read before the cancelling. The third order has since moved up to index 1, so a
  // position would miss it, while the serial in the old row still finds it.
  ASSERT_TRUE(actions::ApplyCommand(
                  *state, actions::SpeedUpProduction{City().id, rows[2].order, OrderChoice::kFiveMinutes})
                  .done);
  // 300 less five minutes is 0. The order stays in the queue even so, since no clock step has run
  // to finish it.
  EXPECT_EQ(TimeOf(third), 0);
  EXPECT_EQ(TimeOf(second), 200);
  EXPECT_EQ(City().golds, 500);

  // The 500 gold left would just pay for five minutes, so the refusal comes from the missing order
  // and not from the price.
  ExpectRefused(
      actions::ApplyCommand(*state, actions::SpeedUpProduction{City().id, first, OrderChoice::kFiveMinutes}),
      "该队列已完成");
  ExpectRefused(actions::ApplyCommand(*state, actions::CancelProduction{City().id, first}), "该队列已完成");
  EXPECT_EQ(City().golds, 500);
  EXPECT_EQ(City().propBuildList.size(), 2U);
}

TEST_F(WarehouseActions, GoodsRowsAndDiscard) {
  City().AddProp("粮食", 800);
  City().AddProp("一级砖", 0);
  // Only these goods carry a price and the sale mark; goods not on sale show a dash for the price.
  worlds::City(*state, City()).Store(worlds::Goods("三级陷阱").Count(2).Price(40).OnSale());
  const std::vector<actions::GoodsRow> rows = actions::GoodsRows(City());
  ASSERT_EQ(rows.size(), 3U) << "goods with a count of 0 are listed too";
  EXPECT_EQ(rows[0].name, "粮食");
  EXPECT_EQ(rows[0].count, "800");
  EXPECT_EQ(rows[0].price, "-");
  EXPECT_EQ(rows[0].isSale, "否");
  EXPECT_EQ(rows[2].price, "40");
  EXPECT_EQ(rows[2].isSale, "是");

  EXPECT_EQ(QuoteOf(actions::Discard{City().id, "粮食"}).question, "确认丢弃粮食吗?");
  ExpectDone(actions::ApplyCommand(*state, actions::Discard{City().id, "粮食"}), "丢弃成功");
  EXPECT_EQ(City().GetFoods(), 0) << "discarding 粮食 removes all the city's food";
  // Discarding removes the entry itself. An entry left at a count of 0 would still be listed, as
  // the bricks above are.
  ExpectRefused(actions::ApplyCommand(*state, actions::Discard{City().id, "粮食"}), "仓库中没有粮食");
}

}  // namespace
}  // namespace orvan::testing
