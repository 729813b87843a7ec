/*
 * Checks how a city gains generals, by paying for a grade or through the reward command, and how
 * the recruit menu and the general rows read. Recruiting goes through ApplyCommand, so the tests
 * see the outcome together with its effect on gold and the general list. Refusals are tested at
 * their limits: one coin short, and a city that already holds thirty generals.
 */
#include "actions/general_actions.h"

#include <gmock/gmock.h>

#include "actions/command.h"
#include "actions/reward_actions.h"
#include "actions_test.h"

namespace orvan::testing {
namespace {

using actions::RecruitGrade;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class GeneralActions : public ActionsTest {
 protected:
  void AddGenerals(int count) {
    for (int i = 0; i < count; ++i) City().generalList.push_back(GeneralModel());
  }
};

TEST_F(GeneralActions, PricedGrades) {
  struct Case {
    RecruitGrade grade;
    const char* question;
    std::int64_t price;
    int star;
  };
  const Case cases[] = {
      {RecruitGrade::kOrdinary, "确定花费100铜钱来普通招募吗?", 100, 2},
      {RecruitGrade::kMiddle, "确定花费500铜钱来中级招募吗?", 500, 3},
      {RecruitGrade::kHigh, "确定花费1000铜钱来高级招募吗?", 1000, 4},
  };
  for (const Case& c : cases) {
    // A new state for each grade keeps the general list empty, which the size check of one below
    // relies on.
    SetUp();
    EXPECT_EQ(QuoteOf(actions::Recruit{City().id, c.grade}).question, c.question);
    // Exactly the price is enough and leaves nothing over.
    City().golds = c.price;
    const actions::Outcome outcome = actions::ApplyCommand(*state, actions::Recruit{City().id, c.grade});
    ExpectDone(outcome, "");
    EXPECT_EQ(outcome.price, c.price);
    EXPECT_EQ(City().golds, 0);
    ASSERT_EQ(City().generalList.size(), 1U);
    EXPECT_EQ(City().generalList[0].star, c.star) << "createPerson takes the grade as the table gives it";
    EXPECT_EQ(City().generalList[0].level, 1);

    // One coin short, such as 99 for the ordinary grade, is refused, and neither the gold nor the
    // list changes.
    City().golds = c.price - 1;
    ExpectRefused(actions::ApplyCommand(*state, actions::Recruit{City().id, c.grade}), "铜钱不足");
    EXPECT_EQ(City().generalList.size(), 1U);
    EXPECT_EQ(City().golds, c.price - 1);
  }
}

// Thirty is the limit: the check passes at 29, and the recruit it allows fills the last place.
TEST_F(GeneralActions, TwentyNineGeneralsTakeOneMore) {
  AddGenerals(29);
  City().golds = 1000;
  EXPECT_TRUE(actions::CheckGeneralRoom(City()).done);
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Recruit{City().id, RecruitGrade::kOrdinary}).done);
  ExpectRefused(actions::CheckGeneralRoom(City()), "当前城池武将已满");
  // The city has 1000 - 100 = 900 coins left, too few for this grade's 1000 as well. The answer
  // still names the full city, so room is checked before money.
  ExpectRefused(actions::ApplyCommand(*state, actions::Recruit{City().id, RecruitGrade::kHigh}),
                "当前城池武将已满");
  EXPECT_EQ(City().golds, 900);
  EXPECT_EQ(City().generalList.size(), 30U);
}

TEST_F(GeneralActions, TheSpecialGradeComesOnlyFromItsAdvertisement) {
  // Plenty of gold, so the refusal cannot be about the price; the reward command below then leaves
  // the sum untouched.
  City().golds = 100000;
  ExpectRefused(actions::ApplyCommand(*state, actions::Recruit{City().id, RecruitGrade::kSpecial}),
                "特级招募需观看广告");
  const actions::Outcome outcome = actions::ApplyCommand(*state, actions::RecruitRewardGeneral{});
  ASSERT_TRUE(outcome.done);
  ASSERT_EQ(City().generalList.size(), 1U);
  EXPECT_EQ(outcome.text, "成功招募到" + City().generalList[0].name);
  EXPECT_EQ(City().generalList[0].star, 5);
  EXPECT_EQ(City().golds, 100000);

  state->selectId = 7;  // no such city
  EXPECT_FALSE(actions::ApplyCommand(*state, actions::RecruitRewardGeneral{}).done);
}

TEST_F(GeneralActions, MenuAndRows) {
  std::vector<std::string> options;
  for (const actions::RecruitOption& option : actions::RecruitOptions()) options.push_back(option.text);
  EXPECT_THAT(options, ElementsAre("普通招募", "中级招募", "高级招募", "特级招募"));

  // The bonus is held in hundredths of a percent, so 1250 reads as 12.5%, and a whole value such
  // as 300 reads as 3% with no decimals.
  City().generalList.push_back(
      worlds::General("赵云").Level(3).Age(28).Hp(80, 120).Command(66).Buff(1250).Star(6));
  const actions::GeneralRow row = actions::GeneralRows(City())[0];
  EXPECT_EQ(row.level, "LV3");
  EXPECT_EQ(row.hp, "80/120");
  EXPECT_EQ(row.buff, "12.5%");
  EXPECT_EQ(row.star, 6);
  EXPECT_EQ(actions::BuffText(300), "3%");
}

}  // namespace
}  // namespace orvan::testing
