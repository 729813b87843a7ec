// The start, title and home scenes end to end, as a player meets them.

#include <fstream>
#include <thread>

#include "engine/game_clock.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "save/save_store.h"
#include "ui/dialogs/alert_dialogs.h"
#include "ui/screens/home_script.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

using TitleSceneTest = UiHarness;
using HomeSceneTest = UiHarness;

// Returns a reference into the game state, so writing through it changes the live game. Tests that
// write take GameStateLock first, and the state must outlive the reference.
CityModel& CurrentCity(OrvanGlobal& state) { return state.City(state.selectId); }

TEST_F(TitleSceneTest, StartSceneHandsOverToTheTitleAfterTwoSeconds) {
  Open("Welcome");
  Shot("scene_start");
  // The advances add up to 2.0 seconds, which pins the change of scene between 1.9 and 2.0: still
  // "Welcome" after the first, "Main" after the second.
  Advance(1.9);
  EXPECT_EQ(stage_.SceneName(), "Welcome");
  Advance(0.1);
  EXPECT_EQ(stage_.SceneName(), "Main");
  for (const char* button : {"newGame", "load", "about", "quit", "ys", "yh"}) {
    EXPECT_TRUE(At(button).IsClickable()) << button;
  }
  Advance(1.0);
  Shot("scene_title");
}

TEST_F(TitleSceneTest, AboutQuitAndContinueWithoutASave) {
  Open("Main");
  ASSERT_TRUE(Press("about"));
  ASSERT_EQ(Dialogs(), std::vector<std::string>{"dialog/alert/SimpleDIalog"});
  EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "提示");
  EXPECT_FALSE(TextAt("Holder/Message/Text").empty());
  Shot("dialog_about");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));

  ASSERT_TRUE(Press("load"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"暂无存档"});
  EXPECT_EQ(stage_.SceneName(), "Main");

  // Quitting only raises a flag that the test can read; the process goes on.
  EXPECT_FALSE(ports_.scenes.QuitRequested());
  ASSERT_TRUE(Press("quit"));
  EXPECT_TRUE(ports_.scenes.QuitRequested());
}

TEST_F(TitleSceneTest, BlankNameIsRefusedAndNothingStarts) {
  Open("Main");
  ASSERT_TRUE(Press("newGame"));
  Shot("dialog_new_game");
  // An empty name, plain spaces, and a full-width space (U+3000) followed by a plain one: the last
  // fails if trimming knows only ASCII blanks.
  for (const char* name : {"", "   ", "\u3000 "}) {
    ASSERT_TRUE(Type("Box/InputField", name));
    ASSERT_TRUE(Press("Box/Holder/go"));
    EXPECT_EQ(Toasts().back(), "国家名不能为空");
  }
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"dialog/alert/NewGameDialog"});
  // No cities and a stopped clock show that the refusal came before any part of a game was built.
  EXPECT_TRUE(State()->cityList.empty());
  EXPECT_EQ(State()->threadId, OrvanGlobal::kStoppedToken);
  EXPECT_EQ(stage_.SceneName(), "Main");
}

TEST_F(TitleSceneTest, DifficultyChoiceTintsItsTileAndStartsAtOneOnEveryOpening) {
  const QColor grey(0x80, 0x80, 0x80);
  Open("Main");
  ASSERT_TRUE(Press("newGame"));
  // Grey marks the chosen tile and white the others, so difficulty 1 is already chosen when the
  // dialog opens.
  EXPECT_EQ(At("Box/nBox/n1").Tint(), grey);
  ASSERT_TRUE(Press("Box/nBox/n3"));
  EXPECT_EQ(At("Box/nBox/n3").Tint(), grey);
  EXPECT_EQ(At("Box/nBox/n1").Tint(), QColor(Qt::white));
  EXPECT_EQ(At("Box/nBox/n2").Tint(), QColor(Qt::white));
  Shot("dialog_new_game_hard");
  ASSERT_TRUE(Press("Box/Holder/back"));
  EXPECT_TRUE(Dialogs().empty());

  // Opens the dialog again after 3 was chosen and the dialog left with "back": neither the tint
  // nor the script's Difficulty() may carry over.
  ASSERT_TRUE(Press("newGame"));
  EXPECT_EQ(At("Box/nBox/n1").Tint(), grey);
  EXPECT_EQ(At("Box/nBox/n3").Tint(), QColor(Qt::white));
  EXPECT_EQ(Component::On<NewGameAlert>(stage_.Instances().back())->Difficulty(), 1);
}

