/*
 * Checks the helpers for random numbers, the city grid, durations and country names. Tests that
 * draw random numbers seed the shared generator first, so a failure can be repeated. The grid
 * tests work on 100 cities in rows of ten, with ids from 0 to 99.
 */
#include "model/x_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/game_random.h"
#include "model/text_utils.h"

namespace orvan {
namespace {

TEST(XUtilsRandom, InclusiveFormCoversBothEnds) {
  GameRandom::Seed(1);
  EXPECT_EQ(XUtils::GetRandomNumInt(5, 5), 5);
  EXPECT_EQ(XUtils::GetRandomNumInt(3, 2), 3);  // a random index into an empty list
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = XUtils::GetRandomNumInt(1, 10);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 10);
    seen.insert(value);
  }
  // With 2000 draws, missing one of ten values is practically impossible for an even spread, so a
  // smaller set means an end is left out.
  EXPECT_EQ(seen.size(), 10U);
}

// The argument type picks the overload: int includes the upper bound, std::int64_t excludes it.
// Changing a variable's type therefore changes the range without any error. Here 1 to 2 can only
// give 1, and a reversed range gives its first argument.
TEST(XUtilsRandom, LongFormExcludesTheUpperBound) {
  GameRandom::Seed(2);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(XUtils::GetRandomNumInt(std::int64_t{1}, std::int64_t{2}), 1);
    ASSERT_EQ(XUtils::GetRandomNumInt(std::int64_t{1}, std::int64_t{0}), 1);
    const std::int64_t value = XUtils::GetRandomNumInt(std::int64_t{0}, std::int64_t{49});
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 48);
  }
}

TEST(GameRandomSeed, SameSeedSameDraws) {
  auto draws = [] {
    std::vector<std::int64_t> values;
    for (int i = 0; i < 20; ++i) values.push_back(GameRandom::Between(0, 1000000));
    // Scaled to a whole number so that the fraction fits in the same list, which makes the
    // comparison cover both kinds of draw.
    values.push_back(static_cast<std::int64_t>(GameRandom::Fraction() * 1e9));
    return values;
  };
  GameRandom::Seed(42);
  const auto first = draws();
  GameRandom::Seed(42);
  EXPECT_EQ(draws(), first);
  GameRandom::Seed(43);
  EXPECT_NE(draws(), first);
}

// The order is up, down, left, right, with -1 where the grid ends. City 55 has 45, 65, 54 and 56
// around it, returned as 46, 66, 55 and 57. City 9 ends its row, so it has no right neighbour
// although id 10 exists.
TEST(XUtilsGrid, NeighbourNumbersAreIdPlusOne) {
  struct Case {
    int id;
    std::array<int, 4> neighbours;
  };
  const Case cases[] = {
      {0, {-1, 11, -1, 2}}, {55, {46, 66, 55, 57}}, {99, {90, -1, 99, -1}},
      {9, {-1, 20, 9, -1}}, {90, {81, -1, -1, 92}}, {10, {1, 21, -1, 12}},
  };
  for (const Case& c : cases) EXPECT_EQ(XUtils::GetCityList(c.id), c.neighbours) << c.id;
}

TEST(XUtilsGrid, CornersEdgesAndInnerCitiesHaveTwoThreeAndFourNeighbours) {
  auto neighbourCount = [](int id) {
    const auto list = XUtils::GetCityList(id);
    return std::count_if(list.begin(), list.end(), [](int n) { return n != -1; });
  };
  for (int corner : {0, 9, 90, 99}) EXPECT_EQ(neighbourCount(corner), 2) << corner;
  for (int edge : {5, 50, 59, 95}) EXPECT_EQ(neighbourCount(edge), 3) << edge;
  for (int inner : {11, 44, 88}) EXPECT_EQ(neighbourCount(inner), 4) << inner;
}

TEST(XUtilsGrid, DistanceIsRowsPlusColumns) {
  EXPECT_EQ(XUtils::GetPostion(0, 99), 18);
  EXPECT_EQ(XUtils::GetPostion(42, 42), 0);
  // City 19 is row 1, column 9 and city 20 is row 2, column 0: 1 + 9 = 10, although the ids are
  // adjacent.
  EXPECT_EQ(XUtils::GetPostion(19, 20), 10);
}

TEST(XUtilsTime, DurationsAsHoursMinutesSeconds) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  const Case cases[] = {
      {3725, "01:02:05"}, {100, "00:01:40"},  {7, "00:00:07"},   {0, "00:00:00"},     {59, "00:00:59"},
      {60, "00:01:00"},   {3600, "01:00:00"}, {-1, "00:00:-01"}, {90000, "01:00:00"}, {-60, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(XUtils::Sec_to_hms(c.seconds), c.text) << c.seconds;
}

TEST(XUtilsNames, CountryNameIsTwoPoolCharactersAndGuo) {
  GameRandom::Seed(3);
  for (int i = 0; i < 200; ++i) {
    // Split into characters because each Chinese character takes several bytes in UTF-8, so the
    // string's size would not be 3.
    const auto characters = SplitCharacters(XUtils::GetCountryName());
    ASSERT_EQ(characters.size(), 3U);
    EXPECT_EQ(characters[2], "国");
  }
}

}  // namespace
}  // namespace orvan
