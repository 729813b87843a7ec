/*
 * Checks the commands that pay out a reward: halving a running timer, granting a gold bag and
 * recruiting a general. The tests set up timers on a city, its plots, its training queue and its
 * production queue, apply the command and read the same timer again. Training and production
 * orders are addressed by serial, so a serial kept after its order is gone must be refused.
 * Refusals are checked together with the timers and gold they must leave alone.
 */
#include "actions/reward_actions.h"

#include <functional>

#include "actions/command.h"
#include "actions_test.h"

namespace orvan::testing {
namespace {

class RewardActions : public ActionsTest {};

// One table drives all four kinds of timer, so they must round alike. The halves cut toward zero,
// as integer division does: 7 gives 3, 1 gives 0, and -1 gives 0. Rounding down instead would
// leave -1 at -1.
TEST_F(RewardActions, HalvingDropsTheRemainder) {
  struct Case {
    std::int64_t before;
    std::int64_t after;
  };
  City().isUp = true;
  City().buildList.Build(0, "金矿");
  const std::uint64_t training = City().QueueSoldiers(SoldierModel("一级步兵", 1));
  worlds::City(*state, City()).QueueGoods(worlds::Goods("一级砖"));
  // The serial is read right after queueing, before a later order could become the last one.
  const std::uint64_t production = City().propBuildList.LastSerial();
  for (const Case c : {Case{7, 3}, Case{1, 0}, Case{0, 0}, Case{-1, 0}, Case{100, 50}}) {
    City().time = c.before;
    // For the city level-up the outcome also carries the hours left, which must match the time
    // stored in the city.
    EXPECT_EQ(actions::ApplyCommand(*state, actions::HalveCityLevelUp{City().id}).hours, c.after) << c.before;
    EXPECT_EQ(City().time, c.after) << c.before;

    worlds::City(*state, City()).Plot(0, worlds::Plot("金矿").Hours(static_cast<int>(c.before)));
    EXPECT_TRUE(actions::ApplyCommand(*state, actions::HalvePlotTime{City().id, 0}).done);
    EXPECT_EQ(Plot(0).Time(), c.after) << c.before;

    City().FindTrainingOrder(training)->time = c.before;
    EXPECT_TRUE(actions::ApplyCommand(*state, actions::HalveTrainingTime{training}).done);
    EXPECT_EQ(City().FindTrainingOrder(training)->time, c.after) << c.before;

    City().propBuildList.Find(production)->time = c.before;
    EXPECT_TRUE(actions::ApplyCommand(*state, actions::HalveProductionTime{production}).done);
    EXPECT_EQ(City().propBuildList.Find(production)->time, c.after) << c.before;
  }
}

// A reward acts on a running timer of the player's country alone; anything else is refused, with
// nothing changed, and the refusal says why.
TEST_F(RewardActions, ARewardForNothingOrForAnotherCountryIsRefused) {
  state->cityList.emplace_back(1, "敌城", 123456);
  // The reference is taken after the append, so growth of the list cannot leave it pointing at an
  // old element.
  CityModel& computers = state->cityList.back();
  computers.isUp = true;
  computers.time = 40;
  worlds::City(*state, computers).AddPlot();
  computers.buildList.Build(0, "金矿");
  const std::uint64_t theirs = computers.QueueSoldiers(SoldierModel("一级步兵", 1));
  worlds::City(*state, computers).QueueGoods(worlds::Goods("一级砖").Hours(40));
  const std::uint64_t theirGoods = computers.propBuildList.LastSerial();
  // An order that left its queue: its serial names no order any more.
  const std::uint64_t finished = City().QueueSoldiers(SoldierModel("一级步兵", 1));
  City().DropTrainingOrder(finished);
  // An order that was queued and has left its queue, as the workshop delivers it.
  worlds::City(*state, City()).QueueGoods(worlds::Goods("一级砖").Hours(40));
  // A copy, because Cancel takes the order out of the list and a reference to it would no longer
  // be valid.
  const PropModel delivered = City().propBuildList.back();
  const std::uint64_t deliveredSerial = City().propBuildList.LastSerial();
  City().propBuildList.Cancel(deliveredSerial);
  const BuildModel& ready = Finished(1, "金矿", 2);
  // The timers get the same 40 hours, so one halved by mistake would show as 20 in the final
  // check.
  computers.FindTrainingOrder(theirs)->time = 40;
  worlds::City(*state, computers).Plot(0, worlds::Plot("金矿").Hours(40));
  worlds::City(*state, City()).Plot(1, worlds::Plot("金矿").Level(2).Built().Hours(40));
  // The player's city has hours left here but no level-up was started, so the refusal below cannot
  // come from a time of 0.
  City().time = 40;

  struct Case {
    const char* name;
    // Held as a function so that the command runs inside the loop, under its case's trace, and not
    // while the table is being built.
    std::function<actions::Outcome()> reward;
    std::string refusal;
  };
  const Case cases[] = {
      {"another country's level-up",
       [&] { return actions::ApplyCommand(*state, actions::HalveCityLevelUp{computers.id}); },
       "这不是本国的城池"},
      {"a level-up that does not run",
       [&] { return actions::ApplyCommand(*state, actions::HalveCityLevelUp{City().id}); },
       actions::kNoCityLevelUp},
      {"another country's plot",
       [&] {
         return actions::ApplyCommand(*state, actions::HalvePlotTime{computers.id, 0});
       },
       "这不是本国的城池"},
      {"an empty plot",
       [&] {
         return actions::ApplyCommand(*state, actions::HalvePlotTime{City().id, 0});
       },
       actions::kNoBuilding},
      {"a finished, idle building",
       [&] {
         return actions::ApplyCommand(*state, actions::HalvePlotTime{City().id, 1});
       },
       actions::kNoBuildingWork},
      {"another country's training",
       [&] { return actions::ApplyCommand(*state, actions::HalveTrainingTime{theirs}); }, "这不是本国的城池"},
      {"a training order that left its queue",
       [&] { return actions::ApplyCommand(*state, actions::HalveTrainingTime{finished}); },
       actions::kOrderGone},
      {"another country's production",
       [&] { return actions::ApplyCommand(*state, actions::HalveProductionTime{theirGoods}); },
       "这不是本国的城池"},
      {"an order the workshop delivered",
       [&] { return actions::ApplyCommand(*state, actions::HalveProductionTime{deliveredSerial}); },
       actions::kOrderGone},
      {"a gold bag for another country",
       [&] { return actions::ApplyCommand(*state, actions::GrantGoldBag{computers.id}); },
       "这不是本国的城池"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.reward(), c.refusal);
  }
  EXPECT_EQ(computers.golds, 0);
  for (const std::int64_t time : {computers.time, City().time, computers.FindTrainingOrder(theirs)->time,
                                  computers.propBuildList.Find(theirGoods)->time, delivered.time,
                                  std::int64_t{computers.buildList[0].Time()}, std::int64_t{ready.Time()}})
    EXPECT_EQ(time, 40);

  // This command names no city: the selected city receives the general. Selecting the other
  // country's city is therefore what makes it a refusal.
  state->selectId = 1;
  ExpectRefused(actions::ApplyCommand(*state, actions::RecruitRewardGeneral{}), "这不是本国的城池");
  EXPECT_TRUE(computers.generalList.empty());
}

TEST_F(RewardActions, GoldBagAddsTwoToFiveThousand) {
  bool sawLow = false;
  bool sawHigh = false;
  // The amount is random, so the test draws often. If the draw is even, about one in six falls
  // below 2500 and one in six above 4500, and 300 draws missing either end is practically
  // impossible.
  for (int i = 0; i < 300; ++i) {
    City().golds = 10;
    ASSERT_TRUE(actions::ApplyCommand(*state, actions::GrantGoldBag{City().id}).done);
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
  const actions::Outcome bag = actions::ApplyCommand(*state, actions::GrantGoldBag{City().id});
  // The expected text is built from the gold actually gained, as the amount differs from run to
  // run.
  ExpectDone(bag, "获得" + std::to_string(City().golds - 100) + "铜钱");

  City().isUp = true;
  City().time = 72;
  // The time text shows a game hour as a second: 72 hours read 00:01:12, and half of them, 36,
  // read 00:00:36.
  ExpectDone(actions::ApplyCommand(*state, actions::HalveCityLevelUp{City().id}),
             "剩余时间减半:00:01:12→00:00:36");
  const std::uint64_t training = City().QueueSoldiers(worlds::Stack("一级步兵", 1, 0, 7));
  ExpectDone(actions::ApplyCommand(*state, actions::HalveTrainingTime{training}),
             "剩余时间减半:00:00:07→00:00:03");

  const actions::Outcome general = actions::ApplyCommand(*state, actions::RecruitRewardGeneral{});
  // Must stop the test on failure, since the next line reads the first general.
  ASSERT_EQ(City().generalList.size(), 1U);
  ExpectDone(general, "成功招募到" + City().generalList[0].name);
}

}  // namespace
}  // namespace orvan::testing
