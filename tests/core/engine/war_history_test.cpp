// The course of the war: a point on the first of every month, thinned to a bound.

#include "engine/war_history.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine_test.h"
#include "model/country_model.h"
#include "model/game_random.h"
#include "model/soldier_model.h"

namespace orvan::testing {
namespace {

using ::testing::ElementsAre;

class WarHistory : public EngineTest {
 protected:
  // Keeps the order of the history, so a test can compare which points were kept without looking
  // at their amounts.
  static std::vector<GameDate> Dates(const OrvanGlobal& game) {
    std::vector<GameDate> dates;
    for (const HistoryPoint& point : game.history) dates.push_back(point.date);
    return dates;
  }

  // Records on the first of every month from `first` for `months` months.
  void RecordMonths(GameDate first, int months) {
    // Sets the date directly instead of stepping the clock, so no hours are played between the
    // points. Afterwards the date stands one month past the last recorded point.
    state->timeDate = first;
    for (int i = 0; i < months; ++i) {
      war_history::Record(*state);
      if (++state->timeDate.month > 12) {
        state->timeDate.month = 1;
        ++state->timeDate.year;
      }
    }
  }
};

TEST_F(WarHistory, ANewGameRecordsItsFirstDay) {
  state->StartNewGame("大汉国");
  ASSERT_EQ(state->history.size(), 1U);
  const HistoryPoint& first = state->history.front();
  EXPECT_EQ(first.date, GameDate::Of(700, 1, 1));
  ASSERT_EQ(first.countryIds.size(), state->countryMap.size());
  // The lists of a point run in parallel: the same index in cities, soldiers and gold belongs to
  // the country at that index in countryIds. The player comes last here, so back() reads the
  // player's amounts below.
  EXPECT_EQ(first.countryIds.back(), kPlayerCountryId);
  EXPECT_THAT(first.cities, ::testing::Each(1));
  EXPECT_EQ(first.gold.back(), 1000);
  EXPECT_EQ(first.soldiers.back(), 0);
}

TEST_F(WarHistory, APointSumsTheCitiesOfEachCountry) {
  worlds::World(*state).Country(kComputerCountryId, "甲国").Country(kPlayerCountryId, "大汉国");
  // The two cities hold 100 and 250 gold and 200 and 500 soldiers, which gives the sums 350 and
  // 700 expected below.
  for (const std::int64_t gold : {100, 250}) {
    CityModel& city = AddCity(kComputerCountryId);
    city.golds = gold;
    city.AddSoldier(worlds::Stack("一级步兵", 1, gold * 2));
  }
  AddCity(kNobody).golds = 999;  // nobody's gold counts for no country
  AddCity(kPlayerCountryId).golds = std::numeric_limits<std::int64_t>::max();
  AddCity(kPlayerCountryId).golds = 5;  // the sum stops at the largest amount

  const HistoryPoint point = war_history::TakePoint(*state);
  // The city of kNobody gets no entry of its own either, so each list has exactly two values.
  EXPECT_THAT(point.countryIds, ElementsAre(kComputerCountryId, kPlayerCountryId));
  EXPECT_THAT(point.cities, ElementsAre(2, 2));
  EXPECT_THAT(point.soldiers, ElementsAre(700, 0));
  EXPECT_THAT(point.gold, ElementsAre(350, std::numeric_limits<std::int64_t>::max()));
}

TEST_F(WarHistory, TheHourlyStepRecordsOnTheFirstOfEachMonthOnly) {
  state->StartNewGame("大汉国");
  // 31 days of January and 28 of February 700, up to midnight on the first of March.
  for (int hour = 0; hour < (31 + 28) * 24; ++hour) GameClock::Step(*state);
  // The 59 days are 1416 steps. The first point comes from StartNewGame, and the steps add the
  // other two.
  EXPECT_THAT(Dates(*state),
              ElementsAre(GameDate::Of(700, 1, 1), GameDate::Of(700, 2, 1), GameDate::Of(700, 3, 1)));
  // The last step ended on the hour it recorded, so a point taken now must match the stored one. A
  // point stored before that step had finished changing cities or gold could differ.
  const HistoryPoint now = war_history::TakePoint(*state);
  EXPECT_EQ(state->history.back().cities, now.cities);
  EXPECT_EQ(state->history.back().gold, now.gold);
}

// A game plays the same whether its course is kept or not.
TEST_F(WarHistory, RecordingDrawsNoRandomNumber) {
  state->StartNewGame("大汉国");
  GameRandom::Seed(5);
  // The same seed gives the same first draw. Had Record drawn a number, the draw after it would be
  // the second of the sequence instead.
  const std::int64_t unrecorded = GameRandom::Between(0, 1'000'000'000);
  GameRandom::Seed(5);
  war_history::Record(*state);
  EXPECT_EQ(GameRandom::Between(0, 1'000'000'000), unrecorded);
}

TEST_F(WarHistory, RecordingTheSameHourTwiceKeepsOnePoint) {
  state->StartNewGame("大汉国");
  // StartNewGame has already recorded this hour with the old gold. The second Record must replace
  // that point, so both the size of 1 and the new amount are checked.
  state->City(state->selectId).golds = 4321;
  war_history::Record(*state);
  ASSERT_EQ(state->history.size(), 1U);
  EXPECT_EQ(state->history.back().gold.back(), 4321);
}

TEST_F(WarHistory, KeepsTwoYearsMonthByMonthAndBeforeThemTheFirstOfEachYear) {
  state->StartNewGame("大汉国");
  // Drops the point made by StartNewGame, so the history holds only what RecordMonths adds.
  state->history.clear();
  RecordMonths(GameDate::Of(700, 1, 1), 12 * 5 + 4);  // 0700/01 to 0705/04
  const std::vector<GameDate> dates = Dates(*state);
  std::vector<GameDate> expected = {GameDate::Of(700, 1, 1), GameDate::Of(701, 1, 1), GameDate::Of(702, 1, 1),
                                    GameDate::Of(703, 1, 1)};
  // The monthly stretch runs from 0703/05 to 0705/04, which is 8 + 12 + 4 = 24 points. With the
  // four Januaries before it, 28 of the 64 recorded points remain. The Januaries of 704 and 705
  // fall inside the stretch and are not listed twice.
  for (GameDate month = GameDate::Of(703, 5, 1); month.year < 705 || month.month <= 4;) {
    expected.push_back(month);
    if (++month.month > 12) {
      month.month = 1;
      ++month.year;
    }
  }
  EXPECT_EQ(dates, expected);
  EXPECT_EQ(dates.size(), war_history::BoundedPointCount(GameDate::Of(700, 1, 1), GameDate::Of(705, 4, 1)));
}

TEST_F(WarHistory, TheBoundCountsTwentyFourMonthsAndOnePointForEachEarlierYear) {
  struct Case {
    GameDate last;
    std::size_t points;
  };
  const Case cases[] = {
      {GameDate::Of(700, 1, 1), 1},   {GameDate::Of(701, 12, 1), 24},
      {GameDate::Of(702, 1, 1), 25},   // 0700/01/01 and the 24 months to 0702/01
      {GameDate::Of(702, 2, 1), 25},   // 0700/02 is no longer kept
      {GameDate::Of(730, 1, 1), 53},   // 29 years of firsts, 0700 to 0728, and 24 months
      {GameDate::Of(800, 1, 1), 123},  // a century
  };
  // Each case checks the formula and then the real history against the same number, so the two
  // cannot drift apart unnoticed. The history is emptied first because all cases share one state.
  for (const Case& c : cases) {
    EXPECT_EQ(war_history::BoundedPointCount(GameDate::Of(700, 1, 1), c.last), c.points)
        << c.last.ToIsoText();
    state->history.clear();
    // Counts both end months: 0701/12 gives 12 + 12 = 24 records, and 0800/01 gives 1201, which
    // thinning brings down to 123.
    const int months = (c.last.year - 700) * 12 + c.last.month;
    RecordMonths(GameDate::Of(700, 1, 1), months);
    EXPECT_EQ(state->history.size(), c.points) << c.last.ToIsoText();
  }
}

}  // namespace
}  // namespace orvan::testing
