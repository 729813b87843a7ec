// The battle report on the real template: both sides' stacks and generals, long lists that scroll,
// several reports at once, and a real battle of the clock's step reaching it through the Qt port.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/country_model.h"
#include "model/game_date.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/soldier_model.h"
#include "ports/ports.h"
#include "ui/dialogs/alert.h"
#include "ui_harness.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

// Dialogs() lists open dialogs by template path, and the tests compare these strings whole, letter
// case included.
constexpr char kReport[] = "dialog/journey/attrLog";
constexpr char kSimple[] = "dialog/alert/SimpleDIalog";

// The report shows buff divided by 100 as a percentage: 50 reads 0.5%, 1250 reads 12.5% and 300
// reads 3%, with no trailing zeros.
GeneralModel General(const std::string& name, double buff) {
  GeneralModel general;
  general.name = name;
  general.buff = buff;
  return general;
}

// Eight stacks a side of every level word, ten-digit counts, and a few generals each.
BattleReport EightStacksASide() {
  static const char* const kStacks[] = {"一级步兵", "二级弓兵", "三级骑兵", "四级步兵",
                                        "五级弓兵", "六级骑兵", "七级步兵", "十级骑兵"};
  BattleReport report;
  for (int i = 0; i < 8; ++i) {
    // Each stack's count differs by one, from 1234567890 to 1234567897, so a row that took another
    // stack's number would be noticed.
    const std::string count = std::to_string(1234567890LL + i);
    report.attackerBefore.Set(kStacks[i], count);
    // The attacker's losses run from 0 to 700 in hundreds; the first row thus also covers a stack
    // that lost no one.
    report.attackerLosses.Set(kStacks[i], std::to_string(100 * i));
    report.defenderBefore.Set(kStacks[i], count);
    report.defenderLosses.Set(kStacks[i], count);  // every defending stack wiped out
  }
  report.attackerGenerals = {General("关云长", 50), General("张翼德", 1250), General("赵子龙", 300)};
  report.defenderGenerals = {General("守将", 0)};
  report.win = true;
  return report;
}

// The comparison lets whole lists of rows be checked at once, with name, count and losses all
// having to match.
struct StackRowTexts {
  std::string name, num, die;
  bool operator==(const StackRowTexts&) const = default;
};

class BattleReportTest : public UiHarness {
 protected:
  BattleReportTest() {
    // The harness has already made the stage, so the window is resized here and drained before a
    // test opens anything in it.
    stage_.Window().resize(450, 800);
    Drain();
  }

  void HomeOfANewGame() {
    StartNewGame("大汉");
    // Pressing the hint away leaves no dialog open, which the tests rely on when they compare the
    // whole of Dialogs(). A failed assertion here leaves only this helper, and the calling test
    // goes on.
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // the first-visit hint
  }

  // Looking a box up with At also makes its waiting rows, so the helpers below can read every row
  // of a long list. A test that must see which rows still wait uses driver_.Lookup instead.
  std::vector<Node> Rows(const std::string& box) const { return At(box).Children(); }
  std::vector<StackRowTexts> StackRows(const std::string& box) const {
    std::vector<StackRowTexts> rows;
    for (const Node& row : Rows(box)) {
      rows.push_back({row.Find("name").Text(), row.Find("num").Text(), row.Find("die").Text()});
    }
    return rows;
  }
  std::vector<std::string> Buffs(const std::string& box) const {
    std::vector<std::string> buffs;
    for (const Node& row : Rows(box))
      buffs.push_back(row.Find("name").Text() + " " + row.Find("buff").Text());
    return buffs;
  }

  // The scrolling list a row lies in.
  static QQuickItem* ScrollOf(const Node& row) {
    // The walk starts at the row itself and goes up through its parents; a row outside any
    // scrolling list gives null.
    for (QQuickItem* item = row.Item(); item != nullptr; item = item->parentItem()) {
      if (item->objectName() == "Scroll View") return item;
    }
    return nullptr;
  }
  // Whether the row lies wholly inside the visible part of its list.
  static bool InView(const Node& row) {
    QQuickItem* view = ScrollOf(row);
    if (view == nullptr) return false;
    // The row's rectangle is mapped into the list's own coordinates, so the present scroll offset
    // is already counted. In a list 600 high, a row from 550 to 660 is not in view, since it must
    // fit whole.
    const QRectF shown =
        row.Item()->mapRectToItem(view, QRectF(0, 0, row.Item()->width(), row.Item()->height()));
    return shown.top() >= 0 && shown.bottom() <= view->height();
  }
};

