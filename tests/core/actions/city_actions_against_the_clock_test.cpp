// Player actions on a second thread while the real clock loop runs on the same state: meant for
// ThreadSanitizer (the tsan preset), where any record touched outside the game-state lock shows.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "actions/build_actions.h"
#include "actions/command.h"
#include "actions/defence_actions.h"
#include "actions/general_actions.h"
#include "actions/order_menu.h"
#include "actions/reward_actions.h"
#include "actions/soldier_actions.h"
#include "actions/warehouse_actions.h"
#include "engine/game_clock.h"
#include "model/game_random.h"
#include "model/game_state_lock.h"
#include "model/records.h"
#include "ports/plain_ports.h"
#include "world_builder.h"

namespace orvan {
namespace {

using namespace std::chrono_literals;
using actions::OrderChoice;

// Turns the date into hours since the first day of its year: the full months before it, the full
// days of this month, then the hour. Day 17 of month 1 at hour 16 gives 16 x 24 + 16 = 400. The
// clock thread writes the date, so it is read under the lock.
int HoursStepped(const OrvanGlobal& state) {
  GameStateLock lock;
  const GameDate& date = state.timeDate;
  int days = date.day - 1;
  for (int month = 1; month < date.month; ++month) days += GameDate::DaysInMonth(date.year, month);
  return days * 24 + date.hour;
}

// Polls about once a millisecond and gives up with false after the limit. The condition runs anew
// on every round, so it may also do work that has to be repeated, as the queue draining in the
// test below.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 20s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// One press of a screen's button: the record it names is picked under the lock, as a screen reads
// its rows, and the action then takes the lock itself.
void Press(OrvanGlobal& state, CityModel& city, int press) {
  std::size_t plot = 0;
  std::uint64_t training = 0;    // the serial of the first training order, 0 for none
  std::uint64_t production = 0;  // the serial of the workshop order it names
  {
    GameStateLock lock;
    // Plot 1 keeps its gold mine, so every step of the clock pays into the gold the actions spend.
    plot = 1 + static_cast<std::size_t>(press) % (city.buildList.size() - 1);
    if (!city.soldierBuildList.empty()) training = city.soldierBuildList.front().OrderSerial();
    if (!city.propBuildList.empty()) production = city.propBuildList.LastSerial();
  }
  static const char* const kBuildings[] = {"工部", "兵营", "金矿", "靶场"};
  // One action a press, each followed by the player's pause: a write left outside the lock would
  // lie open to the clock's next step for that whole pause.
  switch (press % 24) {
    case 0:
      actions::ApplyCommand(state, actions::GrantGoldBag{city.id});
      break;
    case 1:
      actions::ApplyCommand(state, actions::Build{city.id, plot, kBuildings[press / 24 % 4]});
      break;
    case 2:
      actions::ApplyCommand(state, actions::Upgrade{city.id, plot});
      break;
    case 3:
      actions::ApplyCommand(state, actions::HalvePlotTime{city.id, plot});
      break;
    case 4: {
      const std::vector<actions::Product> products = actions::Products(city);
      if (!products.empty()) {
        const std::size_t pick = static_cast<std::size_t>(press / 24) % products.size();
        actions::ApplyCommand(
            state, actions::Produce{city.id, products[pick].name, actions::ProductionMaximum(city) / 20});
      }
      break;
    }
    case 5:
      if (production != 0)
        actions::ApplyCommand(state,
                              actions::SpeedUpProduction{city.id, production, OrderChoice::kFiveMinutes});
      break;
    case 6:
      if (production != 0) actions::ApplyCommand(state, actions::HalveProductionTime{production});
      break;
    case 7:
      for (const actions::TrainableRow& row : actions::TrainableRows(city)) {
        actions::ApplyCommand(state,
                              actions::Train{city.id, row.name, actions::TrainingMaximum(city, row.name)});
      }
      break;
    case 8:
      if (training)
        actions::ApplyCommand(state, actions::SpeedUpTraining{city.id, training, OrderChoice::kTenMinutes});
      break;
    case 9:
      if (training) actions::ApplyCommand(state, actions::HalveTrainingTime{training});
      break;
    case 10:
      actions::ApplyCommand(state, actions::RaiseCity{city.id});
      break;
    case 11:
      actions::ApplyCommand(state, actions::HalveCityLevelUp{city.id});
      break;
    case 12:
      actions::ApplyCommand(state, actions::UpgradeDefence{city.id, actions::DefenceWork::kWall});
      break;
    case 13:
      actions::ApplyCommand(state,
                            actions::FillDefence{city.id, actions::DefenceWork::kWall,
                                                 actions::FillMaximum(city, actions::DefenceWork::kWall)});
      break;
    case 14:
      actions::ApplyCommand(state, actions::Recruit{city.id, actions::RecruitGrade::kOrdinary});
      break;
    case 15:
      if (press % 120 == 15) actions::ApplyCommand(state, actions::Remove{city.id, plot});
      break;
    case 16:
      if (production != 0 && press % 240 == 16)
        actions::ApplyCommand(state, actions::CancelProduction{city.id, production});
      break;
    case 17:
      if (press % 240 == 17) actions::ApplyCommand(state, actions::Discard{city.id, "一级砖"});
      break;
    case 18:
      if (press % 480 == 18) actions::ApplyCommand(state, actions::RecruitRewardGeneral{});
      break;
    case 19:
      actions::BuildingMenu(city, plot);
      actions::CityLevelUpOfferFor(city);
      break;
    case 20:
      actions::StackRows(city);
      actions::GeneralRows(city);
      break;
    case 21:
      actions::TrainingOrderRows(city);
      actions::ProductionOrderRows(city);
      break;
    case 22:
      actions::GoodsRows(city);
      actions::DefenceTextsOf(city, actions::DefenceWork::kTraps);
      break;
    default:
      if (training && press % 96 == 23)
        actions::ApplyCommand(state, actions::CancelTraining{city.id, training});
      break;
  }
}

TEST(CityActionsAgainstTheClock, ActionsOnASecondThreadWhileTheClockRuns) {
  Platform::Reset();
  GameRandom::Seed(5);
  GameClock::SetStepInterval(1ms);
  // The clock runs on whatever comes (armies, hunger): this case is about the actions beside it.
  GameClock::SetStopSwitches({.hostileArmy = false, .starvation = false, .finishedWork = false});
  auto state = std::make_shared<OrvanGlobal>();
  state->difficulty = 2;
  state->StartNewGame("大汉国");
  CityModel* capital = nullptr;
  {
    GameStateLock lock;
    capital = state->CurrentCity();
    worlds::City(*state, *capital).Plot(0, worlds::Plot("金矿").Built());
  }
  ASSERT_NE(capital, nullptr);
  state->StartGame();

  std::atomic<bool> done{false};
  std::atomic<int> presses{0};
  std::thread player([&] {
    for (int press = 0; !done; ++press) {
      Press(*state, *capital, press);
      presses = press + 1;
      std::this_thread::sleep_for(50us);
    }
  });

  const bool stepped = WaitFor([&] {
    PlainPorts::Get().uiQueue.Drain();
    return HoursStepped(*state) >= 400 && presses >= 2000;
  });
  done = true;
  player.join();
  state->StopGame();
  GameClock::StopAllLoops();
  GameClock::SetStopSwitches({});
  PlainPorts::Get().uiQueue.Drain();

  EXPECT_TRUE(stepped);
  EXPECT_EQ(GameClock::RunningLoops(), 0);
  GameStateLock lock;
  EXPECT_GE(capital->golds, 0) << "no action charged more than the city had";
  EXPECT_LE(capital->soldierBuildList.size(), 8U);
  EXPECT_LE(capital->propBuildList.size(), 8U);
  for (const DefenseModel& work : capital->defensesList) EXPECT_LE(work.Value(), work.MaxValue());
  GameClock::SetStepInterval(1000ms);
  Platform::Reset();
}

}  // namespace
}  // namespace orvan
