/*
 * Checks the making of generals and names, the character tables behind the names, and what a
 * level-up does to a general. The tests that draw at random seed GameRandom first, so each run
 * repeats the same draws, and they check limits and membership over many draws instead of exact
 * results. The table and level-up tests compare fixed values.
 */
#include "model/general_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/game_random.h"
#include "model/general_model.h"
#include "model/text_utils.h"

namespace orvan {
namespace {

// The star expected for a createPerson type, and the range from which its total of maxHp, command
// and buff comes.
struct GradeCase {
  int type;
  int star;
  int minTotal;
  int maxTotal;
};

class CreatePersonGrades : public ::testing::TestWithParam<GradeCase> {};

TEST_P(CreatePersonGrades, StarAndTotalFollowTheGrade) {
  const GradeCase grade = GetParam();
  // Adding 100 keeps the seed positive for type -1 and gives each grade its own sequence.
  GameRandom::Seed(static_cast<std::uint64_t>(grade.type + 100));
  for (int i = 0; i < 300; ++i) {
    const GeneralModel general = GeneralUtils::createPerson(grade.type);
    ASSERT_EQ(general.star, grade.star);
    ASSERT_EQ(general.level, 1);
    ASSERT_GE(general.age, 16);
    ASSERT_LE(general.age, 60);
    ASSERT_EQ(general.hp, general.maxHp);
    const double total = general.maxHp + general.command + general.buff;
    // The limits are rounded down to multiples of three by integer division, so the range 100 to
    // 149 accepts totals from 99 to 147.
    ASSERT_GE(total, 3 * (grade.minTotal / 3));
    ASSERT_LE(total, 3 * (grade.maxTotal / 3));
    ASSERT_GE(general.maxHp, 1);
    ASSERT_GE(general.command, 1);
    ASSERT_GE(general.buff, 1);
  }
}

// Types 7 and -1 lie outside 0 to 4 and share one expectation: five stars like type 4, but with a
// lower limit of 320 instead of 300.
INSTANTIATE_TEST_SUITE_P(AllGrades, CreatePersonGrades,
                         ::testing::Values(GradeCase{0, 1, 100, 149}, GradeCase{1, 2, 159, 199},
                                           GradeCase{2, 3, 200, 249}, GradeCase{3, 4, 250, 299},
                                           GradeCase{4, 5, 300, 360}, GradeCase{7, 5, 320, 360},
                                           GradeCase{-1, 5, 320, 360}));

TEST(GeneralUtilsTables, ListSizes) {
  const GeneralUtils& utils = GeneralUtils::GetInstance();
  EXPECT_EQ(utils.Xing().size(), 501U);
  EXPECT_EQ(utils.ManCharacters().size(), 151U);
  EXPECT_EQ(utils.WoManCharacters().size(), 151U);
  EXPECT_EQ(utils.Xing().front(), "赵");
  // Entries 441 and 442 pin the place where a one-character surname is followed by a two-character
  // one, so an entry added or lost before it shows up here.
  EXPECT_EQ(utils.Xing()[441], "赏");
  EXPECT_EQ(utils.Xing()[442], "万俟");
  EXPECT_EQ(utils.Xing().back(), "南宫");
}

TEST(GeneralUtilsNames, EveryNameStartsWithASurnameAndRareOnesOccur) {
  GameRandom::Seed(11);
  const GeneralUtils& utils = GeneralUtils::GetInstance();
  const std::set<std::string> surnames(utils.Xing().begin(), utils.Xing().end());
  bool sawDoubleSurname = false;
  bool sawLastSurname = false;
  std::set<std::string> sexes;
  // Enough draws to reach a single entry among 501: an even draw would give each surname about 40
  // times. Even turns make a man's name and odd turns a woman's.
  for (int i = 0; i < 20000; ++i) {
    const std::string name = i % 2 == 0 ? utils.getManName() : utils.getWoManName();
    const auto characters = SplitCharacters(name);
    ASSERT_GE(characters.size(), 2U);
    ASSERT_LE(characters.size(), 4U);
    const bool single = surnames.count(characters[0]) > 0;
    // At least three characters are required, so that something is left for the given name after a
    // two-character surname.
    const bool twoCharacter = characters.size() >= 3 && surnames.count(characters[0] + characters[1]) > 0;
    ASSERT_TRUE(single || twoCharacter) << name;
    // Counts only names whose first character is not a surname by itself, since the others could
    // also be read as a one-character surname with a longer given name.
    sawDoubleSurname = sawDoubleSurname || (twoCharacter && !single);
    // 南宫 is the last entry of the table, so a draw whose upper end stopped one short would never
    // produce it.
    sawLastSurname = sawLastSurname || name.rfind("南宫", 0) == 0;
    sexes.insert(utils.getSex());
  }
  EXPECT_TRUE(sawDoubleSurname);
  EXPECT_TRUE(sawLastSurname);
  EXPECT_EQ(sexes, (std::set<std::string>{"男", "女"}));
}

TEST(GeneralUtilsNames, CityNameIsTwoGivenNameCharacters) {
  GameRandom::Seed(12);
  const GeneralUtils& utils = GeneralUtils::GetInstance();
  // The two lists are joined because a city name may take its characters from either.
  std::set<std::string> pool(utils.ManCharacters().begin(), utils.ManCharacters().end());
  pool.insert(utils.WoManCharacters().begin(), utils.WoManCharacters().end());
  for (int i = 0; i < 500; ++i) {
    const auto characters = SplitCharacters(GeneralUtils::GetName());
    ASSERT_EQ(characters.size(), 2U);
    EXPECT_TRUE(pool.count(characters[0]) && pool.count(characters[1]));
  }
}

TEST(GeneralModelUp, RaisesAStarFiveGeneral) {
  GeneralModel general;
  general.level = 1;
  general.star = 5;
  general.maxHp = general.hp = general.command = 100;
  general.buff = 100;
  general.Up();
  EXPECT_EQ(general.level, 2);
  EXPECT_EQ(general.maxHp, 105);
  EXPECT_EQ(general.hp, 105);
  EXPECT_EQ(general.command, 105);
  // At five stars maxHp and command rise by 5, while buff rises by only 0.5, so it must keep its
  // fraction.
  EXPECT_DOUBLE_EQ(general.buff, 100.5);
}

// Level 30 is the cap: Up must leave the values alone as well as the level, or repeated calls
// would go on strengthening the general.
TEST(GeneralModelUp, TopLevelStaysAsItIs) {
  GeneralModel general;
  general.level = 30;
  general.star = 3;
  general.maxHp = general.hp = 80;
  general.Up();
  EXPECT_EQ(general.level, 30);
  EXPECT_EQ(general.maxHp, 80);
}

}  // namespace
}  // namespace orvan
