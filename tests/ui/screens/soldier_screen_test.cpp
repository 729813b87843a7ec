// The soldier screen and its training dialogs on the real templates: what a city's barracks offer,
// training from the warehouse, the queue's limit, the order menu, dismissals and the rewarded
// speed-up.

#include <QCoreApplication>
#include <QKeyEvent>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_utils.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/game_state_lock.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"
#include "ui/screens/soldier_alert.h"
#include "ui/screens/soldier_script.h"
#include "ui_harness.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

// Works the soldier screen by presses, typing and the back key, then checks both the rows on show
// and the city's data beneath them. Home comes first in each test, because the helpers that set
// plots, stock, stacks and orders act on the current city. Rows are snapshots: a change made
// straight to the city shows up once the screen rebuilds its list, and several tests use that gap
// to tell whether a rebuild took place. Data is read and changed under GameStateLock, in short
// blocks between the presses.
constexpr char kSlider[] = "dialog/alert/SliderDialog";
constexpr char kQuestion[] = "dialog/alert/DoubleDialog";
constexpr char kVideo[] = "ads/RewardVideo";

// A plot as the tests describe it; SetPlots turns it into a game plot through worlds::Plot, which
// is a different type.
struct Plot {
  std::string name;
  int level;
  bool finished = true;
};

class SoldierScreenTest : public UiHarness {
 protected:
  // The home screen of a new game, hint closed; the title scene has preloaded a rewarded video.
  void Home() {
    StartNewGame("大汉");
    // Closes the hint that lies over the home screen, so that later presses reach the screen's own
    // buttons.
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  }
  // Needs a game with a current city, so it may not be called before Home. It gives the live city,
  // not a copy.
  CityModel& City() const { return *State()->CurrentCity(); }

  // The city's first plots replaced by `plots` (more plots where the city has too few), the rest empty.
  void SetPlots(const std::vector<Plot>& plots) {
    GameStateLock lock;
    while (City().buildList.size() < plots.size()) City().buildList.Add();
    for (std::size_t i = 0; i < City().buildList.size(); ++i) {
      if (i >= plots.size()) {
        // Surplus plots are overwritten with an empty one and not removed, so nothing from an
        // earlier call remains and the city keeps its number of plots.
        City().buildList.Replace(i, BuildModel());
        continue;
      }
      City().buildList.Replace(i, worlds::Plot(plots[i].name).Level(plots[i].level).Built(plots[i].finished));
    }
  }
  void Stock(const std::string& goods, std::int64_t count) {
    GameStateLock lock;
    City().AddProp(goods, count);
  }
  // A queued order, named by its serial.
  std::uint64_t QueueOrder(const std::string& name, int level, std::int64_t count, std::int64_t time) {
    GameStateLock lock;
    // The serial lets a test find the same order again through FindTrainingOrder, whatever its row
    // shows.
    return City().QueueSoldiers(worlds::Stack(name, level, count, time));
  }
  void Station(const std::string& name, int level, std::int64_t count) {
    GameStateLock lock;
    worlds::Garrison(City(), worlds::Stack(name, level, count));
  }

  // The path of the `n`-th row (from 1) under `box`, named for the press.
  std::string Row(const std::string& box, std::size_t n) {
    const std::vector<Node> rows = At(box).Children();
    // A row that isn't there gives a path such as "listBox/noRow3", so the press fails with a
    // message instead of indexing past the end.
    if (n == 0 || n > rows.size()) return box + "/noRow" + std::to_string(n);
    const std::string name = "row" + std::to_string(n);
    // Renaming gives this one row a path of its own. The name is set on the row as it stands now,
    // so Row has to be called again after a rebuild.
    rows[n - 1].SetName(name);
    return box + "/" + name;
  }
  // The text of `child` in every row under `box`; the row's own text for no child.
  std::vector<std::string> RowTexts(const std::string& box, const std::string& child) {
    std::vector<std::string> texts;
    for (const Node& row : At(box).Children())
      texts.push_back(child.empty() ? row.Text() : row.Find(child).Text());
    return texts;
  }
  // The list of soldier types in the training dialog.
  static constexpr char kOffered[] = "Box/Scroll View/Viewport/Content";

