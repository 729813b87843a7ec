// The warehouse screen and the workshop dialogs on the real templates: the goods and their
// discarding, the products of a workshop, ordering for gold, the queue's limit, the order menu and
// the rewarded speed-up.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_utils.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/game_state_lock.h"
#include "model/prop_model.h"
#include "ui/screens/warehouse_alert.h"
#include "ui/screens/warehouse_script.h"
#include "ui_harness.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

constexpr char kSlider[] = "dialog/alert/SliderDialog";
constexpr char kVideo[] = "ads/RewardVideo";
// The queue dialog and the product list share this path; it reads whichever of the two is on top.
constexpr char kRows[] = "Box/Scroll View/Viewport/Content";

class WarehouseScreenTest : public UiHarness {
 protected:
  // The home screen of a new game, hint closed; the title scene has preloaded a rewarded video.
  void Home() {
    StartNewGame("大汉");
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  }
  // Works only once a game has been started, since it dereferences the current city.
  CityModel& City() const { return *State()->CurrentCity(); }

  // A workshop of `level` as the city's only one (none for level 0), finished or not.
  void SetWorkshop(int level, bool finished = true) {
    GameStateLock lock;
    // Every existing workshop is removed first, so that the one set below alone decides the
    // products offered.
    for (std::size_t i = 0; i < City().buildList.size(); ++i) {
      if (City().buildList[i].Type() == *Common::buildMap().Find("工部"))
        City().buildList.Replace(i, BuildModel());
    }
    if (level == 0) return;
    // Plot 0 is overwritten whatever stood there.
    City().buildList.Replace(0, worlds::Plot("工部").Level(level).Built(finished));
  }
  void SetGold(std::int64_t golds) {
    GameStateLock lock;
    City().golds = golds;
  }
  // The serial that names the new order.
  std::uint64_t QueueOrder(const std::string& name, std::int64_t count, std::int64_t time) {
    // Queued directly, past the screen: no gold is paid and the limit of the queue is not tested
    // here.
    GameStateLock lock;
    City().propBuildList.Queue(worlds::Goods(name).Count(count).Hours(time));
    // Read under the same lock as the queueing, so the serial is certain to be this order's.
    return City().propBuildList.LastSerial();
  }
  // The order still queued under that serial; the caller holds the lock.
  PropModel& Queued(std::uint64_t order) {
    PropModel* queued = City().propBuildList.Find(order);
    EXPECT_NE(queued, nullptr) << "the order is still queued";
    static PropModel gone;
    return queued == nullptr ? gone : *queued;
  }

  // The path of the `n`-th row (from 1) under `box`, named for the press.
  std::string Row(const std::string& box, std::size_t n) {
    const std::vector<Node> rows = At(box).Children();
    // An index out of range gives a path that matches nothing, so the press fails with a message
    // instead of reading past the rows.
    if (n == 0 || n > rows.size()) return box + "/noRow" + std::to_string(n);
    const std::string name = "row" + std::to_string(n);
    // The row itself is renamed so the path can address it. The name is lost when the list is
    // rebuilt, so ask for the path again afterwards.
    rows[n - 1].SetName(name);
    return box + "/" + name;
  }
  std::vector<std::string> RowTexts(const std::string& box, const std::string& child) {
    std::vector<std::string> texts;
    for (const Node& row : At(box).Children()) texts.push_back(row.Find(child).Text());
    return texts;
  }
  // The warehouse screen, the queue dialog and the product list over it.
  ::testing::AssertionResult OpenProducts() {
    // The order matters: each button exists only on the screen the one before it opened. Three
    // presses of back undo it.
    for (const char* button : {"warehouse", "createProp", "Box/build"}) {
      if (auto pressed = Press(button); !pressed) return pressed;
    }
    return ::testing::AssertionSuccess();
  }
  // Picks `entry` in the order menu of the `n`-th order of the queue dialog and confirms it.
  ::testing::AssertionResult ChooseForOrder(std::size_t n, const std::string& entry) {
    if (auto pressed = Press(Row(kRows, n) + "/more"); !pressed) return pressed;
    // A press that opened something else must fail here, before an entry of the same name is
    // chosen elsewhere.
    if (TextAt("list/Text") != "请选择操作") return ::testing::AssertionFailure() << "no order menu";
    if (auto picked = Press(entry); !picked) return picked;
    return Press("Holder/SubmitBox/success");
  }
};