TEST_F(TitleSceneTest, TrimmedNameStartsAGameAndOpensHome) {
  // The two spaces on each side must be gone from the stored country name, and 2 is the difficulty
  // the state must hold.
  StartNewGame("  大汉国  ", 2);
  StatePtr state = State();
  EXPECT_EQ(state->difficulty, 2);
  ASSERT_NE(state->FindCountry(kPlayerCountryId), nullptr);
  EXPECT_EQ(state->FindCountry(kPlayerCountryId)->name, "大汉国");
  // The capital's name is built from the country's without its final 国: 大汉国 gives 大汉主城.
  EXPECT_EQ(CurrentCity(*state).Name(), "大汉主城");
  EXPECT_EQ(state->threadId, OrvanGlobal::kStoppedToken) << "the clock waits while the hint is open";
  // This label names what a press would do next, so it reads 开始 while the clock stands and 暂停
  // while it runs.
  EXPECT_EQ(TextAt("startTv"), "开始");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_NE(state->threadId, OrvanGlobal::kStoppedToken) << "the clock runs";
  Advance(0.6);  // the home screen's refresh
  EXPECT_EQ(TextAt("countryName"), "大汉国");
  EXPECT_EQ(TextAt("cityName"), "大汉主城");
  EXPECT_EQ(TextAt("time"), "元年\n0700/01/01\n00:00:00");
  EXPECT_EQ(TextAt("goods"), "1000");
  EXPECT_EQ(TextAt("foods"), "0");
  EXPECT_EQ(TextAt("startTv"), "暂停");
}

TEST_F(HomeSceneTest, HintShowsOnceForEachGame) {
  StartNewGame("大秦");
  ASSERT_EQ(Dialogs(), std::vector<std::string>{"dialog/alert/SimpleDIalog"});
  EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "一句话攻略");
  EXPECT_EQ(TextAt("Holder/Message/Text"), HomeScript::kHintText);
  Shot("dialog_home_hint");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  // The flag that the hint was shown lives in the game state. Reopening home therefore finds it
  // set, while a new game starts with its own and shows the hint again.
  EXPECT_TRUE(State()->isOne);

  Open("Home");  // a change of city reopens the home scene
  EXPECT_TRUE(Dialogs().empty());

  StartNewGame("大楚");
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"dialog/alert/SimpleDIalog"}) << "a new game, a new hint";
}

TEST_F(HomeSceneTest, RefreshFollowsTheGameEveryHalfSecond) {
  StartNewGame("大唐");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  // 27 hours are one day and three hours, so the label must go from 01/01 00:00 to 01/02 03:00,
  // but only at the next refresh.
  StepHours(27);
  {
    GameStateLock lock;
    CurrentCity(*State()).golds = 123456789;
  }
  EXPECT_EQ(TextAt("time"), "元年\n0700/01/01\n00:00:00") << "not before the next refresh";
  Advance(0.5);
  EXPECT_EQ(TextAt("time"), "元年\n0700/01/02\n03:00:00");
  EXPECT_EQ(TextAt("goods"), "123456789") << "the full number, no 万";

  {
    GameStateLock lock;
    // Picks the next city, wrapping from the last id to 0 so that it stays below kCityCount. The
    // scene is not reopened: the refresh alone must notice the change.
    State()->selectId = (State()->selectId + 1) % kCityCount;
  }
  Advance(0.5);
  EXPECT_EQ(TextAt("cityName"), CurrentCity(*State()).Name());
}

TEST_F(HomeSceneTest, LogShowsTheNewestFiftyOnTheNotification) {
  StartNewGame("大宋");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  {
    GameStateLock lock;
    // Ten more than the list shows. With the newest first, the rows run from 60 down to 11, and
    // messages 1 to 10 drop out.
    for (int i = 1; i <= 60; ++i) State()->AddMessage("消息" + std::to_string(i));
  }
  Drain();  // the notifications reach the canvas through the UI queue
  std::vector<Node> rows = At("messageBox").Children();
  ASSERT_EQ(rows.size(), 50U);
  EXPECT_EQ(rows.front().Text(), "元年 0700/01/01  消息60");
  EXPECT_EQ(rows.back().Text(), "元年 0700/01/01  消息11");
}

