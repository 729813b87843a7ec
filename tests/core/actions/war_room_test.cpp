/*
 * Checks the war room's list of marches and the texts in its rows. The fixture sends armies
 * through state->SendExpedition, and WarRoomRows turns those that concern the player into rows,
 * sorted by the hours they have left. Kind and hostility are worked out at each query from who
 * owns the cities at that moment, so the tests query again after clock steps, a recall or a change
 * of owner. The last test takes the date and countdown helpers alone, without a world.
 */
#include "actions/war_room.h"

#include <gtest/gtest.h>

#include <memory>

#include "actions/command.h"
#include "actions/expedition_list_actions.h"
#include "engine/game_clock.h"
#include "map_world.h"

namespace orvan::testing {
namespace {

// A world with three marches of the player's and two computer armies on the player's cities,
// besides armies of the computers against each other, which the war room leaves out.
class WarRoom : public MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    GameClock::SetStopSwitches({false, false, false});
    Own(44, kPlayerCountryId);
    Own(45, kPlayerCountryId);
    Own(47, kWei);
    Own(70, kWu);
  }
  void TearDown() override {
    // The switches belong to GameClock and not to the world, so they outlive a test unless the
    // default set is put back here.
    GameClock::SetStopSwitches({});
    MapWorld::TearDown();
  }

  // Sends one army and returns a handle to it, found by the serial SendExpedition gives it.
  // Writing through the handle changes the march in the state, which is how the convoy gets its
  // gold below. With 0 soldiers the army carries no stack at all.
  worlds::Expedition March(int countryId, int from, int to, int hours, std::int64_t soldiers,
                           int generals = 0) {
    AttrModel attr;
    attr.countryId = countryId;
    attr.startCity = from;
    attr.endCity = to;
    attr.time = hours;
    if (soldiers > 0) attr.soldierList.Set("一级步兵", Stack("一级步兵", 1, soldiers));
    for (int i = 0; i < generals; ++i) attr.generalList.push_back(General("将" + std::to_string(i)));
    return worlds::Expedition(*state, state->SendExpedition(std::move(attr)).serial);
  }

  // The marches are sent out of order of arrival, with 30, 24, 48, 5, 12 and 60 hours, so a list
  // in sending order would fail. The one left out has the fewest hours and would otherwise come
  // first.
  void FillTheMap() {
    March(kPlayerCountryId, 44, 47, 30, 500, 2);                         // war, arrives third
    worlds::Expedition convoy = March(kPlayerCountryId, 44, 45, 24, 0);  // transport, second
    convoy->cost = 300;
    worlds::Expedition(*convoy).Goods(worlds::Goods("粮食").Count(120));
    March(kWei, 47, 45, 48, 1500, 3);         // hostile, fourth
    March(kWu, 70, 47, 5, 900);               // computer against computer: left out
    March(kWu, 70, 44, 12, 800, 1);           // hostile, first
    March(kPlayerCountryId, 45, 46, 60, 10);  // war on an ownerless city, last
  }
};

TEST_F(WarRoom, ListsTheMarchesThatConcernThePlayerSoonestFirst) {
  FillTheMap();
  const std::vector<actions::WarRoomRow> rows = actions::WarRoomRows(*state);
  ASSERT_EQ(rows.size(), 5U);
  struct Expected {
    const char* kind;
    const char* country;
    const char* from;
    const char* to;
    std::int64_t soldiers;
    std::size_t generals;
    int hours;
    bool own;
  };
  // An army of the player's is 运输 when it goes to a city of the player's and 战争 when it goes to
  // any other, an ownerless one included. A computer's army on a city of the player's is 来犯.
  const Expected expected[] = {{"来犯", "吴国", "城70", "城44", 800, 1, 12, false},
                               {"运输", "大汉国", "城44", "城45", 0, 0, 24, true},
                               {"战争", "大汉国", "城44", "城47", 500, 2, 30, true},
                               {"来犯", "魏国", "城47", "城45", 1500, 3, 48, false},
                               {"战争", "大汉国", "城45", "城46", 10, 0, 60, true}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].kind, expected[i].kind);
    EXPECT_EQ(rows[i].countryName, expected[i].country);
    EXPECT_EQ(rows[i].fromName, expected[i].from);
    EXPECT_EQ(rows[i].toName, expected[i].to);
    EXPECT_EQ(rows[i].soldiers, expected[i].soldiers);
    EXPECT_EQ(rows[i].generals, expected[i].generals);
    EXPECT_EQ(rows[i].hoursLeft, expected[i].hours);
    EXPECT_EQ(rows[i].own, expected[i].own);
    EXPECT_EQ(rows[i].hostile, !expected[i].own) << "the flags the card's colours follow";
    EXPECT_EQ(rows[i].war, std::string(expected[i].kind) != "运输");
  }
  // The convoy's gold is read from its cost, and its goods are written as name and count without a
  // space.
  EXPECT_EQ(rows[1].gold, 300);
  EXPECT_EQ(rows[1].goods, "粮食120");
  // The world stands at 0700/03/04 05:00.
  EXPECT_EQ(rows[0].arrivalText, "0700/03/04 17:00");
  // 48 hours are two full days, so the hour stays 05:00.
  EXPECT_EQ(rows[3].arrivalText, "0700/03/06 05:00");
  // Hours are written the way a clock writes seconds, so 12 of them stand in the last field.
  EXPECT_EQ(rows[0].remainingText, "00:00:12");
  // Wei's army on 城45 and Wu's on 城44 count; Wu's army on Wei's 城47 does not.
  EXPECT_EQ(actions::HostileArmiesUnderWay(*state), 2);
}

