/*
 * Checks the figures behind the war's trend lines. AddPoint records history points in the world,
 * each with its own list of countries, and TrendOfTheWar turns them into one series per country
 * with a value for every point.
 */
#include "actions/war_trend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "map_world.h"
#include "model/history_point.h"

namespace orvan::testing {
namespace {

using ::testing::ElementsAre;

class WarTrendQuery : public MapWorld {
 protected:
  // ids and cities run in parallel. Soldiers and gold are derived as 100 and 1000 times the
  // cities, so a value read from the wrong column shows up: 4 cities give 400 soldiers and 4000
  // gold.
  void AddPoint(GameDate date, std::vector<int> ids, std::vector<int> cities) {
    HistoryPoint point;
    point.date = date;
    point.countryIds = std::move(ids);
    point.cities = std::move(cities);
    for (const int count : point.cities) {
      point.soldiers.push_back(count * 100);
      point.gold.push_back(count * 1000);
    }
    worlds::World(*state).WarPoint(std::move(point));
  }
};

// Each country's line runs over every point; one a point does not list counts 0 there, and the
// moments are game years with the months as twelfths.
TEST_F(WarTrendQuery, EveryCountryHasAValuePerPointInTheMapsOrder) {
  AddPoint(GameDate::Of(700, 1, 1), {kPlayerCountryId, kWei}, {1, 2});
  // This point lists the player second and leaves Wei out, so values must be matched by country id
  // and not by position.
  AddPoint(GameDate::Of(700, 7, 1), {kWu, kPlayerCountryId}, {3, 4});
  const actions::WarTrend trend = actions::TrendOfTheWar(*state);
  // July has six months before it, and 6 / 12 gives the .5.
  EXPECT_THAT(trend.years, ElementsAre(700.0, 700.5));
  ASSERT_EQ(trend.series.size(), state->countryMap.size());
  for (const actions::TrendSeries& series : trend.series) {
    if (series.isPlayers) {
      EXPECT_EQ(series.name, "大汉国");
      EXPECT_THAT(series.cities, ElementsAre(1, 4));
      EXPECT_THAT(series.gold, ElementsAre(1000, 4000));
    } else if (series.name == "魏国") {
      EXPECT_THAT(series.cities, ElementsAre(2, 0));
      EXPECT_THAT(series.soldiers, ElementsAre(200, 0));
    } else if (series.name == "吴国") {
      EXPECT_THAT(series.cities, ElementsAre(0, 3));
    }
  }
}

TEST_F(WarTrendQuery, NoPointsNoMoments) {
  const actions::WarTrend trend = actions::TrendOfTheWar(*state);
  EXPECT_TRUE(trend.years.empty());
  for (const actions::TrendSeries& series : trend.series) EXPECT_TRUE(series.cities.empty());
}

}  // namespace
}  // namespace orvan::testing
