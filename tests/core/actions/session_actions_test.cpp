/*
 * Checks the commands that affect the whole session: starting a new game, opening the home screen,
 * pausing, holding the clock for a dialog, and switching the music. Most cases compare whether the
 * clock runs before and after a command, judged by the state's thread token. The clock loops, the
 * step interval and the current game instance outlive a single test, so the fixture sets them up
 * and puts them back.
 */
#include "actions/session_actions.h"

#include <string>

#include "actions/command.h"
#include "actions_test.h"
#include "engine/game_clock.h"

namespace orvan::testing {
namespace {

// The game-wide changes on a state of one player's city; a clock started here never steps (its
// interval is far longer than any case), and every loop ends with the case.
class SessionActions : public ActionsTest {
 protected:
  // The long interval must be in place before a test starts the clock, or a step could change the
  // world in the middle of a case.
  void SetUp() override {
    ActionsTest::SetUp();
    GameClock::SetStepInterval(std::chrono::hours(1));
  }
  // The loops stop first, so that none is still running when the interval goes back to one second
  // and the current instance is dropped.
  void TearDown() override {
    GameClock::StopAllLoops();
    GameClock::SetStepInterval(std::chrono::milliseconds(1000));
    OrvanGlobal::DropInstance();
    ActionsTest::TearDown();
  }