TEST_F(WarehouseScreenTest, TheWorkshopOffersFiveProductsALevelUpToTwentyFive) {
  struct Case {
    int level;
    bool finished;
    std::size_t products;
    std::vector<std::string> first;
  };
  // Five products a level, up to level 25: level 2 gives 10, and level 30 gives 125, not 150. An
  // unfinished workshop counts like a finished one.
  const std::vector<Case> cases = {
      {0, true, 0, {}},
      {1, false, 5, {"一级步兵装备", "一级弓兵装备", "一级骑兵装备", "一级陷阱", "一级砖"}},
      {2, true, 10, {"一级步兵装备", "一级弓兵装备", "一级骑兵装备", "一级陷阱", "一级砖", "二级步兵装备"}},
      {30, true, 125, {"一级步兵装备"}},
  };
  Home();
  for (const Case& c : cases) {
    SetWorkshop(c.level, c.finished);
    ASSERT_TRUE(OpenProducts());
    const std::vector<std::string> names = RowTexts(kRows, "name");
    // Must be fatal: std::equal below reads as many names as `first` holds and would run past a
    // shorter list.
    ASSERT_EQ(names.size(), c.products) << c.level;
    EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), names.begin())) << c.level;
    if (c.products > 0) {
      EXPECT_EQ(RowTexts(kRows, "need").back(), "铜钱x10");
    }
    if (c.products == 125) {
      EXPECT_EQ(names.back(), "二五级砖");
      ASSERT_TRUE(Press(Row(kRows, 125) + "/build")) << "the last product scrolls into reach";
      EXPECT_EQ(Dialogs().back(), kSlider);
      ASSERT_TRUE(Press("Box/back"));
      Shot("workshop_products_125");
    }
    // Leaves the product list, the queue and the warehouse, so the next case starts from the home
    // screen.
    for (const char* back : {"Box/back", "Box/back", "back"}) ASSERT_TRUE(Press(back));
  }
}

TEST_F(WarehouseScreenTest, NinetyFiveGoldOrderNineUnitsLeavingFive) {
  Home();
  SetWorkshop(1);
  SetGold(95);
  ASSERT_TRUE(OpenProducts());
  ASSERT_TRUE(Press(Row(kRows, 4) + "/build"));
  EXPECT_EQ(TextAt("Box/Text"), "请选择生产数量");
  // A unit costs 10 gold, and 95 / 10 is 9 whole units. They cost 90 and leave 5.
  EXPECT_EQ(At("Box/Slider").Maximum(), 9);
  ASSERT_TRUE(Slide("Box/Slider", 9));
  EXPECT_EQ(TextAt("Box/InputField"), "9");
  Shot("workshop_count_dialog");
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"已成功加入生产队列"});
  EXPECT_EQ(Dialogs().back(), WarehouseAlert::kProductsTemplate) << "the product list stays open";
  {
    GameStateLock lock;
    EXPECT_EQ(City().golds, 5);
    ASSERT_EQ(City().propBuildList.size(), 1U);
    EXPECT_EQ(City().propBuildList[0].name, "一级陷阱");
    EXPECT_EQ(City().propBuildList[0].count, 9);
    // Ten hours a unit: 9 * 10 = 90.
    EXPECT_EQ(City().propBuildList[0].time, 90);
  }
  // With 5 gold the slider's limit is 5 / 10 = 0, so submitting asks for nothing and is refused,
  // and the count dialog stays open.
  ASSERT_TRUE(Press(Row(kRows, 1) + "/build"));
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(Toasts().back(), "生产数量不能小于0");
  EXPECT_EQ(At("Box/Slider").Maximum(), 0) << "5 gold pay for nothing";
  ASSERT_TRUE(Press("Box/back"));

  EXPECT_TRUE(At(kRows).Children().size() == 5U) << "still the products";
  ASSERT_TRUE(Press("Box/back"));
  EXPECT_EQ(Dialogs().back(), WarehouseAlert::kQueueTemplate);
  EXPECT_EQ(RowTexts(kRows, "name"), std::vector<std::string>{"一级陷阱"}) << "rebuilt when the list closed";
  EXPECT_EQ(RowTexts(kRows, "count"), std::vector<std::string>{"9"});
  // The time is shown in sixties: 90 is one full 60 and 30 more.
  EXPECT_EQ(RowTexts(kRows, "time"), std::vector<std::string>{"00:01:30"});
  Shot("workshop_queue");

  // Exactly the order's time, so it is finished and its goods are in the warehouse before the
  // queue is closed.
  StepHours(90);
  ASSERT_TRUE(Press("Box/back"));
  EXPECT_EQ(RowTexts("listBox", "name").back(), "一级陷阱") << "the goods are rebuilt when the queue closes";
  EXPECT_EQ(RowTexts("listBox", "count").back(), "9");
}