  void PressBackKey() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the events can live on the stack.
    QCoreApplication::sendEvent(&stage_.Window(), &press);
    QCoreApplication::sendEvent(&stage_.Window(), &release);
    Drain();
  }

  // Picks `entry` in the order menu of the `n`-th order and answers its question.
  ::testing::AssertionResult ChooseForOrder(std::size_t n, const std::string& entry, bool confirm = true) {
    // Each step hands back its own failure, so the caller sees which press went wrong. The title
    // is checked first, so that an entry's name is not looked for in some other dialog.
    if (auto pressed = Press(Row("buildListBox", n) + "/more"); !pressed) return pressed;
    if (TextAt("list/Text") != "请选择") return ::testing::AssertionFailure() << "no order menu";
    if (auto picked = Press(entry); !picked) return picked;
    return Press(confirm ? "Holder/SubmitBox/success" : "Holder/SubmitBox/cancel");
  }
};

TEST_F(SoldierScreenTest, ALevelThreeBarracksTrainsFiveOfTheSecondRowFromTheWholeStock) {
  Home();
  SetPlots({{"兵营", 3}});
  // Five sets of second-level equipment and none for the other levels: the dialog still offers all
  // three types, and the stock limits the count later on.
  Stock("二级步兵装备", 5);
  ASSERT_TRUE(Press("soldier"));
  ASSERT_EQ(Dialogs(), std::vector<std::string>{SoldierScript::kTemplate});
  ASSERT_TRUE(Press("createSoldier"));
  EXPECT_EQ(RowTexts(kOffered, "name"), (std::vector<std::string>{"一级步兵", "二级步兵", "三级步兵"}));
  EXPECT_EQ(RowTexts(kOffered, "need"),
            (std::vector<std::string>{"一级步兵装备", "二级步兵装备", "三级步兵装备"}));
  Shot("soldier_create_dialog");

  ASSERT_TRUE(Press(Row(kOffered, 2) + "/more"));
  ASSERT_EQ(Dialogs().back(), kSlider);
  EXPECT_EQ(TextAt("Box/Text"), "请选择招募数量");
  EXPECT_EQ(At("Box/Slider").Maximum(), 5);
  // Typing 9 against a maximum of 5 is cut to 5 in the field itself, before anything is submitted.
  ASSERT_TRUE(Type("Box/InputField", "9"));
  EXPECT_EQ(TextAt("Box/InputField"), "5") << "no more than the stock";
  Shot("soldier_count_dialog");
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"已成功加入队列"});
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{SoldierScript::kTemplate, SoldierAlert::kCreateTemplate}))
      << "the count dialog closes, the training dialog stays";
  {
    GameStateLock lock;
    // A stock used up to the last piece leaves no entry at all, so Find gives nullptr and not a
    // count of 0.
    EXPECT_EQ(City().warehouse.Find("二级步兵装备"), nullptr) << "the whole stock was trained";
    ASSERT_EQ(City().soldierBuildList.size(), 1U);
    const SoldierModel& order = City().soldierBuildList[0];
    EXPECT_EQ(order.Name(), "二级步兵");
    EXPECT_EQ(order.level, 2);
    EXPECT_EQ(order.count, 5);
    // Ten for each soldier: 5 * 10 = 50.
    EXPECT_EQ(order.time, 50);
  }
  EXPECT_TRUE(At("buildListBox").Children().empty()) << "the queue is rebuilt when the dialog closes";

  ASSERT_TRUE(Press("Box/back"));
  EXPECT_EQ(RowTexts("buildListBox", "name"), std::vector<std::string>{"二级步兵"});
  EXPECT_EQ(RowTexts("buildListBox", "count"), std::vector<std::string>{"数量:5"});
  EXPECT_EQ(RowTexts("buildListBox", "time"), std::vector<std::string>{"剩余时间:00:00:50"});

  // An hour of the game takes one off the order's time, so 50 hours finish an order of 50.
  StepHours(50);
  {
    GameStateLock lock;
    ASSERT_NE(City().soldierMap.Find("二级步兵"), nullptr);
    EXPECT_EQ(City().soldierMap.Find("二级步兵")->count, 5);
    EXPECT_TRUE(City().soldierBuildList.empty());
  }
  EXPECT_EQ(RowTexts("buildListBox", "name"), std::vector<std::string>{"二级步兵"})
      << "the finished order stays in view until the next rebuild";
}

