// The transport screen on the real templates: the plan city by city through the row menus and
// sliders, the screen's four buttons, the convoys carried out, and the clock, which stands still
// while the screen is open and runs again afterwards only if it ran before.

#include <QCoreApplication>
#include <QKeyEvent>

#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/game_state_lock.h"
#include "model/prop_model.h"
#include "ui/screens/scenes_utils.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

constexpr char kTransport[] = "dialog/map/TransportDialog";
// The trailing slash lets an entry's text be appended directly; a caller passing a literal must
// wrap it in std::string first, because two char arrays cannot be added.
constexpr char kMenuEntry[] = "list/Scroll View/Viewport/Content/";

// The player holds three cities: the target in the map's corner, 甲城 three steps away and 乙城
// beside it.
constexpr int kTarget = 0;
// The ids are also the order of the rows: 乙城 (1) comes before 甲城 (3). The three steps give a
// convoy's time below, 72 hours at 24 a step.
constexpr int kThreeStepsAway = 3;
constexpr int kNextDoor = 1;

class TransportTest : public UiHarness {
 protected:
  // Failures here are EXPECTs because the fatal ASSERT macros return from the function, which a
  // constructor does not allow.
  TransportTest() {
    stage_.Window().resize(450, 800);  // the phone-sized window
    StartNewGame("大汉");
    EXPECT_TRUE(Press("Holder/SubmitBox/success"));  // the first-visit hint
    GameStateLock lock;
    // Every city of the new game is given up first, so that exactly the three below belong to the
    // player and the row counts in the tests hold.
    for (auto& city : State()->cityList) {
      if (city.IsPlayers()) city.ChangeOwner(kNobody);
    }
    Own(kTarget, "都城", 1000, 0);
    Own(kThreeStepsAway, "甲城", 300, 200);
    Own(kNextDoor, "乙城", 500, 0);
    // The loop above has given away the city selected until now, so the selection must move to one
    // the player holds.
    State()->selectId = kTarget;
  }

  // Takes no lock itself: the caller must hold GameStateLock. With `food` 0 the city gets no food
  // entry at all, which is the case of a city without food.
  void Own(int id, const std::string& name, std::int64_t gold, std::int64_t food) {
    CityModel& city = State()->City(id);
    city.ChangeOwner(kPlayerCountryId);
    city.Rename(name);
    city.golds = gold;
    // Emptied first so that the stock is exactly `food`, whatever the new game had put there.
    city.warehouse.clear();
    if (food > 0) city.AddProp(Common::kFood, food);
  }
  CityModel& City(int id) { return State()->City(id); }
  bool ClockRuns() const { return State()->threadId != OrvanGlobal::kStoppedToken; }
  // Gives an empty string when no toast is shown, since back() on an empty vector is undefined.
  std::string LastToast() {
    const std::vector<std::string> toasts = Toasts();
    return toasts.empty() ? std::string() : toasts.back();
  }

  // Compares the whole stack of dialogs, so it fails as well if something else was still open. A
  // failed ASSERT only leaves this helper; the calling test runs on.
  void OpenForTarget() {
    ScenesUtils::ShowTransport(kTarget);
    ASSERT_EQ(Dialogs(), std::vector<std::string>{kTransport});
  }
  // The path of the row of `city`: rows are named after their row template, in city order.
  std::string Row(const std::string& city) const {
    // Finds the row by the name it shows, then addresses it by template and position, counted from
    // 1: 乙城 gives listBox/tempItem#1 and 甲城 listBox/tempItem#2. A city without a row is a recorded
    // failure.
    const std::vector<Node> rows = At("listBox").Children();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].Find("name").Text() == city) return "listBox/tempItem#" + std::to_string(i + 1);
    }
    ADD_FAILURE() << "no row of " << city;
    return "listBox/" + city;
  }
  // The entry's text is its node name in the menu, so a changed label breaks the press. The row is
  // looked up anew on each call.
  void ChooseFromMenu(const std::string& city, const std::string& entry) {
    ASSERT_TRUE(Press(Row(city) + "/more"));
    EXPECT_EQ(TextAt("list/Text"), "请选择操作");
    ASSERT_TRUE(Press(kMenuEntry + entry));
  }
  // Types the amount into the field instead of moving the slider, which allows any exact number, 0
  // included.
  void Slide(const std::string& city, const std::string& entry, int amount) {
    ChooseFromMenu(city, entry);
    ASSERT_TRUE(Type("Box/InputField", std::to_string(amount)));
    ASSERT_TRUE(Press("Box/submit"));
  }
  // A wrong question is only an EXPECT, so the dialog is still confirmed and closed and the rest
  // of the test is not blocked by it.
  void Confirm(const std::string& button, const std::string& question) {
    ASSERT_TRUE(Press(button));
    EXPECT_EQ(TextAt("Holder/Message/Text"), question);
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  }
};

