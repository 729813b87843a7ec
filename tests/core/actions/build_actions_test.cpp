/*
 * Runs building and city commands against a test city and checks their quotes, outcomes and
 * effects on gold, plots and timers. A test sets the gold and plots it needs, may ask QuoteOf for
 * the question, price and hours, then sends the command through ApplyCommand and reads the city
 * again. Prices and times grow with the level, and a refusal must leave the gold as it was. Tests
 * that loop over a table call SetUp again for each row, so no row sees the gold or buildings of
 * the one before.
 */
#include "actions/build_actions.h"

#include <gmock/gmock.h>

#include <climits>

#include "actions/command.h"
#include "actions_test.h"

namespace orvan::testing {
namespace {

using actions::Outcome;
using ::testing::ElementsAre;

class BuildActions : public ActionsTest {};

TEST_F(BuildActions, FirstBuildCostsOneHundredAndShowsUnderConstruction) {
  City().golds = 1000;
  const actions::Quote quote = QuoteOf(actions::Build{City().id, 0, "金矿"});
  EXPECT_EQ(quote.question, "确认建造金矿吗？");
  EXPECT_EQ(quote.price, 100);
  // Timers count game hours, and the menu below shows an hour as one second of its clock: 72
  // becomes 00:01:12.
  EXPECT_EQ(quote.hours, 72);

  const Outcome outcome = actions::ApplyCommand(*state, actions::Build{City().id, 0, "金矿"});
  ExpectDone(outcome, "");
  EXPECT_EQ(outcome.price, 100);
  EXPECT_EQ(City().golds, 900);
  EXPECT_EQ(Plot(0).Name(), "金矿");
  EXPECT_EQ(actions::PlotLevelText(Plot(0)), "建造中");
  const actions::PlotMenu menu = actions::BuildingMenu(Plot(0));
  EXPECT_EQ(menu.title, "金矿(建造中)\n剩余时间:00:01:12");
  EXPECT_THAT(menu.options, ElementsAre("加速", "拆除"));
  EXPECT_TRUE(Toasts().empty()) << "the screen shows the outcome, the action shows nothing";
}

TEST_F(BuildActions, BuildChecksGoldPlotAndName) {
  struct Case {
    const char* label;
    std::int64_t gold;
    const char* building;
    bool occupied;
    bool done;
    const char* text;
    std::int64_t goldAfter;
  };
  // The first two rows sit on either side of the price of 100: with 100 the build goes through and
  // leaves 0, with 99 it is refused and the 99 stay. The other two have gold to spare, so their
  // refusal can only come from the plot or the name.
  const Case cases[] = {
      {"exactly the price leaves 0", 100, "工部", false, true, "", 0},
      {"one short", 99, "金矿", false, false, "铜钱不足", 99},
      {"an occupied plot", 1000, "农田", true, false, "该地块已有建筑", 1000},
      {"no such building", 1000, "城堡", false, false, "没有名为城堡的建筑", 1000},
  };
  for (const Case& c : cases) {
    // Starts from a fresh city; otherwise the building placed by an earlier row would make plot 0
    // occupied for the next one.
    SetUp();
    City().golds = c.gold;
    if (c.occupied) Finished(0, "兵营", 1);
    const Outcome outcome = actions::ApplyCommand(*state, actions::Build{City().id, 0, c.building});
    EXPECT_EQ(outcome.done, c.done) << c.label;
    EXPECT_EQ(outcome.text, c.text) << c.label;
    EXPECT_EQ(City().golds, c.goldAfter) << c.label;
  }
}

TEST_F(BuildActions, BuildingChoicesFollowTheBuildingTable) {
  std::vector<std::string> questions;
  for (const actions::BuildingChoice& choice : actions::BuildingChoices())
    questions.push_back(choice.question);
  EXPECT_THAT(questions, ElementsAre("确认建造金矿吗？", "确认建造农田吗？", "确认建造兵营吗？",
                                     "确认建造马厩吗？", "确认建造靶场吗？", "确认建造工部吗？"));
}

TEST_F(BuildActions, UpgradeQuotesTheCubeOfTheLevel) {
  struct Case {
    int level;
    std::int64_t price;
    std::int64_t hours;
    const char* question;
  };
  // For level L the price is L x L x L x 1000 and the time L x L x L x 24 hours, so level 3 gives
  // 27 x 1000 = 27000 and 27 x 24 = 648, shown as 00:10:48. The clock text carries what is left
  // after whole days of 86400: 52728000 is 610 days and 24000, which reads 06:40:00.
  const Case cases[] = {
      {1, 1000, 24, "升级金矿需\n铜钱x1000 时间:00:00:24"},
      {3, 27000, 648, "升级金矿需\n铜钱x27000 时间:00:10:48"},
      // 2^31 and more: shown whole, never wrapped.
      {130, 2197000000, 52728000, "升级金矿需\n铜钱x2197000000 时间:06:40:00"},
      // L x L x L x 24 passes the 32-bit timer at level 448: the duration is capped at its largest value.
      {448, 89915392000, INT_MAX, "升级金矿需\n铜钱x89915392000 时间:03:14:07"},
  };
  for (const Case& c : cases) {
    SetUp();
    // The reference stays on plot 0 through the upgrade, so the checks after the command read the
    // running timer from it.
    const BuildModel& mine = Finished(0, "金矿", c.level);
    const actions::Quote quote = QuoteOf(actions::Upgrade{City().id, 0});
    EXPECT_EQ(quote.question, c.question) << c.level;
    EXPECT_EQ(quote.price, c.price) << c.level;
    EXPECT_EQ(quote.hours, c.hours) << c.level;

    // Exactly the quoted price, so a correct charge ends at 0.
    City().golds = c.price;
    const Outcome outcome = actions::ApplyCommand(*state, actions::Upgrade{City().id, 0});
    ExpectDone(outcome, "升级成功");
    EXPECT_EQ(City().golds, 0) << c.level;
    EXPECT_EQ(mine.Time(), c.hours) << "the timer runs for the time the question named";
    EXPECT_TRUE(mine.IsUpdate());
    EXPECT_EQ(actions::PlotLevelText(mine), "升级中");
  }
}

TEST_F(BuildActions, UpgradeRefusesWithoutCharging) {
  City().golds = 5000;
  Finished(0, "金矿", 1);
  // Written straight to the building list, which starts the construction without going through a
  // command or its charge.
  City().buildList.Build(1, "农田");
  Finished(2, "兵营", 1);
  // This upgrade is paid for: 1000 of the 5000 go, which is why 4000 are expected after the four
  // refusals.
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Upgrade{City().id, 2}).done);
  worlds::City(*state, City()).AddPlot();
  // Taken after the plot is added, so it is one past the last valid index.
  const std::size_t noSuchPlot = City().buildList.size();