TEST_F(SoldierScreenTest, TheTrainingDialogOffersEachTypeOnceUpToItsHighestFinishedLevel) {
  struct Case {
    // The last case leaves offered empty because its 25 names are checked in a branch of their
    // own.
    std::vector<Plot> plots;
    std::vector<std::string> offered;
  };
  // The first case has barracks of levels 2 and 4 and offers up to 4, once. In the second, the
  // unfinished archery range offers nothing, and the types follow the order of the plots, so
  // cavalry comes before infantry. The third has no finished building that trains soldiers.
  const std::vector<Case> cases = {
      {{{"兵营", 2}, {"兵营", 4}}, {"一级步兵", "二级步兵", "三级步兵", "四级步兵"}},
      {{{"马厩", 1}, {"靶场", 5, false}, {"兵营", 2}, {"马厩", 2}},
       {"一级骑兵", "二级骑兵", "一级步兵", "二级步兵"}},
      {{{"金矿", 3}, {"靶场", 2, false}}, {}},
      {{{"靶场", 30}}, {}},
  };
  Home();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Replaces the plots of the case before, so one game serves for all cases.
    SetPlots(cases[i].plots);
    ASSERT_TRUE(Press("soldier"));
    ASSERT_TRUE(Press("createSoldier"));
    if (i + 1 == cases.size()) {
      // Above level 25, where the level words end, the offer stops at 二五级.
      const std::vector<std::string> names = RowTexts(kOffered, "name");
      ASSERT_EQ(names.size(), 25U);
      EXPECT_EQ(names.front(), "一级弓兵");
      EXPECT_EQ(names.back(), "二五级弓兵");
      // This press opens the count dialog, which the extra "Box/back" in this branch closes again.
      ASSERT_TRUE(Press(Row(kOffered, 25) + "/more")) << "the last row scrolls into reach";
      Shot("soldier_create_dialog_25_levels");
      ASSERT_TRUE(Press("Box/back"));
    } else {
      EXPECT_EQ(RowTexts(kOffered, "name"), cases[i].offered) << i;
    }
    ASSERT_TRUE(Press("Box/back"));
    ASSERT_TRUE(Press("back"));
  }
}

TEST_F(SoldierScreenTest, TheBackKeyClosesEachDialogAsItsBackButtonWould) {
  Home();
  SetPlots({{"兵营", 1}});
  ASSERT_TRUE(Press("soldier"));
  ASSERT_TRUE(Press("createSoldier"));
  ASSERT_TRUE(Press(Row(kOffered, 1) + "/more"));
  // Queued behind the screen's back while two dialogs are open, so the row can appear only through
  // a rebuild.
  QueueOrder("一级步兵", 1, 2, 20);
  PressBackKey();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{SoldierScript::kTemplate, SoldierAlert::kCreateTemplate}));
  PressBackKey();
  EXPECT_EQ(Dialogs(), std::vector<std::string>{SoldierScript::kTemplate});
  EXPECT_EQ(RowTexts("buildListBox", "name"), std::vector<std::string>{"一级步兵"})
      << "closing the training dialog rebuilt the queue";
  // The third press closes the screen itself, and the game stays in the home scene.
  PressBackKey();
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(stage_.SceneName(), "Home");
}