TEST_F(BattleReportTest, EightStacksASideScrollAndShowEveryRow) {
  HomeOfANewGame();
  Alert::ShowAttrLogDialog(EightStacksASide());
  EXPECT_TRUE(Dialogs().empty()) << "queued: built at the UI thread's next turn";
  Drain();
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kReport});
  EXPECT_EQ(TextAt("status"), "进攻方胜利");

  const std::vector<StackRowTexts> attacker = StackRows("startSoldierBox");
  ASSERT_EQ(attacker.size(), 8U);
  // The first and last rows pin the order as well as the numbers: the eighth stack has i = 7,
  // hence 1234567897 and losses of 700.
  EXPECT_EQ(attacker.front(), (StackRowTexts{"一级步兵", "1234567890", "0"}));
  EXPECT_EQ(attacker.back(), (StackRowTexts{"十级骑兵", "1234567897", "700"}));
  const std::vector<StackRowTexts> defender = StackRows("endSoldierBox");
  ASSERT_EQ(defender.size(), 8U);
  for (const StackRowTexts& row : defender) EXPECT_EQ(row.num, row.die) << row.name << " was wiped out";
  EXPECT_EQ(Buffs("startGeneralBox"), (std::vector<std::string>{"关云长 0.5%", "张翼德 12.5%", "赵子龙 3%"}));
  EXPECT_EQ(Buffs("endGeneralBox"), std::vector<std::string>{"守将 0%"});
  Shot("phone/battle_report_8_stacks");

  // Each side's list scrolls on its own: the last stack lies below the fold until scrolled to.
  const Node last = Rows("endSoldierBox").back();
  // The list is used through this pointer below, so a row without one must end the test.
  ASSERT_NE(ScrollOf(last), nullptr);
  EXPECT_TRUE(InView(Rows("endSoldierBox").front()));
  EXPECT_FALSE(InView(last));
  QQuickItem* list = ScrollOf(last);
  // The furthest a list scrolls is its content's height less its own, which brings the last row to
  // the bottom edge.
  list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
  Drain();
  EXPECT_TRUE(InView(last));
  EXPECT_TRUE(InView(Rows("startSoldierBox").front())) << "the other side stays where it was";
  Shot("phone/battle_report_8_stacks_scrolled");
}

// Two full armies: every kind of stack, 75 a side.
BattleReport SeventyFiveStacksASide() {
  BattleReport report;
  long long count = 1000000000LL;
  for (int type = 0; type < 3; ++type) {
    // The count goes up with every level and is not reset for the next type, so all 75 stacks
    // differ: the first has 1000000000 and the last 1000000074.
    for (int level = 1; level <= Common::kMaxLevel; ++level, ++count) {
      const std::string name = Common::SoldierName(level, type);
      report.attackerBefore.Set(name, std::to_string(count));
      report.attackerLosses.Set(name, "0");
      report.defenderBefore.Set(name, std::to_string(count));
      // Losses equal to the count mark every defending stack as wiped out, while the attacker's
      // are all 0.
      report.defenderLosses.Set(name, std::to_string(count));
    }
  }
  report.attackerGenerals = {General("关云长", 50)};
  report.defenderGenerals = {General("守将", 0)};
  report.win = true;
  return report;
}

