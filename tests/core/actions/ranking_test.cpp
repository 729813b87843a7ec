/*
 * Checks the country ranking: its order, the relation shown for a country, and the city count it
 * stores back into the game state. The cases hand out cities and compare the rows in a reduced
 * form holding name, count and relation. A separate test covers the stored count and the coloured
 * name.
 */
#include "actions/ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_world.h"

namespace orvan::testing {
namespace {

class Ranking : public MapWorld {
 protected:
  struct Line {
    std::string name;
    int cityNum;
    std::string relation;
    bool operator==(const Line&) const = default;
  };
  std::vector<Line> Lines() {
    std::vector<Line> lines;
    for (const actions::RankingRow& row : actions::Ranking(*state))
      lines.push_back({row.country.name, row.cityNum, row.relation});
    return lines;
  }
};

TEST_F(Ranking, CountriesByCitiesHeldWithTiesInCountryOrder) {
  struct Case {
    std::string what;
    std::vector<std::pair<int, int>> owners;  // city, country
    bool weiHostile;
    std::vector<Line> lines;
  };
  // Ties keep the country order. In the second case the country with cities 2 and 3 comes first
  // with 2, and the other two follow with 1 each.
  const std::vector<Case> cases = {
      {"one city each",
       {{0, kPlayerCountryId}, {1, kWei}, {2, kWu}},
       false,
       {{"大汉国", 1, ""}, {"魏国", 1, "中立"}, {"吴国", 1, "中立"}}},
      {"the largest first",
       {{0, kPlayerCountryId}, {1, kWei}, {2, kWu}, {3, kWu}},
       true,
       {{"吴国", 2, "中立"}, {"大汉国", 1, ""}, {"魏国", 1, "敌对"}}},
      {"wiped out stays with 0",
       {{0, kPlayerCountryId}, {2, kWu}},
       true,
       {{"大汉国", 1, ""}, {"吴国", 1, "中立"}, {"魏国", 0, "敌对"}}},
      {"all at 0 keep the country order",
       {},
       false,
       {{"大汉国", 0, ""}, {"魏国", 0, "中立"}, {"吴国", 0, "中立"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this reset, cities given out in an earlier case would still count in the next one.
    for (auto& city : state->cityList) city.ChangeOwner(kNobody);
    for (const auto& [city, country] : c.owners) Own(city, country);
    state->FindCountry(kWei)->enemy = c.weiHostile;
    EXPECT_EQ(Lines(), c.lines);
    for (const actions::RankingRow& row : actions::Ranking(*state)) {
      EXPECT_EQ(row.hostile, row.relation == "敌对") << "the flag the relation's colour follows";
    }
  }
}

TEST_F(Ranking, WritesEachCountrysCityNumAndNamesItInItsColour) {
  Own(5, kWu);
  Own(6, kWu);
  state->FindCountry(kWu)->cityNum = 40;  // what an older ranking wrote
  // The call must come before the cityNum checks, because building the rows recounts the cities:
  // the stored 40 becomes 2, from cities 5 and 6.
  const std::vector<actions::RankingRow> rows = actions::Ranking(*state);
  EXPECT_EQ(state->FindCountry(kWu)->cityNum, 2);
  EXPECT_EQ(state->FindCountry(kWei)->cityNum, 0);
  ASSERT_EQ(rows.front().country.id, kWu);
  EXPECT_EQ(rows.front().nameMarkup, "<color=#FF00766B><b>吴国</b></color>");
}

}  // namespace
}  // namespace orvan::testing
