/*
 * Checks two kinds of reward: halving the remaining time of a city upgrade, plot, training order
 * or production order, and granting a random bag of gold. Each halving changes the record in
 * place.
 */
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
  // Division cuts toward zero, so 7 gives 3 and -1 gives 0; a right shift would turn -1 into -1
  // instead.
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
  // The bounds alone would pass for a constant amount, so the draws must also reach below 2500 and
  // above 4500 at least once in 300 tries.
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

}  // namespace
}  // namespace orvan::testing
