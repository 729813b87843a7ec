// What a new player meets in the first hour: the end of a game, the pause through the settings,
// loading over a game and a new game over a save, and the back key, on the real templates.

#include <QFont>
#include <QKeyEvent>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/app_options.h"
#include "app/script_runner.h"
#include "engine/game_clock.h"
#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/game_end.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/soldier_model.h"
#include "save/save_store.h"
#include "screens/conquerors.h"
#include "ui/dialogs/alert.h"
#include "ui/dialogs/setting_alerts.h"
#include "ui/screens/main_script.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

// The fixture compares these names with what Dialogs() returns, character for character, so the
// odd capital in SimpleDIalog must stay as it is.
constexpr char kSimple[] = "dialog/alert/SimpleDIalog";
constexpr char kQuestion[] = "dialog/alert/DoubleDialog";
constexpr char kSettings[] = "dialog/setting/settingDialog";
constexpr char kHelp[] = "dialog/setting/HelpDialog";
constexpr char kNewGame[] = "dialog/alert/NewGameDialog";
// One test looks for this as a whole shown text, another as a part of what the script's texts
// command prints.
constexpr char kGameOver[] = "游戏结束,你灭国了";

// Waits, a bounded while, for every clock loop to have ended.
bool ClockLoopsEnd() {
  GameClock::WakeLoops();
  // At most 2000 sleeps of at least a millisecond each, so a loop that hangs costs the test some
  // two seconds or a little more and then fails it, instead of blocking the run.
  for (int tries = 0; tries < 2000 && GameClock::RunningLoops() != 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The count is read afresh, so a loop that ended during the last sleep still counts as ended.
  return GameClock::RunningLoops() == 0;
}

// Tests drive the real scenes through presses, keys and game hours, then judge by the dialogs, the
// toasts, the clock's token and the bytes of the save file.
class FirstHourTest : public UiHarness {
 protected:
  FirstHourTest() {
    // The title's one-time steps are done, so a save on disk stays as the test wrote it.
    Platform::Get().settings->SetInt(SaveStore::kMigrationStartedKey, 1);
    Platform::Get().settings->SetInt(SaveStore::kOptimisedKey, 1);
    // The monthly save writes "1.save", as in the game.
    Platform platform = Platform::Get();
    // The platform keeps a pointer to a member of this fixture. Members are built before the
    // constructor's body runs, so saver_ exists here although it is declared further down.
    platform.saver = &saver_;
    Platform::Install(platform);
  }

  // Leaves a game with its clock running, since the clock waits while the hint is open. A failed
  // ASSERT in here returns from this helper alone; the calling test goes on.
  void HomeOfANewGame() {
    StartNewGame("大汉");
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // the first-visit hint
  }
  SaveGameSaver saver_;
  // Reads the token held by the current state, so after a load it speaks of the loaded game.
  bool ClockStopped() const { return State()->threadId == OrvanGlobal::kStoppedToken; }
  // Reads the file again at each call; tests keep an earlier result and compare it to show that
  // nothing has rewritten the save with other content.
  std::string SaveBytes() const { return FileBytes(SaveStore::SavePath()); }

  void PressKey(Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    // sendEvent delivers at once and takes no ownership, which is why both events may live on the
    // stack. Drain() then lets what the key set off finish before the test looks.
    QCoreApplication::sendEvent(&stage_.Window(), &press);
    QCoreApplication::sendEvent(&stage_.Window(), &release);
    Drain();
  }

  long ToastsOf(const std::string& text) const {
    const std::vector<std::string> toasts = Toasts();
    // Counts exact matches among the toasts present now; one that has faded no longer counts, so a
    // test may wait for an old toast to go before it expects zero.
    return std::count(toasts.begin(), toasts.end(), text);
  }
  bool Shown(const std::string& text) const {
    // Compares whole texts: a label that merely contains the wanted words does not match.
    for (const auto& shown : driver_.Texts()) {
      if (shown.text == text) return true;
    }
    return false;
  }
};

TEST_F(FirstHourTest, TheFallStopsTheClockAndNothingIsSavedFromThenOn) {
  HomeOfANewGame();
  // 24 * 14 = 336 hours lead from midnight on the 1st to midnight on the 15th; the one hour more
  // is the step in which the monthly save happens.
  StepHours(24 * 14 + 1);  // to 01:00 on the 15th
  ASSERT_EQ(ToastsOf("保存成功"), 1) << "the monthly save of the living game";
  const std::string living = SaveBytes();
  ASSERT_FALSE(living.empty());
  // Without this wait the toast of the January save would still be counted below, where no toast
  // of a save is expected.
  Advance(2.5);  // the toast has gone
  {
    // The fall comes in the hour that would also save.
    GameStateLock lock;
    // Jumps from 01:00 on 15 January to midnight on 15 February, 743 hours on, so that the very
    // next step is both the save's hour and the hour of the fall.
    State()->timeDate = GameDate::Of(700, 2, 15, 0);
  }
  SendConquerorsToTheCapital(*State());
  StepHours(1);
  ASSERT_TRUE(PlayerHasFallen(*State()));
  EXPECT_TRUE(ClockStopped()) << "the clock stops at the fall";
  // The token alone shows that the clock was told to stop; this shows that the loops have really
  // ended.
  EXPECT_TRUE(ClockLoopsEnd());
  EXPECT_TRUE(Shown(kGameOver));
  EXPECT_EQ(ToastsOf("保存成功"), 0) << "no save in the hour of the fall";

  // 31 days are at least as long as any month, so the save's hour comes round again. The refusal's
  // toast then proves that a save was tried and turned down, not just left out.
  StepHours(24 * 31);  // a month of steps, the monthly save's hour among them
  EXPECT_EQ(SaveBytes(), living);
  EXPECT_GT(ToastsOf(SaveStore::kGameOverSaveText), 0);

  // The player's own save goes by another way than the monthly one and must be refused with the
  // same text.
  Alert::ShowSettingDialog();
  ASSERT_TRUE(Press("Box/save"));
  EXPECT_EQ(Toasts().back(), SaveStore::kGameOverSaveText);
  EXPECT_EQ(SaveBytes(), living);
  // In a living game this button sets the clock going again, so it is the likeliest way to revive
  // a lost one; StartGame() is then tried directly as well.
  ASSERT_TRUE(Press("Box/back"));
  EXPECT_TRUE(ClockStopped()) << "a lost game's clock starts no more";
  State()->StartGame();
  EXPECT_TRUE(ClockStopped());

  ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // the end of the game: its summary
  EXPECT_EQ(stage_.SceneName(), "End");
  // The refusal must outlast the change of scene: leaving Home for the summary does not make the
  // lost game savable.
  EXPECT_FALSE(SaveStore::SaveGame());
  EXPECT_EQ(SaveBytes(), living);
}

TEST_F(FirstHourTest, ASaveOfALostGameIsRefusedAtContinueAndAtLoad) {
  {
    // A separate state, not the one State() returns, so the title scene still has no game loaded
    // when the test expects an empty city list.
    auto lost = std::make_shared<OrvanGlobal>();
    lost->difficulty = 2;
    lost->StartNewGame("大汉");
    // Ends as the owner of the last computer city in the list; which computer it is does not
    // matter, as long as the player is left without a city.
    int conqueror = 0;
    for (auto& city : lost->cityList) {
      if (city.IsComputers()) conqueror = city.Ascription();
    }
    for (auto& city : lost->cityList) {
      if (city.IsPlayers()) city.ChangeOwner(conqueror);
    }
    ASSERT_TRUE(PlayerHasFallen(*lost));
    // Writes the file directly, because SaveGame() refuses a fallen game and could not produce
    // this save.
    ASSERT_TRUE(SaveStore::WriteSaveFile(SaveStore::SavePath(), *lost).ok());
  }
  const std::string lostSave = SaveBytes();

  Open("Main");
  ASSERT_TRUE(Press("load"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{SaveStore::kFallenSaveText});
  EXPECT_EQ(stage_.SceneName(), "Main");
  EXPECT_TRUE(State()->cityList.empty()) << "nothing was loaded";
  EXPECT_EQ(SaveBytes(), lostSave);

  // A new game over it, then the settings' load.
  ASSERT_TRUE(Press("newGame"));
  // The question comes although this save cannot be continued: the file is there and would be
  // replaced.
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // the next save will replace it
  ASSERT_TRUE(Type("Box/InputField", "大魏"));
  ASSERT_TRUE(Press("Box/Holder/go"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  // Held to compare pointers later: a refused load must leave the very same state object in place,
  // not an equal copy.
  const StatePtr playing = State();
  ASSERT_TRUE(Press("setting"));
  ASSERT_TRUE(Press("Box/load"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(Toasts().back(), SaveStore::kFallenSaveText);
  EXPECT_EQ(State(), playing);
  // The question has closed but the settings stay open, so the player is back where the load was
  // chosen.
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kSettings});
  EXPECT_EQ(SaveBytes(), lostSave);
}

TEST_F(FirstHourTest, APausedGameStaysPausedThroughTheSettings) {
  HomeOfANewGame();
  // The same button pauses and resumes: the game is running here, so this press stops it, and the
  // press further down starts it again.
  ASSERT_TRUE(Press("start"));
  ASSERT_TRUE(ClockStopped());
  ASSERT_TRUE(Press("setting"));
  ASSERT_TRUE(Press("Box/back"));
  EXPECT_TRUE(ClockStopped());
  // Closing the settings must not start a loop either, which the token by itself would not tell.
  EXPECT_EQ(GameClock::RunningLoops(), 0);
  // The button's label follows the home screen's periodic refresh, so it is read after some time
  // has passed.
  Advance(0.5);
  EXPECT_EQ(TextAt("startTv"), "开始");

  ASSERT_TRUE(Press("start"));
  ASSERT_TRUE(Press("setting"));
  EXPECT_TRUE(ClockStopped());
  ASSERT_TRUE(Press("Box/back"));
  EXPECT_FALSE(ClockStopped()) << "a running game runs on";
}

TEST_F(FirstHourTest, LoadingOverAGameAsksFirstAndSaysSoAfter) {
  HomeOfANewGame();
  StepHours(5);
  ASSERT_TRUE(SaveStore::SaveGame());
  // The game is now at 12:00 and the save at 05:00, so the time shown after the load tells which
  // of the two is being played.
  StepHours(7);
  const StatePtr playing = State();
  ASSERT_TRUE(Press("setting"));
  ASSERT_TRUE(Press("Box/load"));
  ASSERT_EQ(Dialogs(), (std::vector<std::string>{kSettings, kQuestion}));
  EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "提示");
  EXPECT_EQ(TextAt("Holder/Message/Text"), SettingAlert::kLoadQuestion);
  ASSERT_TRUE(Press("Holder/SubmitBox/cancel"));
  // Cancelling keeps the same state object; after the confirmed load below the pointer must
  // differ.
  EXPECT_EQ(State(), playing);
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kSettings});

  ASSERT_TRUE(Press("Box/load"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_NE(State(), playing);
  EXPECT_EQ(State()->time, "0700/01/01 05:00:00");
  EXPECT_EQ(stage_.SceneName(), "Home");
  EXPECT_EQ(Toasts(), std::vector<std::string>{SettingAlert::kLoadedToast});
}

TEST_F(FirstHourTest, ANewGameOverASaveSaysTheNextSaveReplacesIt) {
  Open("Main");
  ASSERT_TRUE(Press("newGame"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kNewGame}) << "without a save nothing is asked";
  // Closes the name dialog without starting a game, so the second half begins with no game entered
  // and no save written.
  ASSERT_TRUE(Press("Box/Holder/back"));

  HomeOfANewGame();
  ASSERT_TRUE(SaveStore::SaveGame());
  const std::string saved = SaveBytes();
  Open("Main");
  ASSERT_TRUE(Press("newGame"));
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(TextAt("Holder/Message/Text"), MainScript::kReplaceSaveQuestion);
  ASSERT_TRUE(Press("Holder/SubmitBox/cancel"));
  EXPECT_TRUE(Dialogs().empty());
  ASSERT_TRUE(Press("newGame"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kNewGame});
  // Neither the question, its confirmation nor the open name dialog may touch the file.
  EXPECT_EQ(SaveBytes(), saved) << "telling is all: the save is replaced by the next save only";
}

TEST_F(FirstHourTest, TheBackKeyClosesTheTopmostDialogAsItsOwnButtonWould) {
  StartNewGame("大汉");
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kSimple});
  // Escape and Key_Back are used in turn through these tests, since both must act as the back key.
  PressKey(Qt::Key_Escape);
  EXPECT_TRUE(Dialogs().empty()) << "the hint closes by its only button";

  ASSERT_TRUE(Press("setting"));
  ASSERT_TRUE(Press("Box/help"));
  ASSERT_EQ(Dialogs(), (std::vector<std::string>{kSettings, kHelp}));
  PressKey(Qt::Key_Back);
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kSettings}) << "only the topmost";
  PressKey(Qt::Key_Escape);
  EXPECT_TRUE(Dialogs().empty());
  // This shows that the key goes through the button's own action: merely removing the dialog would
  // leave the clock stopped.
  EXPECT_FALSE(ClockStopped()) << "as the settings' own back button, which starts the clock again";

  // The kit's dialogs, each with what its own way back hands over.
  std::vector<std::string> picked;
  // The callbacks below capture these locals by reference, so they must outlive each dialog that
  // is opened.
  bool cancelled = false;
  bool sliderChose = false;
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  const std::vector<Case> cases = {
      {"pick list",
       [&] {
         Alert::ShowSelectListDialog({"一", "二"}, "选择", [&](auto& e) { picked.push_back(e); });
       }},
      {"record list",
       [&] { Alert::ShowSelectGeneralListDialog({}, "武将", [&](auto&) { picked.push_back("?"); }); }},
      {"slider", [&] { Alert::ShowSliderDiaog(50, "数量", [&](std::int64_t) { sliderChose = true; }); }},
      {"input", [&] { Alert::ShowInputDialog("名字", "", "", {}, [&] { cancelled = true; }); }},
      {"question", [&] { Alert::ShowDoubleDialog("提示", "确定?", [&] { picked.push_back("yes"); }); }},
  };
  for (const Case& c : cases) {
    c.open();
    Drain();
    // Exactly one dialog also proves that the case before left nothing open.
    ASSERT_EQ(Dialogs().size(), 1U) << c.name;
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(Dialogs().empty()) << c.name;
  }
  // The list is shared by three cases. Equality with this single entry therefore also shows that
  // the record list called back with no record and that the question did not run its confirm
  // action.
  EXPECT_EQ(picked, std::vector<std::string>{"返回"}) << "the text list hands over its back entry";
  EXPECT_TRUE(cancelled);
  // Backing out of the slider must not count as choosing its current number.
  EXPECT_FALSE(sliderChose);
}