TEST_F(WarehouseScreenTest, GoldBeyondThirtyTwoBitsOrdersWithoutWrapping) {
  Home();
  SetWorkshop(1);
  SetGold(100000000000);
  ASSERT_TRUE(OpenProducts());
  ASSERT_TRUE(Press(Row(kRows, 1) + "/build"));
  // Far beyond the limit on purpose: the slider holds it at 100,000,000,000 / 10 = 10,000,000,000,
  // itself more than 32 bits can hold.
  ASSERT_TRUE(Slide("Box/Slider", 1e12));
  EXPECT_EQ(TextAt("Box/InputField"), "10000000000");
  ASSERT_TRUE(Press("Box/submit"));
  GameStateLock lock;
  EXPECT_EQ(City().golds, 0);
  ASSERT_EQ(City().propBuildList.size(), 1U);
  EXPECT_EQ(City().propBuildList[0].count, 10000000000);
  EXPECT_EQ(City().propBuildList[0].time, 100000000000);
}

TEST_F(WarehouseScreenTest, ANinthOrderIsRefusedInTheListAndWhenItCloses) {
  Home();
  SetWorkshop(1);
  SetGold(1000);
  std::vector<std::uint64_t> orders;
  // The eight orders fill the queue; their times run from 10 to 17, so the last row is known by
  // its 17.
  for (int i = 0; i < 8; ++i) orders.push_back(QueueOrder("一级砖", 1, 10 + i));
  ASSERT_TRUE(Press("warehouse"));
  ASSERT_TRUE(Press("createProp"));
  ASSERT_EQ(At(kRows).Children().size(), 8U);
  Shot("workshop_queue_full");
  ASSERT_TRUE(Press("Box/build"));
  ASSERT_TRUE(Press(Row(kRows, 1) + "/build"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"队列已满"});
  EXPECT_EQ(Dialogs().back(), WarehouseAlert::kProductsTemplate) << "no count dialog";
  {
    GameStateLock lock;
    // Changed behind the screen's back: if closing the product list rebuilt the rows, the last
    // would show 99 and not 17.
    Queued(orders.back()).time = 99;
  }
  // Lets the first toast disappear, so the next comparison sees only the one raised by closing the
  // list.
  Advance(2.0);
  ASSERT_TRUE(Press("Box/back"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"队列已满"});
  EXPECT_EQ(RowTexts(kRows, "time").back(), "00:00:17") << "the order rows are left as they were";
  Advance(2.0);
  ASSERT_TRUE(ChooseForOrder(8, "取消")) << "the last order is in reach";
  EXPECT_EQ(Toasts(), std::vector<std::string>{"取消成功"});
  EXPECT_EQ(At(kRows).Children().size(), 7U);
  GameStateLock lock;
  EXPECT_EQ(City().propBuildList.size(), 7U);
  // Cancelling pays nothing back; the 1000 are simply untouched, as these orders were never paid
  // for.
  EXPECT_EQ(City().golds, 1000) << "no gold returned";
}

TEST_F(WarehouseScreenTest, AGoldSpeedUpClosesTheQueueAndAShortPurseKeepsIt) {
  Home();
  SetGold(3400);
  const std::uint64_t order = QueueOrder("二级砖", 20, 200);
  ASSERT_TRUE(Press("warehouse"));
  const std::vector<std::string> goodsBefore = RowTexts("listBox", "name");
  ASSERT_TRUE(Press("createProp"));
  ASSERT_TRUE(Press(Row(kRows, 1) + "/more"));
  Shot("workshop_order_menu");
  ASSERT_TRUE(Press("加速30分钟(3000铜钱)"));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "确认使用3000铜钱加速30分钟吗");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{WarehouseScript::kTemplate}) << "the queue dialog closes";
  {
    GameStateLock lock;
    // Thirty minutes are taken off as 1800: 200 - 1800 = -1600. The time may go below zero, and
    // the order stays queued until the clock next moves.
    EXPECT_EQ(Queued(order).time, -1600);
    EXPECT_EQ(City().golds, 400);
  }

  ASSERT_TRUE(Press("createProp"));
  // The 400 gold left are less than the 500 asked, so neither gold nor time may change.
  ASSERT_TRUE(ChooseForOrder(1, "加速5分钟(500铜钱)"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"铜钱不足"});
  EXPECT_EQ(Dialogs().back(), WarehouseAlert::kQueueTemplate) << "the queue stays";
  ASSERT_TRUE(Press(Row(kRows, 1) + "/more"));
  // The question is only read and not confirmed, so the order must still be there at the end.
  ASSERT_TRUE(Press("取消"));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "确认取消该操作吗?\n注:取消不退还材料");
  GameStateLock lock;
  EXPECT_EQ(Queued(order).time, -1600);
  EXPECT_EQ(City().golds, 400);
}