TEST_F(SoldierScreenTest, TheCavalryRowShowsItsFractionWhereTheStackIsCut) {
  Home();
  {
    GameStateLock lock;
    // Clears what a new game stations here, so the list holds just the stacks set below.
    City().soldierMap.clear();
  }
  SetPlots({{"马厩", 1}});
  // More than 2147483647, the largest signed 32-bit number, so a narrow counter would show up in
  // the row.
  Station("一级骑兵", 1, 2197000000);
  Station("三级弓兵", 3, 0);
  ASSERT_TRUE(Press("soldier"));
  EXPECT_EQ(RowTexts("listBox", "name"), std::vector<std::string>{"一级骑兵"})
      << "an empty stack is not listed";
  // The stack row cuts to whole numbers while the training dialog keeps the fraction: 17.5 shows
  // as 17 here and 22.5 as 22, and 25 is the same in both.
  EXPECT_EQ(RowTexts("listBox", "hp"), std::vector<std::string>{"17"});
  EXPECT_EQ(RowTexts("listBox", "attr"), std::vector<std::string>{"25"});
  EXPECT_EQ(RowTexts("listBox", "def"), std::vector<std::string>{"22"});
  EXPECT_EQ(RowTexts("listBox", "count"), std::vector<std::string>{"2197000000"});
  EXPECT_EQ(RowTexts("listBox", "type"), std::vector<std::string>{"骑兵"});
  Shot("soldier_screen_ten_digit_stack");
  ASSERT_TRUE(Press("createSoldier"));
  EXPECT_EQ(RowTexts(kOffered, "hp"), std::vector<std::string>{"17.5"});
  EXPECT_EQ(RowTexts(kOffered, "attr"), std::vector<std::string>{"25"});
  EXPECT_EQ(RowTexts(kOffered, "def"), std::vector<std::string>{"22.5"});
}

TEST_F(SoldierScreenTest, ANinthOrderIsRefusedInTheDialogAndWhenItCloses) {
  Home();
  SetPlots({{"兵营", 1}});
  Stock("一级步兵装备", 100);
  std::vector<std::uint64_t> orders;
  // Eight orders with times 10 to 17, so the last row can be told by its 17.
  for (int i = 0; i < 8; ++i) orders.push_back(QueueOrder("一级步兵", 1, 1, 10 + i));
  ASSERT_TRUE(Press("soldier"));
  ASSERT_EQ(At("buildListBox").Children().size(), 8U);
  EXPECT_EQ(RowTexts("buildListBox", "time").back(), "剩余时间:00:00:17");
  Shot("soldier_screen_full_queue");

  ASSERT_TRUE(Press("createSoldier"));
  ASSERT_TRUE(Press(Row(kOffered, 1) + "/more"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"队列已满"});
  EXPECT_EQ(Dialogs().back(), SoldierAlert::kCreateTemplate) << "no count dialog";
  {
    GameStateLock lock;
    // A rebuilt row would show 99 as 00:01:39; the old 00:00:17 further down proves that the list
    // was left alone.
    City().FindTrainingOrder(orders.back())->time = 99;
  }
  // Lets the first toast run out, so that the one found after closing is a new one.
  Advance(2.0);
  ASSERT_TRUE(Press("Box/back"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"队列已满"});
  EXPECT_EQ(RowTexts("buildListBox", "time").back(), "剩余时间:00:00:17")
      << "the order list is left as it was";
  // Also shows that a full queue still lets its last order be cancelled.
  ASSERT_TRUE(ChooseForOrder(8, "取消")) << "the last order is in reach";
}

TEST_F(SoldierScreenTest, TheCountDialogSaysWhatIsMissingAndStaysOpen) {
  Home();
  SetPlots({{"兵营", 2}});
  Stock("二级步兵装备", 5);
  ASSERT_TRUE(Press("soldier"));
  ASSERT_TRUE(Press("createSoldier"));
  ASSERT_TRUE(Press(Row(kOffered, 2) + "/more"));
  // The slider has not been touched, so the count submitted is 0 and is refused.
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"征兵数量不能小于0"});
  EXPECT_EQ(Dialogs().back(), kSlider);

  ASSERT_TRUE(Slide("Box/Slider", 4));
  {
    GameStateLock lock;
    // Leaves 5 - 3 = 2 in stock against the 4 already chosen, so the stock must be checked again
    // on submit and not just when the dialog opens.
    City().ReduceProp("二级步兵装备", 3);  // used elsewhere while the dialog was open
  }
  Advance(2.0);
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"二级步兵装备不足"});
  EXPECT_EQ(Dialogs().back(), kSlider);
  {
    GameStateLock lock;
    // The refused order took nothing, not even the two sets that were there.
    EXPECT_EQ(City().warehouse.Find("二级步兵装备")->count, 2) << "nothing consumed";
    EXPECT_TRUE(City().soldierBuildList.empty());
  }
  ASSERT_TRUE(Press("Box/back"));
  EXPECT_EQ(Dialogs().back(), SoldierAlert::kCreateTemplate);
  // A type without equipment can still be picked; its slider then has nowhere to go.
  ASSERT_TRUE(Press(Row(kOffered, 1) + "/more"));
  EXPECT_EQ(At("Box/Slider").Maximum(), 0) << "no 一级步兵装备 in the warehouse";
}

