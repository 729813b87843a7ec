// The first goals on the home screen, followed by a new player's script at seed 1; the clock waiting
// while the first-visit hint and the goals list are open; the closing kept through a save and a
// continue.

#include "actions/first_goals.h"

#include <sstream>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "model/attr_model.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/game_random.h"
#include "model/game_state_lock.h"
#include "model/soldier_model.h"
#include "save/save_store.h"
#include "ui/dialogs/alert.h"
#include "ui_harness.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

constexpr char kGoalsList[] = "dialog/goals/goalsDialog";

class FirstGoalsTest : public UiHarness {
 protected:
  FirstGoalsTest() {
    // The title's one-time steps are done, so saves stay as the test writes them.
    Platform::Get().settings->SetInt(SaveStore::kMigrationStartedKey, 1);
    Platform::Get().settings->SetInt(SaveStore::kOptimisedKey, 1);
  }
  int Run(const std::string& script) { return runner_.RunText(script); }
  bool ClockStopped() const { return State()->threadId == OrvanGlobal::kStoppedToken; }
  bool GoalsShown() const { return At("goals").IsActive(); }
  // Game hours, then the home screen's half-second refresh.
  void Play(int hours) {
    StepHours(hours);
    Advance(0.6);
  }
  std::string Place() const { return TextAt("goals/place"); }
  long ToastsStartingWith(const std::string& start) const {
    long count = 0;
    for (const std::string& toast : Toasts()) count += toast.starts_with(start) ? 1 : 0;
    return count;
  }
  bool Logged(const std::string& part) const {
    GameStateLock lock;
    for (const std::string& message : State()->messageList) {
      if (message.find(part) != std::string::npos) return true;
    }
    return false;
  }
  QRectF SceneRect(const std::string& path) const {
    QQuickItem* item = At(path).Item();
    return item->mapRectToScene(item->boundingRect());
  }
  QRectF ToastBox() const {
    for (const Node& instance : stage_.Instances()) {
      if (Stage::TemplateOf(instance) != kToastTemplate) continue;
      QQuickItem* box = instance.Find("Box").Item();
      return box->mapRectToScene(box->boundingRect());
    }
    ADD_FAILURE() << "no toast";
    return {};
  }
  // A computer's army on its way to the player's capital.
  void MarchOnTheCapital() const {
    GameStateLock lock;
    for (auto& city : State()->cityList) {
      if (!city.IsComputers()) continue;
      AttrModel attr;
      attr.countryId = city.Ascription();
      attr.startCity = city.id;
      attr.endCity = State()->selectId;
      attr.time = 48;
      worlds::Expedition(attr).Stack(worlds::Stack("一级步兵", 1, 500));
      State()->SendExpedition(std::move(attr));
      return;
    }
  }
  void HomeOfANewGame() {
    StartNewGame("大汉");
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // the first-visit hint
  }

  std::ostringstream out_;
  std::ostringstream err_;
  app::ScriptRunner runner_{stage_, timers_, out_, err_};
};

// The steps of a new player who follows the goals, as orvan --script plays them.
constexpr char kNewGame[] = R"(click newGame
type Box/InputField 大汉国
click Box/nBox/n1
click Box/Holder/go
click Holder/SubmitBox/success
click start
)";
std::string BuildOnTheNextPlot(const char* button) {
  return std::string("click build\nclick listBox/emptyItem#1\nclick Box/list/") + button +
         "\nclick Holder/SubmitBox/success\nclick back\nhours 1\n";
}
constexpr char kGoldBag[] = "click bag\nclick Holder/SubmitBox/success\nclick close\n";
std::string Equipment(int count) {
  return "click warehouse\nclick createProp\nclick Box/build\nclick Content/warehouseCreateListItem#1/build\n"
         "type Box/InputField " +
         std::to_string(count) + "\nclick Box/submit\nclick Box/back\n";
}
std::string Training(int count) {
  return "click soldier\nclick createSoldier\nclick Content/soldierCreateItem#1/more\ntype Box/InputField " +
         std::to_string(count) + "\nclick Box/submit\nclick Box/back\n";
}
constexpr char kThirtyMinutes[] = "click Content/加速30分钟(3000铜钱)\nclick Holder/SubmitBox/success\n";

