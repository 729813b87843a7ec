/*
 * Checks the switches that decide which events stop the clock, and the news lines that tell the
 * player what happened. The switches live in the device settings and take effect once they are
 * passed to the game clock, by ApplyStored or by Toggle. News lines are made from an hour's events
 * and also look at the switches in force, to mark the event that stopped the clock. Those switches
 * are shared by the whole process, so the tests reset them when they finish.
 */
#include "actions/pause_switches.h"

#include <gtest/gtest.h>

#include "actions/news_text.h"
#include "engine/game_clock.h"
#include "ports/plain_ports.h"

namespace orvan::testing {
namespace {

using Event = actions::PauseSwitches::Event;

class PauseSwitches : public ::testing::Test {
 protected:
  void SetUp() override { Platform::Reset(); }
  void TearDown() override {
    GameClock::SetStopSwitches({});
    Platform::Reset();
  }
  static Settings& Stored() { return *Platform::Get().settings; }
};

TEST_F(PauseSwitches, AreDeviceSettingsWithTheirDefaultsWhereNoneIsStored) {
  actions::PauseSwitches::ApplyStored();
  EXPECT_TRUE(actions::PauseSwitches::IsOn(Event::kHostileArmy));
  EXPECT_TRUE(actions::PauseSwitches::IsOn(Event::kStarvation));
  EXPECT_FALSE(actions::PauseSwitches::IsOn(Event::kFinishedWork));
  EXPECT_EQ(GameClock::StopSwitchesInForce(), StopSwitches{});

  // A stored 1 means on and 2 means off. With 77 falling back to its default of on, the result is
  // off for armies and on for starvation and finished work.
  Stored().SetInt("pauseOnHostileArmy", 2);
  Stored().SetInt("pauseOnFinishedWork", 1);
  Stored().SetInt("pauseOnStarvation", 77);  // not a value of ours: the default
  actions::PauseSwitches::ApplyStored();
  EXPECT_EQ(GameClock::StopSwitchesInForce(), (StopSwitches{false, true, true}));
}

TEST_F(PauseSwitches, ATogglesStoresTheOtherStateAndPutsItInForceAtOnce) {
  // Nothing is stored yet, so the toggle starts from the default, which is on, and turns it off.
  // The returned label names the new state.
  EXPECT_EQ(actions::PauseSwitches::Toggle(Event::kHostileArmy), "敌军来袭时暂停:关");
  EXPECT_EQ(Stored().GetInt("pauseOnHostileArmy"), 2);
  EXPECT_FALSE(GameClock::StopSwitchesInForce().hostileArmy);
  EXPECT_EQ(actions::PauseSwitches::Toggle(Event::kFinishedWork), "完工时提示并暂停:开");
  EXPECT_EQ(Stored().GetInt("pauseOnFinishedWork"), 1);
  EXPECT_TRUE(GameClock::StopSwitchesInForce().finishedWork);
  EXPECT_EQ(actions::PauseSwitches::Toggle(Event::kHostileArmy), "敌军来袭时暂停:开");
  EXPECT_EQ(Stored().GetInt("pauseOnHostileArmy"), 1);
}

TEST(NewsText, NamesWhatHappenedWithItsNumbers) {
  HourNews news;
  news.hostileDepartures.push_back({234567, "魏国", 33, 35, "郢都", 47, 600, 2});
  news.starvations.push_back({35, "郢都", 12});
  // The last two numbers are a level and an amount. Upgrades show the level, training and
  // production show the amount, and a new building shows neither.
  news.finishedWork = {{WorkKind::kBuilding, 35, "郢都", "金矿", 1, 0},
                       {WorkKind::kUpgrade, 35, "郢都", "农田", 3, 0},
                       {WorkKind::kCityLevel, 35, "郢都", "", 2, 0},
                       {WorkKind::kDefence, 35, "郢都", "陷阱", 4, 0},
                       {WorkKind::kTraining, 35, "郢都", "一级步兵", 0, 10},
                       {WorkKind::kProduction, 35, "郢都", "一级砖", 0, 20}};
  const std::vector<std::string> expected{"敌军来袭:魏国出兵600人进攻郢都,47小时后抵达",
                                          "郢都缺粮,饿死士兵12人",
                                          "郢都:金矿建造完成",
                                          "郢都:农田升至3级",
                                          "郢都:城池升至2级",
                                          "郢都:陷阱升至4级",
                                          "郢都:一级步兵训练完成,共10人",
                                          "郢都:一级砖生产完成,共20件"};
  EXPECT_EQ(actions::NewsLines(news), expected);
  // The toast shows the first four lines and counts the others: 8 - 4 = 4 more messages.
  EXPECT_EQ(actions::NewsToast(news),
            "敌军来袭:魏国出兵600人进攻郢都,47小时后抵达\n郢都缺粮,饿死士兵12人\n郢都:金矿建造完成\n"
            "郢都:农田升至3级\n另有4条消息");
}

TEST(NewsText, TheFirstEventThatStoppedTheClockSaysSo) {
  // Only the starvation switch is on. The army's line comes first but gets no pause note; the
  // first starvation gets it, and the second does not repeat it.
  GameClock::SetStopSwitches({false, true, false});
  HourNews news;
  news.hostileDepartures.push_back({234567, "魏国", 33, 35, "郢都", 47, 600, 2});
  news.starvations.push_back({35, "郢都", 12});
  news.starvations.push_back({36, "江陵", 3});
  news.clockStopped = true;
  const std::vector<std::string> expected{"敌军来袭:魏国出兵600人进攻郢都,47小时后抵达",
                                          "郢都缺粮,饿死士兵12人,游戏已暂停", "江陵缺粮,饿死士兵3人"};
  EXPECT_EQ(actions::NewsLines(news), expected);
  // This test has no fixture to clean up after it, so it clears the clock's switches itself.
  GameClock::SetStopSwitches({});
}

}  // namespace
}  // namespace orvan::testing