TEST_F(BattleReportTest, SeventyFiveStacksASideShowTheRowsScrolledTo) {
  HomeOfANewGame();
  stage_.Window().resize(450, 800);
  Alert::ShowAttrLogDialog(SeventyFiveStacksASide());
  Drain();
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kReport});
  // Read without making the rows: the first screenful is made, the rest waits.
  const std::vector<Node> waiting = driver_.Lookup("endSoldierBox").Children();
  ASSERT_EQ(waiting.size(), 75U);
  // The two ends of the list are enough to show the split: the first row is real from the start,
  // and the last has only a placeholder.
  EXPECT_FALSE(RowsInView::IsWaiting(waiting.front().Item()));
  EXPECT_TRUE(RowsInView::IsWaiting(waiting.back().Item()));
  Shot("phone/battle_report_75_stacks");

  QQuickItem* list = ScrollOf(waiting.front());
  ASSERT_NE(list, nullptr);
  list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
  Drain();
  // The picture's frame lays out the rows made for it.
  Shot("phone/battle_report_75_stacks_scrolled");
  // The children are looked up afresh after the scroll, again without making any, so a last row
  // that is no longer waiting can only have been made by the scrolling.
  const std::vector<Node> scrolled = driver_.Lookup("endSoldierBox").Children();
  EXPECT_FALSE(RowsInView::IsWaiting(scrolled.back().Item())) << "made as it came into view";
  EXPECT_TRUE(InView(scrolled.back()));
  EXPECT_EQ(scrolled.back().Find("name").Text(), "二五级骑兵");

  // The attacker's list was never scrolled; reading it through StackRows makes its waiting rows,
  // and the last one shows the 75th count.
  const std::vector<StackRowTexts> attacker = StackRows("startSoldierBox");
  ASSERT_EQ(attacker.size(), 75U);
  EXPECT_EQ(attacker.back(), (StackRowTexts{"二五级骑兵", "1000000074", "0"}));
}

TEST_F(BattleReportTest, EmptySidesSayTheyHadNoSoldiersOrGenerals) {
  HomeOfANewGame();
  BattleReport report;
  // Only the attacker gets a stack and no side gets a general, so one box holds a single row and
  // the other three must exist but stay empty.
  report.attackerBefore.Set("一级步兵", "10");
  report.attackerLosses.Set("一级步兵", "0");
  report.win = true;
  Alert::ShowAttrLogDialog(report);
  Drain();
  EXPECT_EQ(Rows("startSoldierBox").size(), 1U);
  EXPECT_TRUE(Rows("endSoldierBox").empty());
  EXPECT_TRUE(Rows("startGeneralBox").empty());
  EXPECT_TRUE(Rows("endGeneralBox").empty());
  Shot("phone/battle_report_empty_sides");
}

TEST_F(BattleReportTest, TwoReportsAtOnceNewestOnTopEachClosedByItsOwnBack) {
  HomeOfANewGame();
  BattleReport first = EightStacksASide();
  BattleReport second;
  second.defenderBefore.Set("一级弓兵", "30");
  second.defenderLosses.Set("一级弓兵", "4");
  // The opposite outcome gives the second report a different status line, which tells the two
  // apart once both are open.
  second.win = false;
  Alert::ShowAttrLogDialog(first);
  Alert::ShowAttrLogDialog(second);
  // One drain builds both queued reports in the order they were asked for, so the second ends up
  // above the first.
  Drain();
  ASSERT_EQ(Dialogs(), (std::vector<std::string>{kReport, kReport}));
  EXPECT_EQ(TextAt("status"), "防守方胜利") << "the newest on top";
  EXPECT_EQ(StackRows("endSoldierBox"), (std::vector<StackRowTexts>{{"一级弓兵", "30", "4"}}));
  Shot("phone/battle_report_two_open");

  // Names are looked up in the topmost dialog, so each press closes one report and the next lookup
  // reads the one beneath.
  ASSERT_TRUE(Press("back"));
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kReport});
  EXPECT_EQ(TextAt("status"), "进攻方胜利") << "the older report is untouched";
  EXPECT_EQ(StackRows("startSoldierBox").size(), 8U);
  ASSERT_TRUE(Press("back"));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(stage_.SceneName(), "Home");
}

TEST_F(BattleReportTest, TheBackKeyClosesOnlyTheTopmostReport) {
  HomeOfANewGame();
  BattleReport held;
  Alert::ShowAttrLogDialog(EightStacksASide());
  Alert::ShowAttrLogDialog(held);
  Drain();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  // The events go straight to the window, press and release as a real key would give them; the
  // drain afterwards lets the closing finish.
  QCoreApplication::sendEvent(&stage_.Window(), &press);
  QCoreApplication::sendEvent(&stage_.Window(), &release);
  Drain();
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kReport});
  // The report left is the eight-stack one that was opened first, so the key took the newer, empty
  // report.
  EXPECT_EQ(TextAt("status"), "进攻方胜利");
}