TEST_F(TransportTest, TheTargetIsNoSourceAndEveryOtherCityShowsWhatItHas) {
  OpenForTarget();
  // Three cities belong to the player and the target is left out, so two rows remain.
  ASSERT_EQ(At("listBox").Children().size(), 2U);
  EXPECT_EQ(TextAt("targetName"), "都城");
  // `beGoods` and `beFoods` show what the city has, `goods` and `foods` what is planned to leave
  // it; a fresh screen plans nothing.
  EXPECT_EQ(TextAt(Row("乙城") + "/beGoods"), "500");
  EXPECT_EQ(TextAt(Row("甲城") + "/beFoods"), "200");
  EXPECT_EQ(TextAt(Row("甲城") + "/goods"), "0");
  EXPECT_EQ(TextAt(Row("甲城") + "/foods"), "0");
}

// A city's name is the player's: one with a slash or a number sign in it must not change the path
// of its row, which is its row template's.
TEST_F(TransportTest, RowsAreNamedAfterTheirTemplateWhateverTheCitysName) {
  {
    // The block releases the lock before the screen is opened and pressed.
    GameStateLock lock;
    City(kNextDoor).Rename("甲/乙");
    City(kThreeStepsAway).Rename("丙#2");
  }
  OpenForTarget();
  const std::vector<Node> rows = At("listBox").Children();
  ASSERT_EQ(rows.size(), 2U);
  for (const Node& row : rows) EXPECT_EQ(row.Name(), "tempItem");
  // In a path a slash separates levels and #n picks the n-th node, so 甲/乙 or 丙#2 used as a node
  // name would lead to another place than the row.
  EXPECT_EQ(TextAt("listBox/tempItem#1/name"), "甲/乙") << "in the order of the cities";
  EXPECT_EQ(TextAt("listBox/tempItem#2/name"), "丙#2");
  ASSERT_TRUE(Press("listBox/tempItem#1/more"));
  // The press must reach the row it names: the 500 gold of the first city are planned there and
  // the second row stays at 0.
  ASSERT_TRUE(Press(kMenuEntry + std::string("所有铜钱")));
  EXPECT_EQ(TextAt("listBox/tempItem#1/goods"), "500");
  EXPECT_EQ(TextAt("listBox/tempItem#2/goods"), "0");
}

// Opened from the city list, the screen lies over it: a tap on its heading reaches nothing beneath,
// so the list's menu cannot open a second transport screen.
TEST_F(TransportTest, OverTheCityListItTakesTheTapsOnItsHeading) {
  ASSERT_TRUE(Press("city"));
  ASSERT_TRUE(Press("listBox/tempItem#1/more"));  // 都城
  ASSERT_TRUE(Press(kMenuEntry + std::string("运输到此城市")));
  // The order is bottom to top: the city list stays open underneath, and that is where `back` must
  // lead.
  const std::vector<std::string> opened = {"dialog/city/cityDialog", kTransport};
  ASSERT_EQ(Dialogs(), opened);
  EXPECT_EQ(TextAt("targetName"), "都城");
  // Left, middle and right of the heading in the 450 wide window; the points would miss it at
  // another size, so the resize comes after the loop.
  for (const QPointF& heading : {QPointF(350, 137), QPointF(225, 60), QPointF(100, 137)}) {
    // Two checks per point: the layer that took the tap, and the stack of dialogs, which shows
    // that the tap had no effect further down either.
    const UiDriver::Tapped tapped = driver_.TapAt(heading);
    EXPECT_EQ(tapped.layerTemplate, kTransport) << "(" << heading.x() << ", " << heading.y() << ")";
    EXPECT_EQ(Dialogs(), opened) << "nothing opened beneath it";
  }
  Shot("phone/transport_over_city_list");
  stage_.Window().resize(360, 640);  // the smallest window
  // The new size has to be laid out before the screenshot is taken.
  Drain();
  Shot("phone/transport_over_city_list_360");
  ASSERT_TRUE(Press("back"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"dialog/city/cityDialog"});
}

