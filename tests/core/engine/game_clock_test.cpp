#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/t_utils.h"
#include "engine_test.h"
#include "model/build_model.h"
#include "model/game_state_lock.h"

namespace orvan::testing {
namespace {

using namespace std::chrono_literals;

using GameClockStep = EngineTest;

int SavesAfterDraining() {
  PlainPorts::Get().uiQueue.Drain();
  return PlainPorts::Get().saver.Saves();
}

TEST_F(GameClockStep, MovesTheDateOnByOneHourAndShowsIt) {
  state->timeDate = GameDate::Of(700, 2, 28, 23);
  GameClock::Step(*state);
  EXPECT_EQ(state->timeDate, GameDate::Of(700, 3, 1, 0));
  EXPECT_EQ(state->time, "0700/03/01 00:00:00");
}

TEST_F(GameClockStep, AsksForTheFirstSaveAfter337HoursAndOnceAMonthAfter) {
  for (int hour = 1; hour < 337; ++hour) GameClock::Step(*state);
  EXPECT_EQ(SavesAfterDraining(), 0);

  GameClock::Step(*state);
  EXPECT_EQ(state->timeDate, GameDate::Of(700, 1, 15, 1));
  // The save is queued to the UI thread, not made inside the step.
  EXPECT_EQ(PlainPorts::Get().saver.Saves(), 0);
  EXPECT_EQ(SavesAfterDraining(), 1);

  // January has 31 days: the next save is 744 hours later, and only then.
  for (int hour = 1; hour < 744; ++hour) GameClock::Step(*state);
  EXPECT_EQ(SavesAfterDraining(), 1);
  GameClock::Step(*state);
  EXPECT_EQ(state->timeDate, GameDate::Of(700, 2, 15, 1));
  EXPECT_EQ(SavesAfterDraining(), 2);
}

TEST_F(GameClockStep, RunsTheCitiesOfTheState) {
  CityModel& city = AddCity(kPlayerCountryId);
  // A plot named a gold mine yields as one, whatever its code says.
  worlds::City(*state, city).Plot(0, worlds::Plot("金矿").Type(0).Built());

  GameClock::Step(*state);
  EXPECT_EQ(city.golds, 1);
}

// The loops run on real threads; a short step interval keeps these tests quick.
class GameClockLoop : public EngineTest {
 protected:
  // Hours stepped since 1 January 700, read under the lock as a UI handler would.
  static int HoursStepped(const OrvanGlobal& on) {
    GameStateLock lock;
    const GameDate& d = on.timeDate;
    int days = d.day - 1;
    for (int month = 1; month < d.month; ++month) days += GameDate::DaysInMonth(d.year, month);
    return days * 24 + d.hour;
  }