TEST_F(WarehouseScreenTest, DiscardingFoodTakesAllOfItAndOnlyItsRow) {
  Home();
  {
    GameStateLock lock;
    City().warehouse.clear();
    // More than a signed 32-bit number holds (2,147,483,647), so a narrowed count would show here.
    City().AddProp("粮食", 2197000000);
    City().AddProp("一级步兵装备", 12);
    worlds::City(*State(), City()).Store(worlds::Goods("二五级骑兵装备").Count(3).Price(1500).OnSale());
    // An entry with a count of 0 still has its row; only discarding removes one.
    City().AddProp("三级陷阱", 0);
  }
  ASSERT_TRUE(Press("warehouse"));
  EXPECT_EQ(RowTexts("listBox", "name"),
            (std::vector<std::string>{"粮食", "一级步兵装备", "二五级骑兵装备", "三级陷阱"}));
  EXPECT_EQ(RowTexts("listBox", "count"), (std::vector<std::string>{"2197000000", "12", "3", "0"}));
  // A price is shown only for goods on sale; the rest show a dash.
  EXPECT_EQ(RowTexts("listBox", "price"), (std::vector<std::string>{"-", "-", "1500", "-"}));
  EXPECT_EQ(RowTexts("listBox", "isSale"), (std::vector<std::string>{"否", "否", "是", "否"}));
  Shot("warehouse_screen");

  ASSERT_TRUE(Press(Row("listBox", 1) + "/more"));
  EXPECT_EQ(TextAt("list/Text"), "请选择");
  ASSERT_TRUE(Press("丢弃"));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "确认丢弃粮食吗?");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"丢弃成功"});
  EXPECT_EQ(RowTexts("listBox", "name"),
            (std::vector<std::string>{"一级步兵装备", "二五级骑兵装备", "三级陷阱"}));
  GameStateLock lock;
  EXPECT_EQ(City().GetFoods(), 0);
  // The entry itself is gone, not merely set to 0, which would have left a row like that of 三级陷阱.
  EXPECT_EQ(City().warehouse.Find("粮食"), nullptr);
}

TEST_F(WarehouseScreenTest, FortyKindsOfGoodsScroll) {
  Home();
  {
    GameStateLock lock;
    City().warehouse.clear();
    // Eight levels of five kinds make forty different names, hence forty rows.
    for (int level = 1; level <= 8; ++level) {
      for (const char* kind : {"级步兵装备", "级弓兵装备", "级骑兵装备", "级陷阱", "级砖"}) {
        City().AddProp(Common::LevelWord(level) + kind, 1000000000LL * level);
      }
    }
  }
  ASSERT_TRUE(Press("warehouse"));
  ASSERT_EQ(At("listBox").Children().size(), 40U);
  // The menu opens only if the fortieth row could be scrolled into reach.
  ASSERT_TRUE(Press(Row("listBox", 40) + "/more"));
  ASSERT_TRUE(Press("返回"));
  Shot("warehouse_screen_40_kinds");
}

TEST_F(WarehouseScreenTest, AWatchedVideoHalvesTheOrderAndAVideoClosedEarlyGrantsNothing) {
  struct Case {
    int videoSeconds;
    std::int64_t timeAfter;
  };
  // A video of 0 seconds is over when it is closed after one second, and the time is halved in
  // whole numbers: 101 / 2 = 50. One of 3 seconds is not, and the 101 stay.
  for (const Case c : {Case{0, 50}, Case{3, 101}}) {
    // Set before Home, because the video is preloaded on the way there and a later change would
    // not reach it.
    adNetwork_.SetLengths({.splashSeconds = 3, .videoSeconds = c.videoSeconds});
    Home();
    const std::uint64_t order = QueueOrder("一级步兵装备", 10, 101);
    ASSERT_TRUE(Press("warehouse"));
    ASSERT_TRUE(Press("createProp"));
    ASSERT_TRUE(Press(Row(kRows, 1) + "/more"));
    ASSERT_TRUE(Press("加速一半(广告)"));
    EXPECT_EQ(TextAt("Holder/Message/Text"), "确认观看广告减少一半生产时间吗？");
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
    ASSERT_EQ(driver_.Overlays(), std::vector<std::string>{kVideo});
    EXPECT_EQ(Dialogs(), std::vector<std::string>{WarehouseScript::kTemplate}) << "the queue dialog closes";
    Advance(1.0);
    ASSERT_TRUE(Press("close"));
    // Leaves time for a late reward, so the unchanged 101 of the second case means that none came.
    Advance(3.0);
    {
      GameStateLock lock;
      EXPECT_EQ(Queued(order).time, c.timeAfter) << c.videoSeconds;
    }
    ASSERT_TRUE(Press("back"));
  }
}

}  // namespace
}  // namespace orvan::ui