TEST_F(TransportTest, GoldAddedTwiceIsPlannedOnceWithTheSecondSliderCappedAtTheRest) {
  OpenForTarget();
  ChooseFromMenu("乙城", "添加铜钱");
  EXPECT_EQ(TextAt("Box/Text"), "请选择运输铜钱数");
  // The slider's limit is what the city has less what is already planned: 500 - 0 here, 500 - 100
  // = 400 the second time. The two amounts add up to 200 in one plan.
  EXPECT_EQ(At("Box/Slider").Maximum(), 500);
  ASSERT_TRUE(Type("Box/InputField", "100"));
  ASSERT_TRUE(Press("Box/submit"));
  ChooseFromMenu("乙城", "添加铜钱");
  EXPECT_EQ(At("Box/Slider").Maximum(), 400);
  ASSERT_TRUE(Type("Box/InputField", "100"));
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(TextAt(Row("乙城") + "/goods"), "200");
  EXPECT_EQ(TextAt(Row("乙城") + "/beGoods"), "500") << "nothing moves before carrying out";

  // Zero is refused with a toast and leaves the plan as it was.
  Slide("乙城", "添加粮食", 0);
  EXPECT_EQ(LastToast(), "数量必须大于0");
  EXPECT_EQ(TextAt(Row("乙城") + "/foods"), "0");
}

TEST_F(TransportTest, ACityWithGoldAndFoodBothPlannedSendsTwoConvoysOfThreeSteps) {
  OpenForTarget();
  ChooseFromMenu("甲城", "所有铜钱");
  ChooseFromMenu("甲城", "所有粮食");
  EXPECT_EQ(TextAt(Row("甲城") + "/goods"), "300");
  EXPECT_EQ(TextAt(Row("甲城") + "/foods"), "200");
  Shot("transport_planned");
  // Carrying out takes the goods from the city at once, and the convoys only set out: the target
  // gains nothing here, which is why only the source is checked for zeros.
  Confirm("submit", "确定执行运输操作?");
  EXPECT_EQ(LastToast(), "执行成功");
  EXPECT_TRUE(Dialogs().empty());

  EXPECT_EQ(City(kThreeStepsAway).golds, 0);
  EXPECT_EQ(City(kThreeStepsAway).GetFoods(), 0);
  // Gold and food travel separately, gold first. The size is asserted before the two entries are
  // read by index.
  ASSERT_EQ(State()->attrList.size(), 2U);
  const AttrModel& gold = State()->attrList[0];
  const AttrModel& food = State()->attrList[1];
  for (const AttrModel* convoy : {&gold, &food}) {
    EXPECT_EQ(convoy->startCity, kThreeStepsAway);
    EXPECT_EQ(convoy->endCity, kTarget);
    // Three steps at 24 hours each: 3 * 24 = 72. What is carried makes no difference to the time.
    EXPECT_EQ(convoy->time, 72);
    EXPECT_EQ(convoy->countryId, kPlayerCountryId);
    EXPECT_TRUE(convoy->soldierList.empty());
    EXPECT_TRUE(convoy->generalList.empty());
  }
  // Gold travels in `cost` with no goods, food as an entry of `propList` with a cost of 0, so
  // neither convoy carries the other's load.
  EXPECT_EQ(gold.cost, 300);
  EXPECT_TRUE(gold.propList.empty());
  EXPECT_EQ(food.cost, 0);
  EXPECT_EQ(food.propList.Find(Common::kFood)->count, 200);
}

