#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "../war/war_world.h"
#include "engine/game_clock.h"
#include "model/game_state_lock.h"

namespace orvan::testing {
namespace {

using namespace std::chrono_literals;

// The world of the war tests, stepped whole hours by the clock's own step.
class HourlyStep : public WarWorld {
 protected:
  // An expedition that arrives in the next step.
  worlds::Expedition ArrivingNextHour(int countryId, int from, int to,
                                      std::initializer_list<SoldierModel> stacks = {}) {
    const worlds::Expedition attr = Send(countryId, from, to, stacks);
    attr->time = 1;
    return attr;
  }

  static std::size_t LogNotices() {
    std::size_t notices = 0;
    for (const auto& message : Ports().broadcaster.Messages())
      notices += message.name == "ShowMessage" ? 1 : 0;
    return notices;
  }
};

TEST_F(HourlyStep, ReportsABattleThePlayerTookPartInAsOneToPauseFor) {
  struct Case {
    const char* what;
    int attacker;
    int defender;
    bool pause;
  };
  for (const Case c : {Case{"the player attacks", kPlayerCountryId, kWei, true},
                       Case{"the player defends", kWei, kPlayerCountryId, true},
                       Case{"two computer countries", kWei, kWu, false},
                       Case{"a reinforcement of the player", kPlayerCountryId, kPlayerCountryId, false}}) {
    SCOPED_TRACE(c.what);
    Ports().Clear();
    Own(44, c.defender, "守城");
    Own(45, c.defender, "守二城");
    Garrison(state->City(44), {Stack("一级步兵", 1, 5)});
    ArrivingNextHour(c.attacker, 43, 44, {Stack("一级骑兵", 1, 3)});

    const StepReport report = GameClock::Step(*state);

    EXPECT_TRUE(state->attrList.empty());
    EXPECT_EQ(report.battleToPauseFor, c.pause);
    Ports().uiQueue.Drain();
    EXPECT_EQ(Ports().dialogs.BattleReports().size(), c.pause ? 1U : 0U);
  }
}

TEST_F(HourlyStep, AnHourWithoutArrivalsHasNothingToPauseForNorToLog) {
  Own(44, kPlayerCountryId, "大汉主城");
  Send(kWei, 40, 44);  // days away

  const StepReport report = GameClock::Step(*state);

  EXPECT_FALSE(report.battleToPauseFor);
  EXPECT_EQ(report.logEntries, 0U);
  EXPECT_EQ(Ports().uiQueue.Pending(), 0U);
}

TEST_F(HourlyStep, SeveralLogEntriesOfOneStepRebuildTheHomeScreensLogOnce) {
  Own(44, kPlayerCountryId, "大汉主城");
  Own(45, kWei, "魏城");
  Own(46, kWu, "吴城");
  ArrivingNextHour(kPlayerCountryId, 43, 45, {Stack("九级步兵", 9, 1000)});
  ArrivingNextHour(kPlayerCountryId, 43, 46, {Stack("九级步兵", 9, 1000)});
  ArrivingNextHour(kWei, 43, 44);

  const StepReport report = GameClock::Step(*state);

  // Two countries fall with their last city, two cities are taken, one attack fails.
  EXPECT_EQ(report.logEntries, 5U);
  EXPECT_EQ(state->messageList.size(), 5U);
  Ports().uiQueue.Drain();
  EXPECT_EQ(LogNotices(), 1U);
  EXPECT_EQ(Ports().dialogs.BattleReports().size(), 3U);

  // The next step's entries queue a notice of their own.
  Ports().Clear();
  ArrivingNextHour(kWei, 43, 44);
  EXPECT_EQ(GameClock::Step(*state).logEntries, 1U);
  Ports().uiQueue.Drain();
  EXPECT_EQ(LogNotices(), 1U);
}

TEST_F(HourlyStep, CountsTheEntriesOfAStepBeyondThoseTheLogKeeps) {
  Own(44, kPlayerCountryId, "大汉主城");
  Garrison(state->City(44), {Stack("九级步兵", 9, 1000000)});
  for (int attack = 0; attack < 60; ++attack) ArrivingNextHour(kWei, 43, 44);

  const StepReport report = GameClock::Step(*state);

  EXPECT_EQ(report.logEntries, 60U);
  EXPECT_EQ(state->messageList.size(), OrvanGlobal::kMaxMessages);
}

// The loop of the clock runs whatever step it is given; these steps only count and report.
std::atomic<int> stepsRun{0};
std::atomic<bool> reportBattles{false};
std::vector<std::chrono::steady_clock::time_point> stepTimes;  // written by the loop's thread only

StepReport CountingStep(OrvanGlobal& /*state*/) {
  stepTimes.push_back(std::chrono::steady_clock::now());
  ++stepsRun;
  StepReport report;
  report.battleToPauseFor = reportBattles;
  return report;
}

class ClockLoop : public HourlyStep {
 protected:
  void SetUp() override {
    HourlyStep::SetUp();
    stepsRun = 0;
    stepTimes.clear();
    GameClock::SetStepInterval(kInterval);
  }
  void TearDown() override {
    GameClock::StopAllLoops();
    GameClock::SetStepInterval(1000ms);
    HourlyStep::TearDown();
  }

  // The shortest gap between two of the loop's steps, once it has run `steps` of them.
  static std::chrono::nanoseconds ShortestGap(int steps) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (stepsRun < steps && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    GameClock::StopAllLoops();
    EXPECT_GE(stepsRun, steps);
    auto shortest = std::chrono::nanoseconds::max();
    for (std::size_t i = 1; i < stepTimes.size(); ++i)
      shortest = std::min(shortest, stepTimes[i] - stepTimes[i - 1]);
    return shortest;
  }

  static constexpr std::chrono::milliseconds kInterval{20};
};

// Each step waits one interval before it; a reported battle adds one more after it.
TEST_F(ClockLoop, WaitsOneMoreIntervalAfterAStepThatReportsABattle) {
  reportBattles = true;
  GameClock::StartLoop(state, &CountingStep);
  EXPECT_GE(ShortestGap(3), 2 * kInterval);
}

}  // namespace
}  // namespace orvan::testing
