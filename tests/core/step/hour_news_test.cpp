/*
 * Checks the news of an hour from both ends. The first tests build a small world, run
 * GameClock::Step and compare the news in its StepReport with the state left behind; the later
 * ones hand ready-made news to GameClock::TellNews and look at the clock's token and at what
 * reached the news port. The last test joins the two by letting the real loop run on its own
 * thread. Stop switches and step interval are set on GameClock itself, so they outlive a test
 * unless put back, and told news has to be drained from the UI queue before it can be read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "../war/war_world.h"
#include "engine/game_clock.h"
#include "model/game_state_lock.h"

namespace orvan::testing {
namespace {

using namespace std::chrono_literals;

// The news the hourly step reports as data: nothing of it changes the rules or their draws.
class HourNewsOfTheStep : public WarWorld {
 protected:
  // The switches are static to GameClock, so without this reset a test that turned them off would
  // change which news stops the clock in the tests after it.
  void TearDown() override {
    GameClock::SetStopSwitches({});
    WarWorld::TearDown();
  }

  // A hostile country's city of 1,200 soldiers two steps from the player's city 35, on the hour
  // before its daily war decision: it strikes back at the player's only city.
  CityModel& HostileNeighbour() {
    Own(35, kPlayerCountryId, "郢都");
    CityModel& city = Own(33, kWei, "魏城");
    Garrison(city, {Stack("一级步兵", 1, 1200)});
    city.generalList.push_back(General("甲", 1, 50));
    city.generalList.push_back(General("乙", 1, 50));
    state->FindCountry(kWei)->enemy = true;
    // One step moves the clock from 02:00 to 03:00, the hour in which the war decision falls, so a
    // test needs just a single step to see the army leave.
    state->timeDate = GameDate::Of(700, 3, 4, 2);
    return city;
  }
};

TEST_F(HourNewsOfTheStep, AComputerArmySentAgainstThePlayersCityIsToldInTheHourItLeaves) {
  HostileNeighbour();
  const std::size_t logBefore = state->messageList.size();

  const StepReport report = GameClock::Step(*state);

  // An assertion and not an expectation, because the next line indexes the list and must not run
  // on an empty one.
  ASSERT_EQ(report.news.hostileDepartures.size(), 1U);
  const HostileDeparture& departure = report.news.hostileDepartures[0];
  EXPECT_EQ(departure.countryId, kWei);
  EXPECT_EQ(departure.countryName, "魏国");
  EXPECT_EQ(departure.fromCity, 33);
  EXPECT_EQ(departure.toCity, 35);
  EXPECT_EQ(departure.toCityName, "郢都");
  EXPECT_EQ(departure.hoursToArrival, 47) << "two steps of 24 hours, one of them marched in this hour";
  // Half of the garrison of 1,200 marches, while both generals go with it.
  EXPECT_EQ(departure.soldiers, 600);
  EXPECT_EQ(departure.generals, 2U);
  EXPECT_EQ(state->messageList.size(), logBefore) << "a departure writes nothing to the log";
  EXPECT_TRUE(report.news.starvations.empty());
}

// Two ways to have no hostile departure: armies that leave for somebody else's city, and a hostile
// country in an hour without war decisions. The first step also has to prove that armies left at
// all, or an idle computer country would pass the test too.
TEST_F(HourNewsOfTheStep, ArmiesAgainstOthersAndTheHoursBetweenTellNothing) {
  HostileNeighbour();
  state->FindCountry(kWei)->enemy = false;  // no strike back; its neighbours are not the player's
  // Gives the computer country a target other than the player.
  Own(34, kWu, "吴城");
  const std::size_t before = state->attrList.size();
  EXPECT_TRUE(GameClock::Step(*state).news.hostileDepartures.empty());
  EXPECT_GT(state->attrList.size(), before) << "it did send armies, against others";
  // The country is hostile again only for the second step, from 03:00 to 04:00, so it is the hour
  // alone that keeps this step quiet.
  state->FindCountry(kWei)->enemy = true;
  EXPECT_TRUE(GameClock::Step(*state).news.Empty()) << "04:00 is no hour of war decisions";
}

// City 35 has soldiers and is given no food, city 36 has 1,000 of it, so one city starves and the
// other is the control. The stacks of 30, 1 and 0 make 31 soldiers before the step.
TEST_F(HourNewsOfTheStep, StarvationTellsTheSoldiersTheRuleTookSummedOverTheCitysStacks) {
  CityModel& city = Own(35, kPlayerCountryId, "郢都");
  Garrison(city, {Stack("一级步兵", 1, 30), Stack("一级弓兵", 1, 1), Stack("一级骑兵", 1, 0)});
  Own(36, kPlayerCountryId, "江陵").AddProp("粮食", 1000);
  Garrison(state->City(36), {Stack("一级步兵", 1, 40)});
  state->timeDate = GameDate::Of(700, 3, 4, 2);

  const StepReport report = GameClock::Step(*state);

  // The loss is worked out from what is left in the city instead of being a fixed number: if 28
  // soldiers remained, the news would have to say 31 - 28 = 3.
  std::int64_t left = 0;
  for (const auto& [name, stack] : city.soldierMap) left += stack.count;
  ASSERT_EQ(report.news.starvations.size(), 1U) << "the fed city tells nothing";
  EXPECT_EQ(report.news.starvations[0].cityId, 35);
  EXPECT_EQ(report.news.starvations[0].cityName, "郢都");
  EXPECT_EQ(report.news.starvations[0].soldiersLost, 31 - left) << "the empty stack lost no soldier";
  EXPECT_GE(report.news.starvations[0].soldiersLost, 2);
  // The news comes in addition to the log entry, which is still written.
  EXPECT_EQ(state->messageList.front(), Logged("郢都发生了饿死兵"));
}

// Every kind of work gets one hour left except the barracks with two, so the first step finishes
// six things and the second step one. The third step shows that finished work is not told again.
TEST_F(HourNewsOfTheStep, ThePlayersFinishedWorkIsToldOnceInTheHourItFinishes) {
  CityModel& city = Own(35, kPlayerCountryId, "郢都");
  city.isUp = true;
  city.time = 1;
  worlds::City(*state, city)
      .Wall(worlds::Work().Raising().Hours(1))
      .EmptyPlots(3)
      .Plot(0, worlds::Plot("金矿").Hours(1))
      .Plot(1, worlds::Plot("兵营").Hours(2))
      .Plot(2, worlds::Plot("农田").Built().Upgrading().Hours(1))
      .QueueSoldiers(worlds::Stack("一级步兵", 1, 5, 1))
      .QueueGoods(worlds::Goods("一级砖").Count(7).Hours(1));
  // A computer country's mine finishes in the same hour and must not appear, since only the
  // player's work is news.
  CityModel& computer = Own(60, kWei, "魏城");
  worlds::City(*state, computer).Plot(0, worlds::Plot("金矿").Hours(1));

  const StepReport first = GameClock::Step(*state);
  // The whole list is compared, so its order counts as well. Levels are those reached by the work
  // and stay 0 for soldiers and goods, which carry a count instead.
  const std::vector<FinishedWork> expected{{WorkKind::kCityLevel, 35, "郢都", "", 2, 0},
                                           {WorkKind::kBuilding, 35, "郢都", "金矿", 1, 0},
                                           {WorkKind::kUpgrade, 35, "郢都", "农田", 2, 0},
                                           {WorkKind::kDefence, 35, "郢都", "城墙", 2, 0},
                                           {WorkKind::kTraining, 35, "郢都", "一级步兵", 0, 5},
                                           {WorkKind::kProduction, 35, "郢都", "一级砖", 0, 7}};
  EXPECT_EQ(first.news.finishedWork, expected);

  const StepReport second = GameClock::Step(*state);
  ASSERT_EQ(second.news.finishedWork.size(), 1U) << "only the barracks, in its own hour";
  EXPECT_EQ(second.news.finishedWork[0].name, "兵营");
  EXPECT_TRUE(GameClock::Step(*state).news.Empty());
}

// What the runner of a step does with its news, as the player's switches say.
TEST_F(HourNewsOfTheStep, TheNewsStopsTheClockOnlyForTheEventsSwitchedOn) {
  struct Case {
    const char* what;
    StopSwitches switches;
    HourNews news;
    bool stops;
    // How many finished works the told news should still hold; 0 when their switch is off, even
    // though the news passed in has one.
    std::size_t workTold;
  };
  HourNews hostile;
  hostile.hostileDepartures.push_back({kWei, "魏国", 33, 35, "郢都", 47, 600, 2});
  HourNews hunger;
  hunger.starvations.push_back({35, "郢都", 12});
  HourNews work;
  work.finishedWork.push_back({WorkKind::kBuilding, 35, "郢都", "金矿", 1, 0});
  const StopSwitches defaults{};
  const StopSwitches none{false, false, false};
  const StopSwitches all{true, true, true};
  for (const Case& c : {Case{"hostile army, default", defaults, hostile, true, 0},
                        Case{"starvation, default", defaults, hunger, true, 0},
                        Case{"finished work, default: not even told", defaults, work, false, 0},
                        Case{"finished work, switched on", all, work, true, 1},
                        Case{"hostile army, switched off", none, hostile, false, 0},
                        Case{"starvation, switched off", none, hunger, false, 0}}) {
    SCOPED_TRACE(c.what);
    Ports().Clear();
    GameClock::SetStopSwitches(c.switches);
    // The token given to TellNews must match this one, or the clock would not be stopped whatever
    // the switches say.
    state->threadId = 4711;

    GameClock::TellNews(*state, 4711, c.news);

    EXPECT_EQ(state->threadId == OrvanGlobal::kStoppedToken, c.stops);
    Ports().uiQueue.Drain();
    const std::vector<HourNews> told = Ports().news.News();
    // Armies and starvation are told even with their switches off and then merely leave the clock
    // running. Finished work is dropped unless switched on, so news holding nothing else is not
    // told at all.
    const bool anything = !c.news.hostileDepartures.empty() || !c.news.starvations.empty() || c.workTold > 0;
    ASSERT_EQ(told.size(), anything ? 1U : 0U);
    if (!anything) continue;
    EXPECT_EQ(told[0].clockStopped, c.stops);
    EXPECT_EQ(told[0].finishedWork.size(), c.workTold);
  }
}

// A hostile army stops the clock by default, so here it is the token alone that prevents it. In
// both calls the news is still told, with clockStopped false.
TEST_F(HourNewsOfTheStep, ANewerStartOrAPauseIsLeftAlone) {
  HourNews hostile;
  hostile.hostileDepartures.push_back({kWei, "魏国", 33, 35, "郢都", 47, 600, 2});
  state->threadId = 99;  // started again after the loop of token 7 stepped
  GameClock::TellNews(*state, 7, hostile);
  EXPECT_EQ(state->threadId, 99);
  state->threadId = OrvanGlobal::kStoppedToken;  // paused: told, but nothing to stop
  GameClock::TellNews(*state, OrvanGlobal::kStoppedToken, hostile);
  Ports().uiQueue.Drain();
  ASSERT_EQ(Ports().news.News().size(), 2U);
  EXPECT_FALSE(Ports().news.News()[0].clockStopped);
  EXPECT_FALSE(Ports().news.News()[1].clockStopped);
}

// The clock's own loop stops itself after the hour a hostile army set out, as the pause button
// would have stopped it.
TEST_F(HourNewsOfTheStep, TheRunningLoopStopsAfterTheHourOfAHostileDeparture) {
  HostileNeighbour();
  GameClock::SetStepInterval(1ms);
  state->StartGame();
  bool stopped = false;
  // Waits for the loop's thread by polling, for 10,000 rounds at most, so a clock that never stops
  // fails the test instead of hanging it.
  for (int wait = 0; wait < 10000 && !stopped; ++wait) {
    std::this_thread::sleep_for(1ms);
    // The loop's thread changes the state under its own steps, so the token is read under the
    // lock. The lock is taken after the sleep and released each round, which leaves the loop time
    // to step.
    GameStateLock lock;
    stopped = state->threadId == OrvanGlobal::kStoppedToken;
  }
  // Loops are stopped and the interval restored before the first assertion, because a failing
  // ASSERT leaves the test at once and would skip them.
  GameClock::StopAllLoops();
  GameClock::SetStepInterval(1000ms);
  ASSERT_TRUE(stopped);
  EXPECT_EQ(state->timeDate, GameDate::Of(700, 3, 4, 3)) << "no hour after the departure's";
  Ports().uiQueue.Drain();
  ASSERT_EQ(Ports().news.News().size(), 1U);
  EXPECT_TRUE(Ports().news.News()[0].clockStopped);
}

}  // namespace
}  // namespace orvan::testing