  template <class Condition>
  static bool WaitFor(Condition condition, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
};

TEST_F(GameClockLoop, PauseAndStartWithinOneSecondLeaveOneLoopRunning) {
  GameClock::SetStepInterval(500ms);
  state->StartGame();
  ASSERT_TRUE(WaitFor([&] { return HoursStepped(*state) == 1; }));

  int firstToken = 0;
  {
    GameStateLock lock;  // as the home screen's start/pause button does
    firstToken = state->threadId;
    state->threadId = OrvanGlobal::kStoppedToken;
    state->StartGame();
  }
  EXPECT_NE(state->threadId, firstToken);
  EXPECT_GE(state->threadId, 1);
  EXPECT_LE(state->threadId, 99999);

  // The first loop is woken, sees its token gone and ends without another step; the second sleeps
  // its full interval before its first.
  ASSERT_TRUE(WaitFor([] { return GameClock::RunningLoops() == 1; }));
  EXPECT_EQ(HoursStepped(*state), 1);

  ASSERT_TRUE(WaitFor([&] { return HoursStepped(*state) == 2; }));
  EXPECT_EQ(GameClock::RunningLoops(), 1);

  state->StopGame();
  ASSERT_TRUE(WaitFor([] { return GameClock::RunningLoops() == 0; }));
  const int stoppedAt = HoursStepped(*state);
  EXPECT_LE(stoppedAt, 3);  // a stop during a step lets that step finish
  EXPECT_EQ(state->threadId, OrvanGlobal::kStoppedToken);
}

TEST_F(GameClockLoop, NeverGivesARunningLoopsTokenToAnotherLoop) {
  GameRandom::Seed(7);
  state->StartGame();
  const int firstToken = state->threadId;

  // The same seed makes the next start draw the running loop's token first.
  GameRandom::Seed(7);
  state->StartGame();
  EXPECT_NE(state->threadId, firstToken);
  ASSERT_TRUE(WaitFor([] { return GameClock::RunningLoops() == 1; }));
}

TEST_F(GameClockLoop, ReplacingTheSingletonEndsTheLoopOfTheOldState) {
  GameClock::SetStepInterval(5ms);
  StatePtr old = OrvanGlobal::GetInstance();
  old->timeDate = GameDate::Of(700, 1, 1);
  old->StartGame();
  ASSERT_TRUE(WaitFor([&] { return HoursStepped(*old) >= 2; }));
  const std::weak_ptr<OrvanGlobal> watched = old;
  old.reset();

  // The loop keeps the state it began on alive until it ends.
  OrvanGlobal::SetInstance(std::make_shared<OrvanGlobal>());
  ASSERT_TRUE(WaitFor([] { return GameClock::RunningLoops() == 0; }));
  GameClock::StopAllLoops();
  EXPECT_TRUE(watched.expired());
  OrvanGlobal::DropInstance();
}

TEST_F(GameClockLoop, StoppingEveryLoopLeavesTheStatesStopped) {
  auto other = std::make_shared<OrvanGlobal>();
  state->StartGame();
  other->StartGame();
  EXPECT_EQ(GameClock::RunningLoops(), 2);

  GameClock::StopAllLoops();
  EXPECT_EQ(GameClock::RunningLoops(), 0);
  EXPECT_EQ(state->threadId, OrvanGlobal::kStoppedToken);
  EXPECT_EQ(other->threadId, OrvanGlobal::kStoppedToken);
}

TEST_F(GameClockLoop, RefusesAStateNotHeldBySharedPointer) {
  OrvanGlobal loose;
  EXPECT_THROW(loose.StartGame(), std::logic_error);
  EXPECT_EQ(GameClock::RunningLoops(), 0);
}

// The clock thread and a UI thread that changes records under the lock, pauses and restarts the
// clock, while this thread drains the UI queue. Meant to be run under ThreadSanitizer too.
TEST_F(GameClockLoop, SharesTheStateWithAUiThreadUnderTheLock) {
  GameClock::SetStepInterval(1ms);
  state->difficulty = 2;
  state->StartNewGame("大汉国");
  state->StartGame();

  // One press of a button: a handler that holds the lock while it changes records.
  auto handle = [&](int press) {
    GameStateLock lock;
    CityModel& capital = state->City(state->selectId);
    capital.AddProp("粮食", 3);
    capital.ReduceProp("粮食", 1);
    capital.golds += 100;
    const std::size_t plot = static_cast<std::size_t>(press) % capital.buildList.size();
    if (capital.buildList[plot].IsEmptyPlot()) {
      capital.buildList.Build(plot, "金矿");
    } else if (press % 7 == 0) {
      capital.buildList.Remove(plot);
    } else {
      capital.buildList.Update(plot);
    }
    if (press % 200 == 0) capital.Up();
    const auto copied = state->messageList;  // a screen copying what it draws
    if (press % 100 == 99) {
      state->StopGame();
      state->StartGame();
    }
  };
  std::atomic<bool> done{false};
  std::thread handlers([&] {
    for (int press = 0; !done; ++press) {
      handle(press);
      std::this_thread::sleep_for(100us);
    }
  });

  const bool stepped = WaitFor([&] {
    PlainPorts::Get().uiQueue.Drain();
    return HoursStepped(*state) >= 300;
  });
  done = true;
  handlers.join();
  state->StopGame();
  GameClock::StopAllLoops();
  PlainPorts::Get().uiQueue.Drain();

  EXPECT_TRUE(stepped);
  EXPECT_EQ(GameClock::RunningLoops(), 0);
}

}  // namespace
}  // namespace orvan::testing
