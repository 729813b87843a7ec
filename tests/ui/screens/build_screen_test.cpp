// The build screen on its real template: building on an empty plot, the building menu by the
// plot's state, upgrading, removing, the city's level-up, and the advertisement speed-ups.

#include <QCoreApplication>
#include <QKeyEvent>

#include "ads/ad_utils.h"
#include "city_screen_fixture.h"
#include "model/common.h"
#include "ui/screens/alert_dialog.h"
#include "ui/screens/build_script.h"

namespace orvan::ui {
namespace {

// Drives the build screen as a player would, pressing nodes by path, and checks the outcome both
// in the capital's model and in the texts on screen. A test first puts the city into the wanted
// state and then opens the screen, because an open list does not follow every change of the model.
// Direct writes to the city hold GameStateLock in a block that ends before the next press. In the
// purchase tests the gold is the exact price or one coin less, so a single coin decides the
// outcome.
constexpr char kBuildScreen[] = "dialog/build/buildDialog";
constexpr char kBuildDialog[] = "dialog/alert/build/BuildAlertDialog";

// Gives each test a new game standing on its home screen. Places count from 1 here, like the rows,
// while buildList counts from 0: Build(2, ...) changes the plot that PlotRow(3) presses.
class BuildScreenTest : public CityScreenTest {
 protected:
  BuildScreenTest() { HomeOfANewGame(); }

  const BuildModel& Plot(std::size_t place) const { return Capital().buildList.at(place - 1); }
  // Makes the `place`-th plot a finished building of `level`.
  void Finish(std::size_t place, const std::string& name, int level) const {
    GameStateLock lock;
    // Swaps the whole plot, so an upgrade still running from an earlier step is replaced together
    // with the level.
    Capital().buildList.Replace(place - 1, worlds::Plot(name).Level(level).Built());
  }
  ::testing::AssertionResult OpenScreen() {
    if (auto pressed = Press("build"); !pressed) return pressed;
    if (Topmost() != kBuildScreen) return ::testing::AssertionFailure() << "no build screen";
    return ::testing::AssertionSuccess();
  }
  // Row names the node now at that place and returns its path. A rebuilt list may hold new nodes
  // without the name, so ask for the path again at each press instead of keeping it. A place past
  // the end gives a path with no such node.
  std::string PlotRow(std::size_t place) { return Row("listBox", place); }
};

TEST_F(BuildScreenTest, AFirstBuildCostsAHundredAndShowsItsConstructionTime) {
  SetGold(100);
  ASSERT_TRUE(OpenScreen());
  ASSERT_EQ(RowCount("listBox"), static_cast<std::size_t>(CityModel::kStartingPlots));
  PhoneShot("build_screen_new_city");

  ASSERT_TRUE(Press(PlotRow(2)));
  ASSERT_EQ(Topmost(), kBuildDialog);
  EXPECT_EQ(TextAt("Box/list/b6/name"), "工部");
  PhoneShot("build_dialog");
  ASSERT_TRUE(Press("Box/list/b1"));
  EXPECT_EQ(Question(), "确认建造金矿吗？");
  ASSERT_TRUE(Press(kConfirm));

  EXPECT_EQ(Capital().golds, 0) << "exactly the price leaves nothing";
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kBuildScreen}) << "the build dialog closed";
  EXPECT_EQ(TextAt(PlotRow(2) + "/name"), "金矿") << "the list was rebuilt";
  EXPECT_EQ(TextAt(PlotRow(2) + "/level"), "建造中");

  ASSERT_TRUE(Press(PlotRow(2)));
  // The title shows one game hour as one second: a first build takes 72 hours, shown as 00:01:12.
  EXPECT_EQ(Title(), "金矿(建造中)\n剩余时间:00:01:12");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"加速", "拆除", "返回"}));
  PhoneShot("build_menu_under_construction");
  ASSERT_TRUE(Press("list/Scroll View/Viewport/Content/返回"));
  StepHours(1);
  // The menu was closed before the hour passed and is opened anew here, since its title is made at
  // the press; 72 - 1 leaves 71 hours, 00:01:11.
  ASSERT_TRUE(Press(PlotRow(2)));
  EXPECT_EQ(Title(), "金矿(建造中)\n剩余时间:00:01:11") << "the menu reads the plot at the press";
  EXPECT_EQ(TextAt(PlotRow(2) + "/level"), "建造中");
}