TEST_F(WarRoom, TheRemainingTimesCountDownHourByHourAndAnArrivalLeavesTheList) {
  FillTheMap();
  // One step is one game hour: three steps take 12 to 9 and 60 to 57.
  for (int hour = 0; hour < 3; ++hour) GameClock::Step(*state);
  std::vector<actions::WarRoomRow> rows = actions::WarRoomRows(*state);
  ASSERT_EQ(rows.size(), 5U);
  EXPECT_EQ(rows[0].hoursLeft, 9);
  EXPECT_EQ(rows[0].remainingText, "00:00:09");
  // The world now stands at 08:00, and 9 hours more give 17:00 again.
  EXPECT_EQ(rows[0].arrivalText, "0700/03/04 17:00") << "the arrival stays where it was";
  EXPECT_EQ(rows[4].hoursLeft, 57);
  // Twelve steps in all bring in the first army, and the convoy has 24 - 12 = 12 hours left.
  for (int hour = 0; hour < 9; ++hour) GameClock::Step(*state);
  rows = actions::WarRoomRows(*state);
  ASSERT_EQ(rows.size(), 4U) << "the army of 吴国 has arrived at 城44";
  EXPECT_EQ(rows[0].gold, 300) << "the convoy is next";
  EXPECT_EQ(rows[0].hoursLeft, 12);
}

TEST_F(WarRoom, ARecallFromTheWarRoomIsTheExpeditionListsRecall) {
  FillTheMap();
  // A copy of the third row, the march on 城47 with 30 hours left. It keeps the serial for
  // comparison after the recall.
  const actions::WarRoomRow war = actions::WarRoomRows(*state)[2];
  ASSERT_TRUE(war.own);
  const actions::Outcome outcome = actions::ApplyCommand(*state, actions::Recall{war.serial});
  EXPECT_TRUE(outcome.done);
  EXPECT_EQ(outcome.text, "召回成功");
  // No step has run, so the way home takes the same 30 hours and the march stays third. The equal
  // serial shows that it was turned round and not replaced by a new one.
  const actions::WarRoomRow recalled = actions::WarRoomRows(*state)[2];
  EXPECT_EQ(recalled.serial, war.serial);
  EXPECT_EQ(recalled.toName, "城44");
  EXPECT_EQ(recalled.kind, "运输") << "home again, as the expedition list tells it";
  EXPECT_EQ(recalled.hoursLeft, 30);
}

TEST_F(WarRoom, AnArmyWhoseTargetChangedHandsIsListedByWhatItNowMeans) {
  worlds::Expedition army = March(kWei, 47, 44, 20, 100);
  EXPECT_EQ(actions::HostileArmiesUnderWay(*state), 1);
  // The march itself is untouched, but it is now Wei against Wu, so it drops out of both the count
  // and the list.
  Own(44, kWu);  // the player lost the city meanwhile
  EXPECT_EQ(actions::HostileArmiesUnderWay(*state), 0);
  EXPECT_TRUE(actions::WarRoomRows(*state).empty());
  // The target id is past the end of the map and is read as city 99. Once the player owns that
  // city, the army is listed again.
  army->endCity = 145;  // beyond the map: the last city, as an arrival reads it
  Own(99, kPlayerCountryId);
  ASSERT_EQ(actions::WarRoomRows(*state).size(), 1U);
  EXPECT_EQ(actions::WarRoomRows(*state)[0].toName, "城99");
}

TEST(WarRoomDates, TheArrivalDateIsCountedOnTheCalendarUpToItsLastYear) {
  struct Case {
    GameDate now;
    std::int64_t hours;
    const char* text;  // empty: beyond the calendar
  };
  // 704 is a leap year, so a day after 28 February is the 29th, while 365 days from the start of
  // 700 reach 701. 146097 days make 400 years, so three times that leads from 700 to 1900. The
  // last hour of 9999 still has a date; one hour later, or the largest int of hours, has none,
  // which the test compares as an empty text.
  for (const Case& c :
       {Case{GameDate::Of(700, 1, 1, 0), 1, "0700/01/01 01:00:00"},
        Case{GameDate::Of(700, 12, 31, 23), 1, "0701/01/01 00:00:00"},
        Case{GameDate::Of(704, 2, 28, 12), 24, "0704/02/29 12:00:00"},
        Case{GameDate::Of(700, 1, 1, 0), 24 * 365, "0701/01/01 00:00:00"},
        Case{GameDate::Of(700, 1, 1, 0), 24LL * 146097 * 3, "1900/01/01 00:00:00"},
        Case{GameDate::Of(9999, 12, 31, 22), 1, "9999/12/31 23:00:00"},
        Case{GameDate::Of(9999, 12, 31, 23), 1, ""}, Case{GameDate::Of(700, 1, 1, 0), 2147483647, ""}}) {
    SCOPED_TRACE(c.hours);
    const std::optional<GameDate> date = actions::DateAfter(c.now, c.hours);
    EXPECT_EQ(date ? date->ToClockText() : "", c.text);
  }
  EXPECT_EQ(actions::RemainingText(0), "00:00:00");
  EXPECT_EQ(actions::RemainingText(59), "00:00:59");
  // 360005 is 100 * 3600 + 5, so the first field grows past two digits instead of wrapping.
  EXPECT_EQ(actions::RemainingText(360005), "100:00:05") << "no day is dropped";
}

}  // namespace
}  // namespace orvan::testing