TEST_F(BattleReportTest, TheRulesDialogsPortBuildsAtOnceWithoutQueuingAgain) {
  HomeOfANewGame();
  // The battle and the end of the game queue their calls themselves; the port builds on that turn.
  Platform::Get().dialogs->ShowBattleReport(EightStacksASide());
  // No drain comes between the port's call and this check: the dialog must already be there when
  // the call returns.
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kReport});
  Platform::Get().dialogs->ShowSimpleDialog("提示", "游戏结束,你灭国了", nullptr);
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{kReport, kSimple}));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "游戏结束,你灭国了");
  // The null last argument is no obstacle to the button: the press closes the simple dialog and
  // leaves the report below it open.
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kReport});
}

// A world of 100 cities, the player's capital and an ownerless neighbour with a garrison and a
// general: the player's army is one hour away.
class RealBattleTest : public BattleReportTest {
 protected:
  // On the map's rows of ten, 44 and 45 are columns 4 and 5 of row 4, side by side.
  static constexpr int kCapital = 44;
  static constexpr int kTarget = 45;

  RealBattleTest() {
    auto state = std::make_shared<OrvanGlobal>();
    state->difficulty = 1;
    state->isOne = true;
    state->timeDate = GameDate::Of(700, 3, 4, 5);
    // Ids follow the list's order, so a city's id is also its index and cityList[kCapital] is city
    // 44.
    for (int id = 0; id < 100; ++id) state->cityList.emplace_back(id, "空城", kNobody);
    worlds::World(*state).Country(kPlayerCountryId, "大汉国");
    CityModel& capital = state->cityList[kCapital];
    capital.ChangeOwner(kPlayerCountryId);
    capital.Rename("大汉主城");
    state->selectId = kCapital;

    CityModel& target = state->cityList[kTarget];
    worlds::Garrison(target, worlds::Stack("一级弓兵", 1, 30));
    target.generalList.push_back(worlds::General("守将").Buff(50));

    // One hour of travel means a single clock step brings the army in, and 2000 men of level 5
    // against 30 of level 1 leave no doubt who wins.
    worlds::World(*state).Send(kPlayerCountryId, kCapital, kTarget).Hours(1).Stack("五级步兵", 5, 2000);
    // The state must be in place before a test opens Home; being set in the constructor, it is
    // there before the test's body runs.
    OrvanGlobal::SetInstance(state);
  }
};

TEST_F(RealBattleTest, TheClocksStepOpensTheReportThroughTheQtPort) {
  Open("Home");
  // Declared outside the block so that the result can be read after the lock is released; the lock
  // covers the step alone and is gone before the drain runs the UI's turn.
  StepReport step;
  {
    GameStateLock lock;
    step = GameClock::Step(*State());
  }
  EXPECT_TRUE(step.battleToPauseFor) << "the loop still pauses after a reported battle";
  EXPECT_TRUE(Dialogs().empty()) << "the report is built on the UI thread's turn";
  Drain();
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kReport});
  EXPECT_EQ(TextAt("status"), "进攻方胜利");
  EXPECT_EQ(StackRows("endSoldierBox"), (std::vector<StackRowTexts>{{"一级弓兵", "30", "30"}}));
  const std::vector<StackRowTexts> attacker = StackRows("startSoldierBox");
  ASSERT_EQ(attacker.size(), 1U);
  EXPECT_EQ(attacker[0].name, "五级步兵");
  // The attacker's count is the one sent out, before any losses. What the army lost is left to the
  // battle's rules and not compared.
  EXPECT_EQ(attacker[0].num, "2000");
  EXPECT_EQ(Buffs("endGeneralBox"), std::vector<std::string>{"守将 0.5%"})
      << "the defender's general as it was before the capture";
  EXPECT_TRUE(Rows("startGeneralBox").empty());
  {
    GameStateLock lock;
    EXPECT_EQ(State()->cityList[kTarget].Ascription(), kPlayerCountryId);
    // The capture empties the city's generals, yet the report above still names one, so it must
    // hold its own copy from before the battle.
    EXPECT_TRUE(State()->cityList[kTarget].generalList.empty());
  }
  Shot("phone/battle_report_real_battle");

  // The game goes on beneath the report.
  StepHours(3);
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kReport});
  ASSERT_TRUE(Press("back"));
  EXPECT_TRUE(Dialogs().empty());
}