TEST_F(SoldierScreenTest, AStockBeyondThirtyTwoBitsTrainsWithoutWrapping) {
  Home();
  SetPlots({{"兵营", 1}});
  // Fits an unsigned 32-bit number but not a signed one; the training time below fits neither.
  Stock("一级步兵装备", 3000000000);
  ASSERT_TRUE(Press("soldier"));
  ASSERT_TRUE(Press("createSoldier"));
  ASSERT_TRUE(Press(Row(kOffered, 1) + "/more"));
  // Far past the end of the slider, which must stop at the full stock of 3000000000.
  ASSERT_TRUE(Slide("Box/Slider", 1e12));
  EXPECT_EQ(TextAt("Box/InputField"), "3000000000");
  ASSERT_TRUE(Press("Box/submit"));
  ASSERT_TRUE(Press("Box/back"));
  EXPECT_EQ(RowTexts("buildListBox", "count"), std::vector<std::string>{"数量:3000000000"});
  Shot("soldier_screen_ten_digit_order");
  GameStateLock lock;
  ASSERT_EQ(City().soldierBuildList.size(), 1U);
  EXPECT_EQ(City().soldierBuildList[0].count, 3000000000);
  // Ten for each soldier again, and this product needs 64 bits.
  EXPECT_EQ(City().soldierBuildList[0].time, 30000000000);
  EXPECT_EQ(City().warehouse.Find("一级步兵装备"), nullptr);
}

TEST_F(SoldierScreenTest, TheOrderMenuSpeedsUpWithGoldOrCancelsWithoutRefund) {
  Home();
  const std::uint64_t order = QueueOrder("二级步兵", 2, 10, 100);
  {
    GameStateLock lock;
    // Enough for the speed-up of 3000, with too little left over for one of 1000.
    City().golds = 3500;
  }
  ASSERT_TRUE(Press("soldier"));
  ASSERT_TRUE(Press(Row("buildListBox", 1) + "/more"));
  EXPECT_EQ(RowTexts("list/Scroll View/Viewport/Content", ""),
            (std::vector<std::string>{"加速一半(广告)", "加速5分钟(500铜钱)", "加速10分钟(1000铜钱)",
                                      "加速30分钟(3000铜钱)", "取消", "返回"}));
  Shot("soldier_order_menu");
  ASSERT_TRUE(Press("加速30分钟(3000铜钱)"));
  EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "提示");
  EXPECT_EQ(TextAt("Holder/Message/Text"), "确认使用3000铜钱加速30分钟吗？");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  {
    GameStateLock lock;
    // Thirty minutes take off 1800: 100 - 1800 = -1700. The time is not stopped at 0, and the gold
    // falls from 3500 to 500.
    EXPECT_EQ(City().FindTrainingOrder(order)->time, -1700);
    EXPECT_EQ(City().golds, 500);
  }
  // A time below 0 leaves the row with its label and no clock.
  EXPECT_EQ(RowTexts("buildListBox", "time"), std::vector<std::string>{"剩余时间:"});

  Advance(2.0);
  ASSERT_TRUE(ChooseForOrder(1, "加速10分钟(1000铜钱)"));
  // The price is 1000 and 500 is left, so neither the gold nor the time may change.
  EXPECT_EQ(Toasts(), std::vector<std::string>{"铜钱不足"});
  {
    GameStateLock lock;
    EXPECT_EQ(City().FindTrainingOrder(order)->time, -1700) << "unchanged";
    EXPECT_EQ(City().golds, 500);
  }

  ASSERT_TRUE(Press(Row("buildListBox", 1) + "/more"));
  ASSERT_TRUE(Press("取消"));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "确认取消二级步兵建造队列吗?\n注:取消资源将消失");
  // Answering the question with cancel must keep the order; the same menu entry is confirmed near
  // the end of the test.
  ASSERT_TRUE(Press("Holder/SubmitBox/cancel"));
  EXPECT_EQ(At("buildListBox").Children().size(), 1U) << "a cancelled question keeps the order";

  StepHours(1);
  {
    GameStateLock lock;
    EXPECT_TRUE(City().soldierBuildList.empty()) << "an order below 0 finishes at the next hour";
    ASSERT_NE(City().soldierMap.Find("二级步兵"), nullptr);
  }

  QueueOrder("一级步兵", 1, 3, 30);
  // The new order went straight into the city, so the screen is closed and opened again to give it
  // a row.
  ASSERT_TRUE(Press("back"));
  ASSERT_TRUE(Press("soldier"));
  Advance(2.0);
  ASSERT_TRUE(ChooseForOrder(1, "取消"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"取消成功"});
  EXPECT_TRUE(At("buildListBox").Children().empty());
  GameStateLock lock;
  EXPECT_TRUE(City().soldierBuildList.empty());
  // Cancelling gives back neither equipment nor gold, as the question warned.
  EXPECT_EQ(City().warehouse.Find("一级步兵装备"), nullptr) << "no equipment returned";
  EXPECT_EQ(City().golds, 500);
}

