#include "actions/reward_actions.h"

#include "actions_test.h"

namespace orvan::testing {
namespace {

class RewardActions : public ActionsTest {};

TEST_F(RewardActions, HalvingDropsTheRemainder) {
  struct Case {
    std::int64_t before;
    std::int64_t after;
  };
  for (const Case c : {Case{7, 3}, Case{1, 0}, Case{0, 0}, Case{-1, 0}, Case{100, 50}}) {
    City().time = c.before;
    EXPECT_EQ(actions::HalveCityLevelUp(*state, City()).hours, c.after) << c.before;
    EXPECT_EQ(City().time, c.after) << c.before;

    Plot(0).time = static_cast<int>(c.before);
    actions::HalvePlotTime(*state, Plot(0));
    EXPECT_EQ(Plot(0).time, c.after) << c.before;

    SoldierModel training("一级步兵", 1);
    training.time = c.before;
    actions::HalveTrainingTime(*state, training);
    EXPECT_EQ(training.time, c.after) << c.before;

    PropModel production("一级砖");
    production.time = c.before;
    actions::HalveProductionTime(*state, production);
    EXPECT_EQ(production.time, c.after) << c.before;
  }
}

TEST_F(RewardActions, GoldBagAddsTwoToFiveThousand) {
  bool sawLow = false;
  bool sawHigh = false;
  for (int i = 0; i < 300; ++i) {
    City().golds = 10;
    ASSERT_TRUE(actions::GrantGoldBag(*state, City()).done);
    const std::int64_t gained = City().golds - 10;
    EXPECT_GE(gained, 2000);
    EXPECT_LE(gained, 5000);
    sawLow = sawLow || gained < 2500;
    sawHigh = sawHigh || gained > 4500;
  }
  EXPECT_TRUE(sawLow && sawHigh) << "the whole range is drawn";
}

TEST_F(RewardActions, EachRewardSaysWhatItGave) {
  City().golds = 100;
  const actions::Outcome bag = actions::GrantGoldBag(*state, City());
  ExpectDone(bag, "获得" + std::to_string(City().golds - 100) + "铜钱");

  City().time = 72;
  ExpectDone(actions::HalveCityLevelUp(*state, City()), "剩余时间减半:00:01:12→00:00:36");
  SoldierModel training("一级步兵", 1);
  training.time = 7;
  ExpectDone(actions::HalveTrainingTime(*state, training), "剩余时间减半:00:00:07→00:00:03");

  const actions::Outcome general = actions::RecruitRewardGeneral(*state);
  ASSERT_EQ(City().generalList.size(), 1U);
  ExpectDone(general, "成功招募到" + City().generalList[0]->name);
}

}  // namespace
}  // namespace orvan::testing