TEST_F(BuildScreenTest, ABuildDialogCancelledStaysAndOneShortOfGoldCloses) {
  // One coin below the price of 100.
  SetGold(99);
  ASSERT_TRUE(OpenScreen());
  ASSERT_TRUE(Press(PlotRow(1)));
  ASSERT_TRUE(Press("Box/list/b3"));
  EXPECT_EQ(Question(), "确认建造兵营吗？");
  ASSERT_TRUE(Press(kCancel));
  EXPECT_EQ(Topmost(), kBuildDialog) << "a cancelled choice keeps the dialog";

  ASSERT_TRUE(Press("Box/list/b3"));
  // Confirming closes the build dialog even though the purchase fails, unlike the cancel above,
  // which leaves it open for another choice.
  ASSERT_TRUE(Press(kConfirm));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"铜钱不足"});
  EXPECT_EQ(Topmost(), kBuildScreen);
  EXPECT_EQ(Capital().golds, 99);
  EXPECT_TRUE(Plot(1).IsEmptyPlot());
  // Pressing the row brings the build dialog again and not the building menu, which shows that the
  // screen too still takes the plot as empty.
  ASSERT_TRUE(Press(PlotRow(1)));
  ASSERT_TRUE(Press("Box/back"));
  EXPECT_EQ(Topmost(), kBuildScreen);
}

// The price is level cubed x 1000 and the time level cubed x 24 hours: level 3 gives 27 x 1000 =
// 27000 coins and 27 x 24 = 648 hours, shown as 00:10:48. The cases share plot 1, so each must
// leave the screen closed for the next.
TEST_F(BuildScreenTest, UpgradesArePricedInSixtyFourBitsAndTheRowKeepsItsLevelUntilARebuild) {
  struct Case {
    int level;
    std::string question;
    std::int64_t price;
  };
  const std::vector<Case> cases = {
      {1, "升级兵营需\n铜钱x1000 时间:00:00:24", 1000},
      {3, "升级兵营需\n铜钱x27000 时间:00:10:48", 27000},
      // 2197000000 passes 2^31; the time shown drops the whole days of 52728000 hours.
      {130, "升级兵营需\n铜钱x2197000000 时间:06:40:00", 2197000000},
      // L x L x L x 24 passes the 32-bit timer from level 448: the time stops at its largest.
      {448, "升级兵营需\n铜钱x89915392000 时间:03:14:07", 89915392000},
  };
  for (const Case& c : cases) {
    // Has to come before OpenScreen, which reads the level into the row.
    Finish(1, "兵营", c.level);
    SetGold(c.price);
    ASSERT_TRUE(OpenScreen());
    EXPECT_EQ(TextAt(PlotRow(1) + "/level"), "LV" + std::to_string(c.level));
    ASSERT_TRUE(Press(PlotRow(1)));
    EXPECT_EQ(Title(), "兵营(LV" + std::to_string(c.level) + ")");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"升级", "拆除", "返回"}));
    ASSERT_TRUE(Press("list/Scroll View/Viewport/Content/升级"));
    EXPECT_EQ(Question(), c.question) << c.level;
    if (c.level == 3) PhoneShot("build_upgrade_question");
    ASSERT_TRUE(Press(kConfirm));
    EXPECT_EQ(Toasts().back(), "升级成功");
    EXPECT_EQ(Capital().golds, 0) << c.level;
    EXPECT_TRUE(Plot(1).IsUpdate());
    // At level 448 the product is 2157969408 hours, above the 32-bit maximum of 2147483647; kept
    // in 32 bits without the limit it would come out negative.
    EXPECT_GT(Plot(1).Time(), 0) << "never wrapped below zero";
    EXPECT_EQ(TextAt(PlotRow(1) + "/level"), "LV" + std::to_string(c.level)) << "not rebuilt";
    ASSERT_TRUE(Press("back"));
    ASSERT_TRUE(OpenScreen());
    EXPECT_EQ(TextAt(PlotRow(1) + "/level"), "升级中") << "rebuilt on opening";
    ASSERT_TRUE(Press("back"));
    Advance(2.0);
  }
}