// The player's selected city and a second one; an enemy army one hour from the selected city,
// which has no one to defend it.
class SelectedCityFallsTest : public BattleReportTest {
 protected:
  static constexpr int kSelected = 44;
  static constexpr int kOther = 43;
  static constexpr int kEnemy = 3;
  static constexpr int kEnemyCity = 45;

  SelectedCityFallsTest() {
    auto state = std::make_shared<OrvanGlobal>();
    state->difficulty = 1;
    state->isOne = true;
    state->timeDate = GameDate::Of(700, 3, 4, 5);
    for (int id = 0; id < 100; ++id) state->cityList.emplace_back(id, "空城", kNobody);
    worlds::World(*state)
        .Country(kPlayerCountryId, "大汉国")
        .Country(kEnemy, "北魏国", Color{200, 40, 40, 255});
    // The player needs a second city: when the selected one falls, the selection has somewhere to
    // go and the game can continue.
    for (const int id : {kSelected, kOther}) state->cityList[id].ChangeOwner(kPlayerCountryId);
    state->cityList[kSelected].Rename("大汉主城");
    state->cityList[kOther].Rename("大汉边城");
    state->cityList[kEnemyCity].ChangeOwner(kEnemy);
    state->selectId = kSelected;

    // The selected city gets neither garrison nor generals, so this one stack of 500 takes it in
    // the first step.
    worlds::World(*state).Send(kEnemy, kEnemyCity, kSelected).Hours(1).Stack("三级骑兵", 3, 500);
    OrvanGlobal::SetInstance(state);
  }
};

TEST_F(SelectedCityFallsTest, TheReportOutlivesTheHomeScreensReload) {
  Open("Home");
  // A QPointer turns null when its object is destroyed, which lets the test see that the old
  // screen is gone without touching freed memory.
  const QPointer<QQuickItem> oldHome = stage_.Canvas().Item();
  StepReport step;
  {
    GameStateLock lock;
    step = GameClock::Step(*State());
  }
  EXPECT_TRUE(step.battleToPauseFor) << "the loop still pauses after a reported battle";
  Drain();
  {
    GameStateLock lock;
    ASSERT_EQ(State()->cityList[kSelected].Ascription(), kEnemy) << "the selected city fell";
    // City 43 is the only one the player has left, so the selection can move nowhere else.
    EXPECT_EQ(State()->selectId, kOther);
  }
  EXPECT_TRUE(oldHome.isNull()) << "the home screen was opened again for the new selected city";
  EXPECT_EQ(stage_.SceneName(), "Home");
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kReport});
  EXPECT_EQ(TextAt("status"), "进攻方胜利");
  ASSERT_EQ(StackRows("startSoldierBox").size(), 1U);
  // The 500 horsemen identify this report later, when a second one with the same status line lies
  // above it.
  EXPECT_EQ(StackRows("startSoldierBox")[0].num, "500");
  EXPECT_TRUE(StackRows("endSoldierBox").empty()) << "no one defended the city";
  Shot("phone/battle_report_selected_city_fell");

  // A later reload (the player picks a city) keeps it too; a report that came later stays on top.
  Alert::ShowAttrLogDialog(EightStacksASide());
  Drain();
  // Both reports are open when the scene is loaded again, so this covers their order as well as
  // their survival.
  stage_.LoadScene("Home");
  Drain();
  ASSERT_EQ(Dialogs(), (std::vector<std::string>{kReport, kReport}));
  EXPECT_EQ(TextAt("status"), "进攻方胜利");
  // Both reports say that the attacker won, so the status cannot tell them apart; eight rows
  // against one can.
  EXPECT_EQ(StackRows("startSoldierBox").size(), 8U) << "the newest on top";

  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&stage_.Window(), &press);
  QCoreApplication::sendEvent(&stage_.Window(), &release);
  Drain();
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kReport});
  // With the newer report closed by the key, the count of 500 shows that the one left is the
  // report of the fallen city, its rows intact after two reloads.
  EXPECT_EQ(StackRows("startSoldierBox")[0].num, "500");
  ASSERT_TRUE(Press("back"));
  EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
}  // namespace orvan::ui
