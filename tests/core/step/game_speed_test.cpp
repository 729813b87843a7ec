#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/game_clock.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ports/plain_ports.h"

namespace orvan::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A step that only records when it ran, and reports a battle when told to.
std::mutex timesMutex;
std::vector<Clock::time_point> stepTimes;
std::atomic<bool> reportBattles{false};

StepReport RecordingStep(OrvanGlobal& /*state*/) {
  std::lock_guard lock(timesMutex);
  stepTimes.push_back(Clock::now());
  StepReport report;
  report.battleToPauseFor = reportBattles;
  return report;
}

class GameSpeedLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Reset();
    state = std::make_shared<OrvanGlobal>();
    Forget();
    reportBattles = false;
    GameClock::SetStepInterval(kInterval);
  }
  void TearDown() override {
    GameClock::StopAllLoops();
    GameClock::SetStepInterval(1000ms);
    GameClock::SetSpeed(1);
    reportBattles = false;
    Platform::Reset();
  }

  static void Forget() {
    std::lock_guard lock(timesMutex);
    stepTimes.clear();
  }
  static std::vector<Clock::time_point> Times() {
    std::lock_guard lock(timesMutex);
    return stepTimes;
  }
  // Waits (at most ten seconds) until the loop has stepped `steps` times, then stops it.
  static std::vector<Clock::time_point> RunUntil(std::size_t steps) {
    const auto deadline = Clock::now() + 10s;
    while (Times().size() < steps && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
    GameClock::StopAllLoops();
    return Times();
  }
  static std::vector<Clock::duration> Gaps(const std::vector<Clock::time_point>& times) {
    std::vector<Clock::duration> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    std::sort(gaps.begin(), gaps.end());
    return gaps;
  }
  void Start() {
    GameStateLock lock;
    GameClock::StartLoop(state, &RecordingStep);
  }

  static constexpr std::chrono::milliseconds kInterval{40};
  StatePtr state;
};

// Every speed waits its share of the interval before a step, and as long again after a reported
// battle: the pause after a battle stays one game hour.
TEST_F(GameSpeedLoop, EachSpeedSleepsItsShareOfTheIntervalAndPausesOneHourAfterABattle) {
  for (bool battles : {false, true}) {
    for (int speed : GameClock::kSpeeds) {
      SCOPED_TRACE(::testing::Message() << speed << "x" << (battles ? ", battles" : ""));
      Forget();
      reportBattles = battles;
      GameClock::SetSpeed(speed);
      Start();
      const auto gaps = Gaps(RunUntil(3));
      ASSERT_GE(gaps.size(), 2U);
      EXPECT_GE(gaps.front(), (battles ? 2 : 1) * kInterval / speed);
    }
  }
}

// Ten steps in one interval's time at ten times the speed, where the game's own pace takes ten
// intervals.
TEST_F(GameSpeedLoop, TenTimesTheSpeedRunsTenStepsInOneInterval) {
  GameClock::SetStepInterval(200ms);
  GameClock::SetSpeed(10);
  const auto started = Clock::now();
  Start();
  const auto times = RunUntil(10);
  ASSERT_GE(times.size(), 10U);
  const auto tenSteps = times[9] - started;
  EXPECT_GE(tenSteps, 200ms);
  EXPECT_LT(tenSteps, 1000ms) << "half the time the game's own pace needs for ten steps";
  EXPECT_GE(Gaps(times).front(), 20ms);
}

// Pause and start keep working at every speed, and a speed chosen while paused is in force on start.
TEST_F(GameSpeedLoop, PauseAndStartWorkAtEverySpeed) {
  for (int speed : GameClock::kSpeeds) {
    SCOPED_TRACE(::testing::Message() << speed << "x");
    GameClock::SetSpeed(1);
    Start();
    {
      GameStateLock lock;  // the home screen's pause
      state->threadId = OrvanGlobal::kStoppedToken;
    }
    GameClock::WakeLoops();
    const auto deadline = Clock::now() + 10s;
    while (GameClock::RunningLoops() > 0 && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(GameClock::RunningLoops(), 0);
    Forget();
    GameClock::SetSpeed(speed);
    const auto started = Clock::now();
    Start();
    const auto times = RunUntil(2);
    ASSERT_GE(times.size(), 2U);
    EXPECT_GE(times[0] - started, kInterval / speed);
    EXPECT_GE(Gaps(times).front(), kInterval / speed);
  }
}

TEST(GameSpeed, TakesOnlyTheOfferedSpeeds) {
  for (int speed : {1, 2, 5, 10}) {
    GameClock::SetSpeed(speed);
    EXPECT_EQ(GameClock::Speed(), speed);
  }
  for (int unknown : {0, 3, -10, 100}) {
    GameClock::SetSpeed(unknown);
    EXPECT_EQ(GameClock::Speed(), 1) << unknown;
  }
}

}  // namespace
}  // namespace orvan::testing