TEST_F(BuildScreenTest, AnUpgradeShortOfGoldChargesNothing) {
  Finish(1, "金矿", 2);
  // Level 2 costs 2 x 2 x 2 x 1000 = 8000, one coin more than this.
  SetGold(7999);
  ASSERT_TRUE(OpenScreen());
  ASSERT_TRUE(Press(PlotRow(1)));
  ASSERT_TRUE(Press("list/Scroll View/Viewport/Content/升级"));
  ASSERT_TRUE(Press(kConfirm));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"铜钱不足"});
  EXPECT_EQ(Capital().golds, 7999);
  EXPECT_FALSE(Plot(1).IsUpdate());
}

TEST_F(BuildScreenTest, RemovingABuildingUnderWayEmptiesThePlotAtOnceAndRefundsNothing) {
  SetGold(100);
  {
    GameStateLock lock;
    // Starts the work on the model without going through the dialog; index 2 is the third row.
    Capital().buildList.Build(2, "工部");
  }
  ASSERT_TRUE(OpenScreen());
  ASSERT_TRUE(Press(PlotRow(3)));
  ASSERT_TRUE(Press("list/Scroll View/Viewport/Content/拆除"));
  EXPECT_EQ(Question(), "确认拆除工部吗?");
  ASSERT_TRUE(Press(kConfirm));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"拆除成功"});
  EXPECT_TRUE(Plot(3).IsEmptyPlot());
  EXPECT_EQ(Capital().golds, 100);
  // The screen has not been reopened, so this press checks that the open list already treats the
  // row as empty.
  ASSERT_TRUE(Press(PlotRow(3)));
  EXPECT_EQ(Topmost(), kBuildDialog) << "the row is an empty plot now";
}

TEST_F(BuildScreenTest, RaisingTheCityChargesItsPriceAndThenOffersTheSpeedUp) {
  {
    GameStateLock lock;
    // The city's price is its level x 10000, so level 2 asks for 20000.
    Capital().level = 2;
  }
  SetGold(20000);
  ASSERT_TRUE(OpenScreen());
  EXPECT_EQ(TextAt("cityLevel"), "等级:LV2");
  EXPECT_EQ(TextAt("upLevel/Text"), "升级");
  ASSERT_TRUE(Press("upLevel"));
  EXPECT_EQ(Question(), "升级该城市需20000个铜钱");
  PhoneShot("build_city_level_up_question");
  ASSERT_TRUE(Press(kConfirm));
  EXPECT_EQ(Capital().golds, 0);
  EXPECT_TRUE(Capital().isUp);
  EXPECT_EQ(TextAt("time"), "升级中 00:13:20") << "2 x 2 x 2 x 100 hours";
  EXPECT_EQ(TextAt("upLevel/Text"), "升级") << "the label stays until the screen opens again";
  EXPECT_TRUE(Toasts().empty());

  // The button goes by the city's state and not by its label: it still reads 升级, yet it now offers
  // the video instead of asking for gold again.
  ASSERT_TRUE(Press("upLevel"));
  EXPECT_EQ(Question(), "当前正在升级中，是否观看广告缩短50%时间");
  ASSERT_TRUE(Press(kCancel));
  ASSERT_TRUE(Press("back"));
  ASSERT_TRUE(OpenScreen());
  EXPECT_EQ(TextAt("upLevel/Text"), "加速");
  PhoneShot("build_screen_city_rising");
}

TEST_F(BuildScreenTest, RaisingTheCityShortOfGoldSaysSo) {
  SetGold(9999);
  ASSERT_TRUE(OpenScreen());
  // Kept for comparison, so the test does not depend on what the text says while no level-up is
  // running.
  const std::string before = TextAt("time");
  ASSERT_TRUE(Press("upLevel"));
  EXPECT_EQ(Question(), "升级该城市需10000个铜钱");
  ASSERT_TRUE(Press(kConfirm));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"铜钱不足"});
  EXPECT_FALSE(Capital().isUp);
  EXPECT_EQ(TextAt("time"), before) << "no level-up under way: the text stays as it was";
}