TEST_F(TransportTest, TheScreensButtonsPlanAndCancelEveryCityAtOnce) {
  OpenForTarget();
  Confirm("allGoods", "确认一键运输所有铜钱吗?");
  EXPECT_EQ(TextAt(Row("甲城") + "/goods"), "300");
  EXPECT_EQ(TextAt(Row("乙城") + "/goods"), "500");
  // Cancelling from a row's menu touches that row alone: 乙城 falls from 500 to 0.
  ChooseFromMenu("乙城", "取消铜钱");
  EXPECT_EQ(TextAt(Row("乙城") + "/goods"), "0");
  EXPECT_EQ(TextAt(Row("甲城") + "/goods"), "300") << "the other city keeps its plan";

  Confirm("allFoods", "确认一键运输所有粮食吗?");
  EXPECT_EQ(TextAt(Row("甲城") + "/foods"), "200");
  EXPECT_EQ(TextAt(Row("乙城") + "/foods"), "0") << "a city without food is skipped";
  // This question ends in a full-width mark and the next in an ASCII one. The texts are compared
  // exactly, so the difference must be kept.
  Confirm("canFoods", "确认取消所有粮食吗？");
  Confirm("canGoods", "确认取消所有铜钱吗?");
  for (const char* city : {"甲城", "乙城"}) {
    EXPECT_EQ(TextAt(Row(city) + "/goods"), "0");
    EXPECT_EQ(TextAt(Row(city) + "/foods"), "0");
  }
}

TEST_F(TransportTest, BothWaysOutRestartTheClockOnlyIfItRanAtTheOpening) {
  struct Case {
    bool running;
    std::string wayOut;
  };
  // All four cases share one fixture, so each must leave the state as it found it; the end of the
  // loop body sees to that.
  for (const Case& c :
       std::vector<Case>{{true, "back"}, {false, "back"}, {true, "submit"}, {false, "submit"}}) {
    SCOPED_TRACE((c.running ? "running, " : "paused, ") + c.wayOut);
    {
      GameStateLock lock;
      if (c.running) {
        State()->StartGame();
      } else {
        State()->StopGame();
      }
    }
    // Opening has to remember whether the clock ran, because it stops it in both cases and the
    // state alone no longer tells them apart.
    OpenForTarget();
    EXPECT_FALSE(ClockRuns()) << "the clock stands still while the screen is open";
    // Something is planned in each case, so that `back` has a plan to throw away and `submit` a
    // convoy to send.
    Confirm("allGoods", "确认一键运输所有铜钱吗?");
    if (c.wayOut == "back") {
      ASSERT_TRUE(Press("back"));
      EXPECT_EQ(City(kThreeStepsAway).golds, 300) << "back keeps every city as it was";
      EXPECT_EQ(City(kNextDoor).golds, 500);
      EXPECT_EQ(City(kThreeStepsAway).GetFoods(), 200);
      EXPECT_TRUE(State()->attrList.empty());
    } else {
      Confirm("submit", "确定执行运输操作?");
      EXPECT_EQ(City(kNextDoor).golds, 0);
    }
    EXPECT_TRUE(Dialogs().empty());
    // Holds for both ways out: a paused game must not start by itself, and a running one must not
    // stay stopped.
    EXPECT_EQ(ClockRuns(), c.running);
    GameStateLock lock;
    // Undoes what `submit` did for the next case: the convoys go and the gold returns. Food needs
    // no reset, as only gold was planned. The lock ends with the loop body, before the next round
    // presses anything.
    State()->attrList.clear();
    City(kThreeStepsAway).golds = 300;
    City(kNextDoor).golds = 500;
  }
}