TEST_F(SoldierScreenTest, APressOnAStackAsksThenDismissesItForGood) {
  Home();
  {
    GameStateLock lock;
    City().soldierMap.clear();
  }
  Station("一级步兵", 1, 120);
  Station("二级弓兵", 2, 40);
  ASSERT_TRUE(Press("soldier"));
  Shot("soldier_screen");
  // The press goes to the row itself, as a stack has no button of its own for this.
  ASSERT_TRUE(Press(Row("listBox", 1)));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "确认解散一级步兵么？\n注:解散将永久消失");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"解散成功"});
  EXPECT_EQ(RowTexts("listBox", "name"), std::vector<std::string>{"二级弓兵"});
  GameStateLock lock;
  EXPECT_EQ(City().soldierMap.Find("一级步兵"), nullptr);
}

TEST_F(SoldierScreenTest, AWatchedVideoHalvesTheOrderAndTheQueueShowsItAtOnce) {
  Home();
  // An odd time shows how the half is rounded: 101 becomes 50, not 51.
  const std::uint64_t order = QueueOrder("一级步兵", 1, 10, 101);
  ASSERT_TRUE(Press("soldier"));
  ASSERT_TRUE(AdUtils::GetAd().rewardAd.has_value()) << "the title scene preloaded a video";
  ASSERT_TRUE(Press(Row("buildListBox", 1) + "/more"));
  ASSERT_TRUE(Press("加速一半(广告)"));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "确认观看广告加速一半建造时间吗？");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  ASSERT_EQ(driver_.Overlays(), std::vector<std::string>{kVideo});
  {
    GameStateLock lock;
    // The time is already halved while the video is still on top, so the reward does not wait for
    // the close button.
    EXPECT_EQ(City().FindTrainingOrder(order)->time, 50);
  }
  // Closing the video brings the row up to date without leaving the screen.
  ASSERT_TRUE(Press("close"));
  EXPECT_EQ(RowTexts("buildListBox", "time"), std::vector<std::string>{"剩余时间:00:00:50"})
      << "rebuilt on ShowBuildList";
}

TEST_F(SoldierScreenTest, AVideoClosedEarlyGrantsNothing) {
  // Set before Home, because the title scene preloads the video on the way there.
  adNetwork_.SetLengths({.splashSeconds = 3, .videoSeconds = 3});
  Home();
  const std::uint64_t order = QueueOrder("一级步兵", 1, 10, 100);
  ASSERT_TRUE(Press("soldier"));
  ASSERT_TRUE(ChooseForOrder(1, "加速一半(广告)"));
  ASSERT_EQ(driver_.Overlays(), std::vector<std::string>{kVideo});
  // Two of the three seconds have passed, so the video is closed before its end.
  Advance(2.0);
  ASSERT_TRUE(Press("close"));
  // Runs well past the video's full length, to show that no reward comes in late after the early
  // close.
  Advance(3.0);
  GameStateLock lock;
  EXPECT_EQ(City().FindTrainingOrder(order)->time, 100);
  // The row shows the full 100 as one minute and forty seconds.
  EXPECT_EQ(RowTexts("buildListBox", "time"), std::vector<std::string>{"剩余时间:00:01:40"});
}

}  // namespace
}  // namespace orvan::ui