TEST_F(BuildScreenTest, AWatchedVideoHalvesAPlotsAndTheCitysTimeOneClosedEarlyNothing) {
  {
    GameStateLock lock;
    Capital().buildList.Build(0, "农田");
    Capital().isUp = true;
    // An odd number, so that halving has a remainder to drop.
    Capital().time = 801;
  }
  ASSERT_TRUE(OpenScreen());
  ASSERT_TRUE(Press(PlotRow(1)));
  ASSERT_TRUE(Press("list/Scroll View/Viewport/Content/加速"));
  EXPECT_EQ(Question(), "确认观看广告减少一半建筑时间吗?");
  ASSERT_TRUE(Press(kConfirm));
  ASSERT_TRUE(WatchVideo(true));
  // Half of the 72 hours of a first build.
  EXPECT_EQ(Plot(1).Time(), 36);

  ASSERT_TRUE(Press("upLevel"));
  ASSERT_TRUE(Press(kConfirm));
  ASSERT_TRUE(WatchVideo(true));
  EXPECT_EQ(Capital().time, 400) << "801 / 2, the remainder dropped";

  // WatchVideo(false) closes the video after one second, so a length of three seconds makes that
  // an early close.
  adNetwork_.SetLengths({.splashSeconds = 3, .videoSeconds = 3});
  ASSERT_TRUE(Press(PlotRow(1)));
  ASSERT_TRUE(Press("list/Scroll View/Viewport/Content/加速"));
  ASSERT_TRUE(Press(kConfirm));
  ASSERT_TRUE(WatchVideo(false));
  ASSERT_TRUE(Press("upLevel"));
  ASSERT_TRUE(Press(kConfirm));
  ASSERT_TRUE(WatchVideo(false));
  // Outlasts the three-second videos, so a reward granted late would still show up in the two
  // values below.
  Advance(5.0);
  EXPECT_EQ(Plot(1).Time(), 36);
  EXPECT_EQ(Capital().time, 400);
}

TEST_F(BuildScreenTest, AFullCityScrollsItsEightPlots) {
  {
    GameStateLock lock;
    CityModel& city = Capital();
    city.level = 6;
    while (city.buildList.size() < 8) city.buildList.Add();
    city.isUp = true;
    // 6 x 6 x 6 x 100 hours, the full time of a level-up from level 6.
    city.time = 21600;
  }
  // Fills the first six plots with the first six building names at levels 22, 44 and so on up to
  // 132.
  const std::vector<std::string> names = Common::buildList();
  for (std::size_t place = 1; place <= 6; ++place)
    Finish(place, names[place - 1], static_cast<int>(place * 22));
  {
    GameStateLock lock;
    // Follows the loop because Finish would replace the plot and end the upgrade. Row 4 is then
    // upgrading, row 7 under construction and row 8 empty, which puts every state of a plot into
    // one picture.
    Capital().buildList.Update(3);
    Capital().buildList.Build(6, "工部");
  }
  ASSERT_TRUE(OpenScreen());
  ASSERT_EQ(RowCount("listBox"), 8U);
  EXPECT_EQ(TextAt(PlotRow(6) + "/level"), "LV132");
  EXPECT_EQ(TextAt(PlotRow(4) + "/level"), "升级中");
  PhoneShot("build_screen_full_city");
  // Row 8 is empty, so reaching it is proved by the build dialog opening and not a building's
  // menu.
  ASSERT_TRUE(Press(PlotRow(8)));
  EXPECT_EQ(Topmost(), kBuildDialog) << "the last row scrolls into reach";
  ASSERT_TRUE(Press("Box/back"));
  PhoneShot("build_screen_full_city_scrolled");
}

TEST_F(BuildScreenTest, EachScreenOpensFromItsHomeButtonAndTheBackKeyClosesIt) {
  struct Case {
    std::string button;
    std::string screen;
  };
  const std::vector<Case> cases = {
      {"build", kBuildScreen},
      {"general", "dialog/general/generalDialog"},
      {"defense", "dialog/defense/defenseDialog"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Press(c.button));
    ASSERT_EQ(Dialogs(), std::vector<std::string>{c.screen});
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes straight to the window and not through Press, so the test calls Drain itself
    // before it reads the dialogs.
    QCoreApplication::sendEvent(&stage_.Window(), &press);
    Drain();
    EXPECT_TRUE(Dialogs().empty()) << c.screen;
    // Opened a second time to check the screen's own back button after the key.
    ASSERT_TRUE(Press(c.button));
    ASSERT_TRUE(Press("back"));
    EXPECT_TRUE(Dialogs().empty()) << c.screen;
  }
}

}  // namespace
}  // namespace orvan::ui