TEST_F(HomeSceneTest, PauseThenStartLeavesOneClockRunning) {
  StartNewGame("大明");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  ASSERT_TRUE(Press("start"));
  EXPECT_EQ(State()->threadId, OrvanGlobal::kStoppedToken);
  // The two labels say opposite things: "start/Text" tells the clock's present state, "startTv"
  // the action a press would take.
  EXPECT_EQ(TextAt("start/Text"), "暂停");
  EXPECT_EQ(TextAt("startTv"), "开始");
  StepHours(0);
  ASSERT_TRUE(Press("start"));
  EXPECT_NE(State()->threadId, OrvanGlobal::kStoppedToken);
  EXPECT_EQ(TextAt("start/Text"), "开始");
  EXPECT_EQ(TextAt("startTv"), "暂停");
  // Pausing and starting again can leave the earlier loop asleep beside the new one. Waking the
  // loops lets the outdated one end, and the count is then polled because it changes outside this
  // thread: up to 2000 waits of 1 ms, about two seconds at least, before the check fails.
  GameClock::WakeLoops();
  for (int tries = 0; tries < 2000 && GameClock::RunningLoops() != 1; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(GameClock::RunningLoops(), 1);

  // Paused, then the home scene opens again (a change of city): the player's pause holds.
  ASSERT_TRUE(Press("start"));
  Open("Home");
  // Reopening home must not undo a pause the player made, although opening it on a loaded save
  // starts the clock.
  EXPECT_EQ(State()->threadId, OrvanGlobal::kStoppedToken);
  EXPECT_EQ(TextAt("startTv"), "开始");
}

TEST_F(HomeSceneTest, HomeAfterAFewDays) {
  StartNewGame("大汉");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  // 4 × 24 + 7 = 103 hours, so four full days lead from 01/01 to 01/05 and the remaining seven
  // give 07:00.
  StepHours(24 * 4 + 7);
  Advance(0.5);
  EXPECT_EQ(TextAt("time"), "元年\n0700/01/05\n07:00:00");
  EXPECT_GT(At("messageBox").Children().size(), 0U) << "the computer countries were busy";
  Shot("scene_home_days");
}

}  // namespace
}  // namespace orvan::ui

namespace orvan::ui {
namespace {

using SavedGameTest = UiHarness;

TEST_F(SavedGameTest, ContinueOpensTheSavedGameAndTheHintStaysShown) {
  StartNewGame("大魏");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  // 30 hours make one day and six hours, the 01/02 06:00 expected after loading.
  StepHours(30);
  ASSERT_TRUE(SaveStore::SaveGame());
  // Without this the game would still be in memory, and continuing would not prove that the file
  // was read.
  OrvanGlobal::DropInstance();

  Open("Main");
  // The title scene offers the one-time optimisation of an existing save first.
  ASSERT_EQ(Dialogs(), std::vector<std::string>{"dialog/alert/SimpleDIalog"});
  EXPECT_EQ(TextAt("Holder/Message/Text"), "正在优化存档，请稍后，请勿关闭游戏");
  // Confirms each dialog of the optimisation in turn. The limit of three keeps a dialog that comes
  // back again and again from hanging the test.
  for (int i = 0; i < 3 && !Dialogs().empty(); ++i) ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  ASSERT_TRUE(Press("load"));
  ASSERT_EQ(stage_.SceneName(), "Home");
  // The saved state carries the hint flag, so a loaded game does not show the hint a second time.
  EXPECT_TRUE(Dialogs().empty()) << "the hint was shown in this game already";
  EXPECT_EQ(TextAt("countryName"), "大魏");
  EXPECT_EQ(TextAt("time"), "元年\n0700/01/02\n06:00:00");
  EXPECT_NE(State()->threadId, OrvanGlobal::kStoppedToken) << "opening home starts the clock";
}

TEST_F(SavedGameTest, ABrokenSaveLeavesTheTitleSceneAsItWas) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // title scene opens.
  std::ofstream(SaveStore::SavePath()) << "not a save=";
  Open("Main");
  Drain();
  // Passes with no dialog open as well; an offer to optimise is allowed but not required.
  for (const std::string& dialog : Dialogs()) {
    EXPECT_EQ(dialog, "dialog/alert/SimpleDIalog") << "only the optimisation offer may be open";
  }
  while (!Dialogs().empty()) stage_.Instances().back().Destroy();
  // Open dialogs were destroyed rather than confirmed, so "load" meets the broken file as it was
  // written. It must answer with a single toast and leave no half-loaded cities in the state.
  ASSERT_TRUE(Press("load"));
  EXPECT_EQ(stage_.SceneName(), "Main");
  EXPECT_EQ(Toasts().size(), 1U);
  EXPECT_TRUE(State()->cityList.empty());
}

}  // namespace
}  // namespace orvan::ui
