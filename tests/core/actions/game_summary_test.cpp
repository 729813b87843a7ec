/*
 * Checks the closing summary of a game, whose length comes from the game date and whose greatest
 * number of cities comes from the recorded war points, along with the wording of both.
 */
#include "actions/game_summary.h"

#include "actions_test.h"
#include "model/history_point.h"

namespace orvan::testing {
namespace {

class GameSummary : public ActionsTest {
 protected:
  // The two lists run in parallel: the count at a position belongs to the country id at the same
  // position.
  void Point(int year, int month, std::vector<int> ids, std::vector<int> cities) {
    HistoryPoint point;
    point.date = GameDate::Of(year, month, 1);
    point.countryIds = std::move(ids);
    point.cities = std::move(cities);
    worlds::World(*state).WarPoint(std::move(point));
  }
};

TEST_F(GameSummary, NamesTheCountryTheYearsItStoodAndTheMostCitiesItHeld) {
  worlds::World(*state).Country(kPlayerCountryId, "大汉国");
  state->timeDate = GameDate::Of(708, 4, 15, 9);
  Point(700, 1, {123456, kPlayerCountryId}, {1, 1});
  Point(705, 1, {123456, kPlayerCountryId}, {30, 12});
  Point(708, 4, {kPlayerCountryId, 123456}, {3, 40});
  const actions::GameSummary summary = actions::SummaryOf(*state);
  EXPECT_EQ(summary.countryName, "大汉国");
  // January 700 to April 708 makes 8 * 12 + 3 = 99 full months; the days up to the 15th add none.
  EXPECT_EQ(summary.monthsStood, 8 * 12 + 3);
  EXPECT_EQ(summary.stoodText, "立国8年3个月");
  // The player's counts are 1, 12 and 3. The third point swaps the order of the countries, so
  // reading by a fixed position would wrongly give 40.
  EXPECT_EQ(summary.mostCities, 12);
  EXPECT_EQ(summary.mostCitiesText, "最多据有12座城池");
  EXPECT_EQ(summary.fallText, "亡于0708/04/15");
}

TEST_F(GameSummary, AGameWithoutARecordHeldItsCapital) {
  state->timeDate = GameDate::Of(700, 1, 20);
  const actions::GameSummary summary = actions::SummaryOf(*state);
  EXPECT_EQ(summary.mostCities, 1);
  EXPECT_EQ(summary.stoodText, "立国不足一月");
}

TEST(MonthsText, YearsAndMonths) {
  struct Case {
    int months;
    const char* text;
  };
  // A part that is zero is left out, so 12 gives a year without months, while 25 splits into 2 *
  // 12 + 1.
  for (const Case c : {Case{0, "不足一月"}, Case{1, "1个月"}, Case{12, "1年"}, Case{25, "2年1个月"}}) {
    EXPECT_EQ(actions::MonthsText(c.months), c.text) << c.months;
  }
}

}  // namespace
}  // namespace orvan::testing