TEST_F(TransportTest, TheBackKeyLeavesLikeBackAndRestartsTheRunningClock) {
  OpenForTarget();
  Confirm("allGoods", "确认一键运输所有铜钱吗?");
  // Escape plays the part of the back key. Both halves of the stroke are sent, as from a real
  // keyboard, and Drain then runs what they have queued.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&stage_.Window(), &press);
  QCoreApplication::sendEvent(&stage_.Window(), &release);
  Drain();
  EXPECT_TRUE(Dialogs().empty());
  // The plan made above is dropped, not carried out.
  EXPECT_TRUE(State()->attrList.empty());
  EXPECT_EQ(City(kNextDoor).golds, 500);
  EXPECT_TRUE(ClockRuns()) << "it ran when the screen opened";
}

TEST_F(TransportTest, ASingleCityCarriesOutNothingAndStillSucceeds) {
  {
    GameStateLock lock;
    // Only the target is left, and it is no source for itself, so the list has no rows.
    City(kThreeStepsAway).ChangeOwner(kNobody);
    City(kNextDoor).ChangeOwner(kNobody);
  }
  OpenForTarget();
  EXPECT_TRUE(At("listBox").Children().empty());
  EXPECT_TRUE(At("empty").IsActive()) << "the empty list says so";
  Shot("transport_empty");
  // An empty plan is no error: the same question and the same success toast appear, but no convoy
  // is created.
  Confirm("submit", "确定执行运输操作?");
  EXPECT_EQ(LastToast(), "执行成功");
  EXPECT_TRUE(State()->attrList.empty());
}

TEST_F(TransportTest, OnlyAPlayersCityIsATarget) {
  // Minus one is no city, so the assertion after the loop tells a world without computer cities
  // apart from a real id.
  int computers = -1;
  {
    GameStateLock lock;
    for (auto& city : State()->cityList) {
      // The last match wins; any computer city will do.
      if (city.IsComputers()) computers = city.id;
    }
  }
  ASSERT_GE(computers, 0);
  ScenesUtils::ShowTransport(computers);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_FALSE(LastToast().empty()) << "the player is told why";
  EXPECT_TRUE(ClockRuns()) << "a refused opening stops nothing";
}

TEST_F(TransportTest, ManyCitiesWithTenDigitAmountsScrollAndFit) {
  const std::vector<std::string> names = {"长安", "洛阳城", "建业", "成都",  "襄阳城",
                                          "江陵", "寿春",   "邺城", "许昌城"};
  {
    GameStateLock lock;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The ids 20 to 28 keep clear of the fixture's 0, 1 and 3, so the list has 9 + 2 = 11 rows.
      // The amounts lie beyond 4,294,967,295, the largest unsigned 32-bit number.
      Own(static_cast<int>(20 + i), names[i], 9999999999, 8888888888);
    }
  }
  OpenForTarget();
  Confirm("allGoods", "确认一键运输所有铜钱吗?");
  Confirm("allFoods", "确认一键运输所有粮食吗?");
  Drain();
  Shot("transport_many");
  // The scrolling view lies two items above the list box; a change in the template's nesting
  // breaks this climb.
  QQuickItem* view = At("listBox").Item()->parentItem()->parentItem();
  EXPECT_GT(view->property("contentHeight").toDouble(), view->height()) << "the long list scrolls";
  for (const char* child : {"name", "beGoods", "beFoods", "goods", "foods"}) {
    // 许昌城 has the highest id and so the last row, which carries the full ten digits in every
    // amount.
    const std::string path = Row("许昌城") + "/" + child;
    QQuickItem* text = At(path).TextElement().Item();
    ASSERT_NE(text, nullptr) << path;
    // Half a pixel is allowed for fractional text widths; anything more means the text runs over
    // its box.
    EXPECT_LE(text->property("contentWidth").toDouble(), text->width() + 0.5)
        << path << " shows " << TextAt(path);
  }
  ASSERT_TRUE(Press(Row("许昌城") + "/more"));
  Shot("transport_menu");
  ASSERT_TRUE(Press(kMenuEntry + std::string("添加铜钱")));
  Shot("transport_slider");
}

}  // namespace
}  // namespace orvan::ui