TEST_F(FirstGoalsTest, ANewPlayerFollowingTheGoalsAtSeedOneMeetsEachInTurnAndNoSoldierStarves) {
  GameRandom::Seed(1);
  Open("Main");
  ASSERT_EQ(Run(kNewGame), 0) << err_.str();
  ASSERT_TRUE(GoalsShown());
  EXPECT_EQ(Place(), "目标 1/7");
  EXPECT_EQ(TextAt("goals/title"), "建一座金矿");
  PhoneShots("goals_first");

  ASSERT_EQ(Run(BuildOnTheNextPlot("b1")), 0) << err_.str();
  EXPECT_EQ(Place(), "目标 2/7") << "a mine under way is the step done";
  EXPECT_EQ(TextAt("goals/why"), "士兵每日寅时食粮，无粮则饿死：先有农田，再练士兵");
  ASSERT_EQ(Run(BuildOnTheNextPlot("b2")), 0) << err_.str();
  EXPECT_EQ(Place(), "目标 3/7");
  ASSERT_EQ(
      Run(BuildOnTheNextPlot("b6") + "hours 72\n" + Equipment(10) + "click Box/back\nclick back\nhours 99\n"),
      0)
      << err_.str();
  EXPECT_EQ(Place(), "目标 3/7") << "the equipment is not made yet";
  ASSERT_EQ(Run("hours 1\n"), 0);
  EXPECT_EQ(Place(), "目标 4/7");
  EXPECT_EQ(TextAt("goals/why"), "三块地已满时，先在建筑里升级城池，多得一块地");

  // Three gold bags raise the city for its fourth plot.
  ASSERT_EQ(Run(std::string(kGoldBag) + kGoldBag + kGoldBag), 0) << err_.str();
  EXPECT_EQ(ToastsStartingWith("获得"), 3) << "each bag says what it gave";
  ASSERT_EQ(Run("click build\nclick upLevel\nclick Holder/SubmitBox/success\nclick back\nhours 100\n" +
                BuildOnTheNextPlot("b3") + "hours 72\n" + Training(10) + "click back\nhours 99\n"),
            0)
      << err_.str();
  EXPECT_EQ(Place(), "目标 4/7") << "nine soldiers' time: not trained yet";
  ASSERT_EQ(Run("hours 1\n"), 0);
  EXPECT_EQ(Place(), "目标 5/7");
  ASSERT_EQ(Run("click general\nclick recruit\nclick Content/普通招募\nclick Holder/SubmitBox/success\nclick "
                "back\nhours 1\n"),
            0)
      << err_.str();
  EXPECT_EQ(Place(), "目标 6/7");
  EXPECT_EQ(TextAt("goals/title"), "侦察一座相邻的城池");

  // The ownerless city to the east, scouted from the map's menu.
  ASSERT_EQ(Run("click mapBtn\nclick listBox/#26\nclick Content/侦察\nclick Holder/SubmitBox/success\nclick "
                "back\nclick back\nhours 1\n"),
            0)
      << err_.str();
  EXPECT_EQ(Place(), "目标 7/7");
  EXPECT_EQ(TextAt("goals/title"), "攻下一座城池");

  // Fifty more soldiers, hurried with gold from three more bags, take the ownerless city to the east.
  ASSERT_EQ(Run(std::string(kGoldBag) + kGoldBag + kGoldBag + Equipment(50) + "click warehouseItem#1/more\n" +
                kThirtyMinutes + "click back\nhours 1\n" + Training(50) + "click tempBuildItem#1/more\n" +
                kThirtyMinutes + "click back\nhours 1\n"),
            0)
      << err_.str();
  ASSERT_EQ(Run("click mapBtn\nclick listBox/#26\nclick Content/出征\nclick addAllSoldier\nclick "
                "Holder/SubmitBox/success\nclick addGeneral\nclick Content/#1\nclick go\nclick "
                "Holder/SubmitBox/success\nhours 24\nclick back\nclick back\nhours 1\n"),
            0)
      << err_.str();
  EXPECT_FALSE(GoalsShown()) << "all seven are met";
  EXPECT_EQ(Toasts().back(), actions::kGoalsAllMetText);
  EXPECT_FALSE(State()->goalsClosed.set) << "met, not closed";
  EXPECT_FALSE(Logged("饿死")) << "the farm came before the soldiers";
  PhoneShots("goals_all_met");
}