  ExpectRefused(actions::ApplyCommand(*state, actions::Upgrade{City().id, 1}), "该建筑正在建造中");
  ExpectRefused(actions::ApplyCommand(*state, actions::Upgrade{City().id, 2}), "该建筑正在升级中");
  ExpectRefused(actions::ApplyCommand(*state, actions::Upgrade{City().id, 3}), "空地无法升级");
  ExpectRefused(actions::ApplyCommand(*state, actions::Upgrade{City().id, noSuchPlot}), "该地块不属于此城");
  EXPECT_EQ(City().golds, 4000);
  // One short of the 1000 a level 1 building costs.
  City().golds = 999;
  ExpectRefused(actions::ApplyCommand(*state, actions::Upgrade{City().id, 0}), "铜钱不足");
  EXPECT_EQ(City().golds, 999);
  EXPECT_FALSE(Plot(0).IsUpdate());
}

TEST_F(BuildActions, MenuTitleAndOptionsFollowThePlotState) {
  const BuildModel& idle = Finished(0, "马厩", 4);
  EXPECT_EQ(actions::BuildingMenu(idle).title, "马厩(LV4)");
  EXPECT_THAT(actions::BuildingMenu(idle).options, ElementsAre("升级", "拆除"));
  EXPECT_EQ(actions::PlotLevelText(idle), "LV4");
  // Rewrites plot 0 in place, and idle refers to that plot, so the checks below see the upgrade.
  // The 3661 hours read 01:01:01, one of each unit.
  worlds::City(*state, City()).Plot(0, worlds::Plot("马厩").Level(4).Built().Upgrading().Hours(3600 + 61));
  EXPECT_EQ(actions::BuildingMenu(idle).title, "马厩(升级中)\n剩余时间:01:01:01");
  EXPECT_THAT(actions::BuildingMenu(idle).options, ElementsAre("加速", "拆除"));
  EXPECT_TRUE(actions::BuildingMenu(Plot(1)).options.empty());
}