TEST_F(FirstHourTest, TheBackKeyOnTheBareHomeSceneAsksTheQuitQuestion) {
  HomeOfANewGame();
  // If the toast were taken for the topmost dialog, the key would close it and the quit question
  // would not appear.
  Alert::ShowToast("保存成功");  // a toast is no dialog
  PressKey(Qt::Key_Escape);
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(TextAt("Holder/Message/Text"), SettingAlert::kQuitQuestion);
  PressKey(Qt::Key_Escape);
  EXPECT_TRUE(Dialogs().empty()) << "the key cancels the question too";
  EXPECT_FALSE(ports_.scenes.QuitRequested());
  PressKey(Qt::Key_Back);
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_TRUE(ports_.scenes.QuitRequested());

  Open("Main");
  PressKey(Qt::Key_Escape);
  EXPECT_TRUE(Dialogs().empty()) << "the title scene has its own quit button";
}

// The rectangle of `item` in the window's terms.
QRectF InWindow(const QQuickItem* item) {
  // Scene coordinates make items with different parents comparable, which the intersection test
  // needs.
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every visible element beneath `root` that takes presses, and with `panels` a dialog's panel too
// (its edges are not to be covered either).
void CollectControls(QQuickItem* root, bool panels, std::vector<QQuickItem*>& out) {
  for (QQuickItem* child : root->childItems()) {
    // The check stands before the recursive call, so an item left out here takes its whole subtree
    // with it.
    if (!child->isVisible() || Stage::TemplateOf(Node(child)) == "dialog/alert/TipsDialog") continue;
    const std::string name = Node(child).Name();
    const bool panel = panels && (name == "Box" || name == "Holder" || name == "list");
    if (Node(child).IsClickable() || panel) out.push_back(child);
    // Goes on below an item already collected, so a button within a panel is listed beside the
    // panel.
    CollectControls(child, panels, out);
  }
}

// Each case shows a toast over one screen or dialog and tests its box against every control
// collected from there.
TEST_F(FirstHourTest, ToastsCoverNoControl) {
  struct Case {
    const char* where;
    std::function<void()> open;
  };
  const std::vector<Case> cases = {
      {"the bare home scene", [&] { HomeOfANewGame(); }},
      {"the title scene", [&] { Open("Main"); }},
      {"the settings",
       [&] {
         HomeOfANewGame();
         ASSERT_TRUE(Press("setting"));
       }},
      {"the new-game dialog",
       [&] {
         Open("Main");
         ASSERT_TRUE(Press("newGame"));
       }},
      {"a pick list",
       [&] {
         HomeOfANewGame();
         Alert::ShowSelectListDialog({"一", "二", "三", "四", "五", "六", "七", "八"}, "选择", {});
       }},
  };
  for (const Case& c : cases) {
    c.open();
    Drain();
    stage_.Grab();
    // Taken before the toast is shown, because a toast is an instance too and would otherwise be
    // last in the list in place of the dialog.
    const std::vector<Node> instances = stage_.Instances();
    // With a dialog open its own items are checked; with none, the whole canvas is.
    Node covered = instances.empty() ? stage_.Canvas() : instances.back();
    const QRectF toast = InWindow(Alert::ShowToast("保存成功").Find("Box").Item());
    std::vector<QQuickItem*> controls;
    CollectControls(covered.Item(), !instances.empty(), controls);
    // With nothing collected the loop below would pass without having tested anything.
    ASSERT_FALSE(controls.empty()) << c.where;
    for (QQuickItem* control : controls) {
      EXPECT_FALSE(toast.intersects(InWindow(control))) << c.where << ": " << Node(control).Name();
    }
    while (!stage_.Instances().empty()) stage_.Instances().back().Destroy();
    // Dialogs and toasts are cleared between cases, since a leftover would be taken for the dialog
    // that the next toast covers.
    Drain();
  }
}

// `inner` lies inside `panel`, `margin` canvas units clear of its edges.
::testing::AssertionResult Inside(const QQuickItem* inner, const QQuickItem* panel, double margin) {
  // Measured in the panel's own coordinates, so the panel's place in the window does not matter.
  const QRectF rect = inner->mapRectToItem(panel, QRectF(0, 0, inner->width(), inner->height()));
  // Half a unit of slack for the rounding of shared widths.
  const QRectF room =
      QRectF(0, 0, panel->width(), panel->height()).adjusted(margin, margin, -margin, -margin);
  // With a margin of 18, an item that starts at x 17.6 passes and one at 17.4 fails.
  if (room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "at x " << rect.x() << ".." << rect.right() << ", y " << rect.y() << ".." << rect.bottom()
         << " in a panel " << panel->width() << " × " << panel->height();
}

// The frame's margin of 18 less the half unit of slack in Inside() is 17.5, still beyond the
// innermost line at 17.
TEST_F(FirstHourTest, PickListsKeepTheirTitleAndRowsOffTheFrameAndSayWhenEmpty) {
  // The panel's inner frame line lies 14 to 17 units inside its edge.
  constexpr double kFrame = 18;
  HomeOfANewGame();
  // Default records are enough, as the number of rows is what changes the layout.
  auto generals = [](int count) {
    std::vector<GeneralModel> list;
    for (int i = 0; i < count; ++i) list.push_back(GeneralModel());
    return list;
  };
  struct Case {
    const char* name;
    std::function<void()> open;
    bool empty;
    // Cases with a one-line title leave this out and get the 1.
    int titleLines = 1;
  };
  const std::vector<Case> cases = {
      {"no records", [&] { Alert::ShowSelectGeneralListDialog(generals(0), "武将", {}); }, true},
      {"three records", [&] { Alert::ShowSelectGeneralListDialog(generals(3), "武将", {}); }, false},
      {"nine records", [&] { Alert::ShowSelectGeneralListDialog(generals(9), "武将", {}); }, false},
      {"two texts",
       [&] {
         Alert::ShowSelectListDialog({"一", "二"}, "选择", {});
       },
       false},
      {"eight texts",
       [&] {
         Alert::ShowSelectListDialog({"1", "2", "3", "4", "5", "6", "7", "8"}, "选择", {});
       },
       false},
      {"a two-line title",
       [&] {
         Alert::ShowSelectListDialog({"加速", "拆除"}, "金矿(建造中)\n剩余时间:00:01:12", {});
       },
       false, 2},
      {"a two-line title over nine records",
       [&] { Alert::ShowSelectGeneralListDialog(generals(9), "武将\n可派遣", {}); }, false, 2},
  };
  for (const Case& c : cases) {
    c.open();
    Drain();
    stage_.Grab();  // a drawn frame: the list has laid out its rows
    QQuickItem* panel = At("list").Item();
    ASSERT_NE(panel, nullptr) << c.name;
    EXPECT_TRUE(Inside(At("list/Text").Item(), panel, kFrame)) << c.name << ": the title";
    // Every line of the title at the full title size, never shrunk to fit.
    QQuickItem* title = At("list/Text").Item();
    const double lineSize = title->property("font").value<QFont>().pixelSize();
    EXPECT_EQ(title->property("lineCount").toInt(), c.titleLines) << c.name;
    // Text shrunk to fit would still report its set font size but take less height. At a size of
    // 30, for example, two lines must be 60 or more high.
    EXPECT_GE(title->property("contentHeight").toDouble(), c.titleLines * lineSize)
        << c.name << ": the title's size";
    const std::vector<Node> rows = At("list/Scroll View/Viewport/Content").Children();
    // A list without records has no last row, and back() on an empty vector is undefined.
    if (!rows.empty()) {
      EXPECT_TRUE(Inside(rows.back().Item(), panel, kFrame)) << c.name << ": the last row";
    }
    // Checked both ways: the note must show for the empty list and stay hidden over rows.
    EXPECT_EQ(At("list/empty").Item()->isVisible(), c.empty) << c.name;
    if (c.empty) {
      EXPECT_EQ(TextAt("list/empty"), "暂无");
    }
    // The next case looks up "list" by path again and must find its own panel, not this one.
    stage_.Instances().back().Destroy();
    Drain();
  }
}

TEST_F(FirstHourTest, TheDifficultyTilesStayInsideTheNewGameDialog) {
  Open("Main");
  ASSERT_TRUE(Press("newGame"));
  stage_.Grab();  // a drawn frame: the rows and columns have laid out their children
  QQuickItem* box = At("Box").Item();
  // Read from the dialog itself, so the test follows the template if its padding changes.
  const double padding = box->property("padding").toDouble();
  for (const char* tile : {"Box/nBox/n1", "Box/nBox/n2", "Box/nBox/n3"}) {
    EXPECT_TRUE(Inside(At(tile).Item(), box, padding)) << tile;
  }
  // The alignment is an enum property; comparing its integers is enough to see that both texts
  // stand on the same side.
  const auto alignment = [&](const char* path) {
    return At(path).Item()->property("horizontalAlignment").toInt();
  };
  EXPECT_EQ(alignment("Box/InputField/Placeholder"), alignment("Box/InputField/Text"))
      << "the hint stands where the typed text will";
}

TEST_F(FirstHourTest, AWindowTooSmallForTheScreensIsRefused) {
  // Each limit is tried by itself: 359 is one short in width with ample height, 639 one short in
  // height with ample width. Exactly 360x640 is accepted below.
  for (const char* size : {"120x120", "359x800", "450x639"}) {
    const auto options = app::AppOptions::Parse({"orvan", "--window", size});
    EXPECT_TRUE(options.error.contains("360x640")) << size;
  }
  EXPECT_TRUE(app::AppOptions::Parse({"orvan", "--window", "360x640"}).error.isEmpty());
}

// Adds a script runner on the same stage and timers, so script commands and the fixture's presses
// act on one and the same game.
class FirstHourScriptTest : public FirstHourTest {
 protected:
  // Gives 0 when the script ran through and 1 when a command was refused; the reason is then in
  // err_.
  int Run(const std::string& script) { return runner_.RunText(script); }
  // The two streams stand before runner_, which is built from them: members are constructed in the
  // order of their declaration.
  std::ostringstream out_;
  std::ostringstream err_;
  app::ScriptRunner runner_{stage_, timers_, out_, err_};
};

TEST_F(FirstHourScriptTest, KeysAndEchoes) {
  Open("Main");
  EXPECT_EQ(Run("echo -- the new game --\n"
                "click newGame\n"
                "key Escape\n"),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(), "-- the new game --\n");
  EXPECT_TRUE(Dialogs().empty()) << "Escape closed the new-game dialog";
  // The streams gather output over all runs, so each is emptied before a check that is to see one
  // run alone.
  err_.str("");
  EXPECT_EQ(Run("key Home\n"), 1);
  EXPECT_NE(err_.str().find("unknown key Home"), std::string::npos) << err_.str();
  out_.str("");
  // The quotes go but the blanks within them stay, two in front and two in the middle; the words
  // after them follow with single blanks.
  EXPECT_EQ(Run("echo \"  two  blanks\" and more\n"), 0);
  EXPECT_EQ(out_.str(), "  two  blanks and more\n");
}

TEST_F(FirstHourScriptTest, AfterTheEndHoursIsRefusedAndTextsStillWork) {
  HomeOfANewGame();
  SendConquerorsToTheCapital(*State());
  // The hour in which the country falls still counts as played; the refusal begins with the next
  // one.
  EXPECT_EQ(Run("hours 1\n"), 0) << err_.str();
  EXPECT_EQ(Run("hours 1\n"), 1) << "the fall ended the game";
  EXPECT_NE(err_.str().find("the game has ended"), std::string::npos) << err_.str();
  out_.str("");
  EXPECT_EQ(Run("texts\n"), 0);
  EXPECT_NE(out_.str().find(kGameOver), std::string::npos) << out_.str();

  err_.str("");
  EXPECT_EQ(Run("click Holder/SubmitBox/success\nhours 1\n"), 1) << "nor after the end's confirmation";
  // The error names the second line, which proves that the click on the first line went through
  // and that it was the hours command that was refused.
  EXPECT_NE(err_.str().find("line 2: hours 1"), std::string::npos) << err_.str();
  EXPECT_EQ(Run("texts\n"), 0);
}

}  // namespace
}  // namespace orvan::ui