TEST_F(FirstGoalsTest, TheClockWaitsWhileTheHintAndTheListAreOpen) {
  StartNewGame("大汉");
  EXPECT_TRUE(ClockStopped()) << "the first-visit hint is open";
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_FALSE(ClockStopped()) << "the hint read, the game runs";

  ASSERT_TRUE(Press("goals"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kGoalsList});
  EXPECT_TRUE(ClockStopped());
  EXPECT_EQ(TextAt("listBox/goalItem#1/title"), "建一座金矿");
  EXPECT_EQ(TextAt("listBox/goalItem#1/mark"), actions::kGoalOpenMark);
  EXPECT_EQ(TextAt("listBox/goalItem#6/title"), "侦察一座相邻的城池");
  EXPECT_EQ(TextAt("listBox/goalItem#7/title"), "攻下一座城池");
  PhoneShots("goals_list");
  ASSERT_TRUE(Press("back"));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_FALSE(ClockStopped()) << "runs on as it ran before";

  // Paused first, the list leaves it paused.
  ASSERT_TRUE(Press("start"));
  ASSERT_TRUE(ClockStopped());
  ASSERT_TRUE(Press("goals"));
  ASSERT_TRUE(Press("back"));
  EXPECT_TRUE(ClockStopped());
}

TEST_F(FirstGoalsTest, MetGoalsAreMarkedInTheList) {
  HomeOfANewGame();
  {
    GameStateLock lock;
    State()->CurrentCity()->buildList.Build(0, "金矿");
  }
  Play(1);
  EXPECT_EQ(Place(), "目标 2/7");
  ASSERT_TRUE(Press("goals"));
  EXPECT_EQ(TextAt("listBox/goalItem#1/mark"), actions::kGoalDoneMark);
  EXPECT_EQ(TextAt("listBox/goalItem#2/mark"), actions::kGoalOpenMark);
  EXPECT_TRUE(At("listBox/goalItem#1").Item()->property("done").toBool());
}

TEST_F(FirstGoalsTest, ClosedGoalsStayClosedAfterASaveAndAContinue) {
  HomeOfANewGame();
  ASSERT_TRUE(GoalsShown());
  ASSERT_TRUE(Press("goals"));
  ASSERT_TRUE(Press("close"));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_TRUE(State()->goalsClosed.set);
  EXPECT_FALSE(ClockStopped()) << "the clock runs on";
  Play(1);
  EXPECT_FALSE(GoalsShown());
  ASSERT_TRUE(SaveStore::SaveGame());

  Open("Main");
  ASSERT_TRUE(Press("load"));
  ASSERT_EQ(stage_.SceneName(), "Home");
  EXPECT_TRUE(State()->goalsClosed.set);
  Play(1);
  EXPECT_FALSE(GoalsShown()) << "closed for the rest of the game";
}

// The panel takes room from the event log and covers none of the controls, with room below the
// last row of buttons for one more; the war room's button, its red mark showing a hostile army,
// moves down with the log's heading and covers neither the panel nor the log.
TEST_F(FirstGoalsTest, ThePanelCoversNoControlInThePhoneWindows) {
  for (const QSize size : {QSize(450, 800), QSize(360, 640)}) {
    const std::string window = std::to_string(size.width()) + "x" + std::to_string(size.height());
    stage_.Window().resize(size);
    Drain();
    HomeOfANewGame();
    MarchOnTheCapital();
    Play(1);
    ASSERT_TRUE(GoalsShown());
    ASSERT_TRUE(At("warRoom/mark").IsActive()) << "a hostile army under way";
    stage_.Grab();
    const QRectF goals = SceneRect("goals");
    for (const char* control :
         {"start", "speed", "goods", "foods", "messageBox", "warRoom", "warRoom/mark", "build", "general",
          "soldier", "city", "warehouse", "mapBtn", "defense", "ranking", "journey", "setting", "bag"}) {
      EXPECT_FALSE(goals.intersects(SceneRect(control))) << control << " at " << window;
    }
    for (const char* part : {"warRoom", "warRoom/mark"}) {
      const QRectF rect = SceneRect(part);
      EXPECT_GT(rect.top(), goals.bottom()) << part << " sits in the log's panel at " << window;
      EXPECT_FALSE(rect.intersects(SceneRect("emptyLog"))) << part << " at " << window;
      EXPECT_LT(rect.bottom(), SceneRect("build").top()) << part << " at " << window;
    }
    // A toast of two lines stands in the log below them.
    Alert::ShowToast("敌军来袭:皇宵国出兵1500人进攻大汉城,143小时后抵达,游戏已暂停");
    Advance(0.5);  // faded in
    const QRectF toast = ToastBox();
    EXPECT_GT(toast.top(), SceneRect("warRoom").bottom()) << window;
    EXPECT_LT(toast.bottom(), SceneRect("build").top()) << window;
    Shot("goals_home_" + window);
    Advance(5);  // the toast gone
  }
}

}  // namespace
}  // namespace orvan::ui