TEST_F(BuildActions, RemoveEmptiesAnyStateAndRefundsNothing) {
  City().golds = 10;
  City().buildList.Build(0, "金矿");
  Finished(1, "工部", 2);
  // Plot 0 is now under construction and plot 1 being upgraded, so the loop removes a building in
  // each busy state.
  City().buildList.Update(1);
  EXPECT_EQ(QuoteOf(actions::Remove{City().id, 0}).question, "确认拆除金矿吗?");
  for (std::size_t plot : {0U, 1U}) {
    ExpectDone(actions::ApplyCommand(*state, actions::Remove{City().id, plot}), "拆除成功");
    EXPECT_TRUE(Plot(plot).IsEmptyPlot());
    EXPECT_EQ(Plot(plot).Name(), "空");
  }
  // Neither removal cost anything or gave anything back.
  EXPECT_EQ(City().golds, 10);
  ExpectRefused(actions::ApplyCommand(*state, actions::Remove{City().id, 2}), "该地块没有建筑");
}

TEST_F(BuildActions, RaisingTheCity) {
  struct Case {
    int level;
    std::int64_t gold;
    bool done;
    const char* text;
    std::int64_t goldAfter;
    std::int64_t hours;
  };
  // Raising a city costs its level x 10000 and runs level x level x level x 100 hours, so level 2
  // needs 20000 and 800. A refused command reports 0 hours.
  const Case cases[] = {
      {1, 10000, true, "", 0, 100},
      {2, 20000, true, "", 0, 800},
      {2, 19999, false, "铜钱不足", 19999, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    City().level = c.level;
    City().golds = c.gold;
    const actions::CityLevelUpOffer offer = actions::CityLevelUpOfferFor(City());
    EXPECT_FALSE(offer.speedUp);
    EXPECT_EQ(offer.label, "升级");
    // The offer does not look at the gold: the row that is one coin short gets the same question
    // and is turned down when the command is applied.
    EXPECT_EQ(offer.quote.question, "升级该城市需" + std::to_string(c.level * 10000) + "个铜钱");
    const Outcome outcome = actions::ApplyCommand(*state, actions::RaiseCity{City().id});
    EXPECT_EQ(outcome.done, c.done) << c.gold;
    EXPECT_EQ(outcome.text, c.text) << c.gold;
    EXPECT_EQ(City().golds, c.goldAfter) << c.gold;
    EXPECT_EQ(outcome.hours, c.hours) << c.gold;
  }
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(BuildActions, ARaisedCityOffersTheSpeedUpAndCannotBeRaisedTwice) {
  City().golds = 30000;
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::RaiseCity{City().id}).done);
  // The first raise runs 100 hours, shown as 1 minute 40.
  EXPECT_EQ(actions::CityLevelUpTimeText(City()), "升级中 00:01:40");
  const actions::CityLevelUpOffer offer = actions::CityLevelUpOfferFor(City());
  EXPECT_TRUE(offer.speedUp);
  EXPECT_EQ(offer.label, "加速");
  EXPECT_EQ(offer.quote.question, "当前正在升级中，是否观看广告缩短50%时间");
  ExpectRefused(actions::ApplyCommand(*state, actions::RaiseCity{City().id}), "当前正在升级中");
  // 30000 less one charge of 10000; the refused second raise took nothing. The level stays 1 while
  // the timer runs.
  EXPECT_EQ(City().golds, 20000);
  EXPECT_EQ(actions::CityLevelText(City()), "等级:LV1");
  EXPECT_TRUE(Toasts().empty());
}

}  // namespace
}  // namespace orvan::testing

namespace orvan::testing {
namespace {

// Levels below 1 come only from an edited save; their prices would be negative, and charging a
// negative price would hand gold out.
TEST_F(BuildActions, LevelsBelowOneAreNeverPaidFor) {
  City().golds = 100;
  // By the cube rule level -2 would price the upgrade at -8 x 1000 = -8000, so the level has to be
  // refused before any gold moves.
  Finished(0, "金矿", -2);
  ExpectRefused(actions::ApplyCommand(*state, actions::Upgrade{City().id, 0}), "等级有误");
  City().level = -1;
  ExpectRefused(actions::ApplyCommand(*state, actions::RaiseCity{City().id}), "等级有误");
  EXPECT_EQ(City().golds, 100);
}

}  // namespace
}  // namespace orvan::testing