  bool ClockRuns() const { return state->threadId != OrvanGlobal::kStoppedToken; }
  void RunTheClock() {
    state->StartGame();
    ASSERT_TRUE(ClockRuns());
  }
};

TEST_F(SessionActions, ANewGameIsAFreshWorldOfTheTrimmedNameWithItsClockRunning) {
  // Trimming takes tabs, line breaks and the wide space U+3000 from both ends, but keeps the space
  // inside the third name.
  const struct {
    const char* typed;
    int difficulty;
    const char* country;
  } cases[] = {{"大汉", 1, "大汉"}, {"  蜀国\u3000", 3, "蜀国"}, {"\t魏 国\n", 2, "魏 国"}};
  for (const auto& c : cases) {
    OrvanGlobal::SetInstance(state);  // a loaded world on the title screen, which the new game replaces
    ExpectDone(
        actions::ApplyCommand(*state, actions::StartNewGame{.name = c.typed, .difficulty = c.difficulty}),
        "");
    const StatePtr game = OrvanGlobal::GetInstance();
    EXPECT_NE(game, state) << c.typed;
    EXPECT_EQ(game->difficulty, c.difficulty) << c.typed;
    ASSERT_NE(game->FindCountry(kPlayerCountryId), nullptr) << c.typed;
    EXPECT_EQ(game->FindCountry(kPlayerCountryId)->name, c.country);
    EXPECT_EQ(game->cityList.size(), 100u) << c.typed;
    EXPECT_NE(game->threadId, OrvanGlobal::kStoppedToken) << c.typed;
    EXPECT_FALSE(game->isOne) << "the home screen's first visit is still to come";
    // The new game started its own clock, which must end before the next case installs another
    // world.
    GameClock::StopAllLoops();
  }
}

TEST_F(SessionActions, ANewGameWithoutANameIsRefusedAndTheGameOnScreenStays) {
  // Names made up of blanks alone count as empty. The refusal must come before anything is
  // replaced, so the same instance stays with its clock running.
  for (const char* typed : {"", "   ", "\u3000\u3000", " \t\n"}) {
    OrvanGlobal::SetInstance(state);
    RunTheClock();
    ExpectRefused(actions::ApplyCommand(*state, actions::StartNewGame{.name = typed, .difficulty = 2}),
                  "国家名不能为空");
    EXPECT_EQ(OrvanGlobal::GetInstance(), state) << '"' << typed << '"';
    EXPECT_TRUE(ClockRuns()) << '"' << typed << '"';
  }
}

TEST_F(SessionActions, TheHomeScreenHoldsTheClockForItsFirstVisitsHintOnly) {
  // A first visit gives the hint and leaves the clock stopped, even if it was running. A later
  // visit starts a stopped clock, unless the player paused it.
  const struct {
    bool visited;
    bool pausedByPlayer;
    bool running;
    const char* hint;
    bool runsAfter;
  } cases[] = {
      {false, false, true, actions::kFirstVisitHintText, false},
      {false, false, false, actions::kFirstVisitHintText, false},
      {true, false, false, "", true},
      {true, false, true, "", true},
      {true, true, false, "", false},
  };
  for (const auto& c : cases) {
    GameClock::StopAllLoops();
    state->StopGame();
    state->isOne = c.visited;
    state->pausedByPlayer = c.pausedByPlayer;
    if (c.running) RunTheClock();
    ExpectDone(actions::ApplyCommand(*state, actions::OpenHome{}), c.hint);
    EXPECT_TRUE(state->isOne);
    EXPECT_EQ(ClockRuns(), c.runsAfter) << "visited " << c.visited << ", paused " << c.pausedByPlayer;
  }
  // The hint read releases the clock.
  state->isOne = false;
  // Repeats the first visit to get a clock held by the hint. After the release, a second visit
  // gives no hint.
  actions::ApplyCommand(*state, actions::OpenHome{});
  ExpectDone(actions::ApplyCommand(*state, actions::ReleaseClock{}), "");
  EXPECT_TRUE(ClockRuns());
  ExpectDone(actions::ApplyCommand(*state, actions::OpenHome{}), "");
}

TEST_F(SessionActions, TheStartButtonPausesAndRunsAndThePauseOutlivesTheHomeScreen) {
  RunTheClock();
  state->isOne = true;
  // The returned text names what the press did, and pausedByPlayer follows it. The row ends on a
  // pause, so the visit to the home screen below has a paused game to respect.
  const struct {
    const char* button;
    bool runs;
  } presses[] = {{"暂停", false}, {"开始", true}, {"暂停", false}};
  for (const auto& press : presses) {
    ExpectDone(actions::ApplyCommand(*state, actions::StartOrPause{}), press.button);
    EXPECT_EQ(ClockRuns(), press.runs) << press.button;
    EXPECT_EQ(state->pausedByPlayer, !press.runs) << press.button;
  }
  actions::ApplyCommand(*state, actions::OpenHome{});  // another city chosen: the home screen again
  EXPECT_FALSE(ClockRuns());
}

TEST_F(SessionActions, ADialogReleasesTheClockOnlyIfItRanWhenHeld) {
  for (const bool running : {true, false}) {
    state->StopGame();
    if (running) RunTheClock();
    // The done flag tells whether the clock ran when it was held. The caller hands it back as
    // clockRan, so closing a dialog does not start a game that was already stopped.
    const actions::Outcome held = actions::ApplyCommand(*state, actions::HoldClock{});
    EXPECT_EQ(held.done, running);
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(actions::ApplyCommand(*state, actions::ReleaseClock{.clockRan = held.done}).done, running);
    EXPECT_EQ(ClockRuns(), running);
  }
}

TEST_F(SessionActions, TheMusicSwitchIsKeptInTheStateWithItsText) {
  const struct {
    bool on;
    const char* text;
  } cases[] = {{false, "音乐:关"}, {false, "音乐:关"}, {true, "音乐:开"}};
  // Switching off twice is deliberate: setting the value it already has still succeeds and gives
  // the text again.
  for (const auto& c : cases) {
    ExpectDone(actions::ApplyCommand(*state, actions::SetMusic{.on = c.on}), c.text);
    EXPECT_EQ(state->isPlaying, c.on);
    EXPECT_EQ(actions::MusicOn(*state), c.on);
    EXPECT_EQ(actions::MusicText(c.on), std::string(c.text));
  }
}

}  // namespace
}  // namespace orvan::testing
