/*
 * Checks scouting from the paid command to the texts shown and the save. A scouting charges the
 * paying city 100 gold and stores a copy of the target, which the report view and the odds plan
 * then read in place of the live city. The fixture gives the player cities 11 and 12 and a rival
 * city 13 with known soldiers and generals, so the expected texts can be worked out by hand. The
 * save tests write the reports to a document, read them back, and damage them one field at a time.
 */
#include "actions/scout_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/command.h"
#include "map_world.h"
#include "model/game_random.h"
#include "save/save_codec.h"

namespace orvan::testing {
namespace {

using Json = nlohmann::ordered_json;

// A city has one report at most: the reports change only by a scouting's Keep, so no code can add
// one beside its city's older report or move a kept one to another city. A plain list allows both.
template <class Reports>
concept TakesAReportBeside = requires(Reports& reports, ScoutReport report) {
  reports.push_back(report);
};
template <class Reports>
concept MovesAReport = requires(Reports& reports) {
  reports[0].cityId = 1;
};
static_assert(!TakesAReportBeside<ScoutReports> && !MovesAReport<ScoutReports>);
// Shows that both concepts can hold at all. Without it, a misspelt expression would make the
// assertion above pass for any type.
static_assert(TakesAReportBeside<std::vector<ScoutReport>> && MovesAReport<std::vector<ScoutReport>>);

class ScoutActions : public MapWorld {
 protected:
  // City 11 pays and is selected, and city 13 is the target. The target has a stack of 0 soldiers,
  // to show that a report keeps empty stacks, and four generals of whom two share a bonus of 150,
  // to test both the cut to three and the order of equals.
  void SetUp() override {
    MapWorld::SetUp();
    Own(11, kPlayerCountryId).golds = 1000;
    Own(12, kPlayerCountryId);
    state->selectId = 11;
    CityModel& target = Own(13, kWei);
    target.Rename("邺城");
    target.level = 4;
    target.soldierMap.Set("一级步兵", Stack("一级步兵", 1, 120));
    target.soldierMap.Set("三级骑兵", Stack("三级骑兵", 3, 0));
    target.generalList = {General("甲", 30), General("乙", 150), General("丙", 80.1 - 0.1),
                          General("丁", 150)};
  }
};

TEST_F(ScoutActions, ChargesTheCityOrRefusesWithNothingTakenOrWritten) {
  struct Case {
    const char* what;
    int city;
    std::int64_t gold;
    int target;
    bool done;
    std::string text;
    std::int64_t goldAfter;
  };
  // The price is 100, so 100 gold leaves 0 while 99 is refused and stays 99. An ownerless city can
  // be scouted, but one of the player's own cannot.
  const std::vector<Case> cases = {
      {"enough gold", 11, 100, 13, true, "", 0},
      {"one short", 11, 99, 13, false, "铜钱不足", 99},
      {"an ownerless city", 11, 500, 50, true, "", 400},
      {"the player's own city", 11, 500, 12, false, "不能侦察本国城池", 500},
      {"a city that pays is not the player's", 13, 500, 50, false, "这不是本国的城池", 500},
      {"no such target", 11, 500, 100, false, "没有这座城池", 500},
      {"no such city", -1, 500, 13, false, "没有这座城池", 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the report of the previous case, so that the count at the end is 1 or 0 by this case
    // alone.
    state->scoutReports.clear();
    // The case with city -1 has no payer to look up, so city 11 stands in, giving the gold check a
    // city to read.
    CityModel& payer = state->City(c.city < 0 ? 11 : c.city);
    payer.golds = c.gold;
    const actions::Outcome outcome = actions::ApplyCommand(*state, actions::Scout{c.city, c.target});
    EXPECT_EQ(outcome.done, c.done);
    EXPECT_EQ(outcome.text, c.text);
    EXPECT_EQ(payer.golds, c.goldAfter);
    EXPECT_EQ(outcome.price, c.done ? 100 : 0);
    EXPECT_EQ(state->scoutReports.size(), c.done ? 1U : 0U);
  }
}

TEST_F(ScoutActions, TheReportIsTheCityOfThatHourFieldByFieldAndStaysSo) {
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 13}).done);
  const CityModel& city = state->City(13);
  // The pointer is used until the next scouting, which replaces the report. After that the test
  // looks the report up again and does not touch this pointer.
  const ScoutReport* report = actions::FindScoutReport(*state, 13);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->cityId, 13);
  EXPECT_EQ(report->date, state->timeDate);
  EXPECT_EQ(report->name, city.Name());
  EXPECT_EQ(report->ascription, city.Ascription());
  EXPECT_EQ(report->color2, city.color2);
  EXPECT_EQ(report->level, city.level);
  ASSERT_EQ(report->soldierMap.size(), city.soldierMap.size());
  for (const auto& [name, stack] : city.soldierMap) {
    const SoldierModel* seen = report->soldierMap.Find(name);
    ASSERT_NE(seen, nullptr);
    EXPECT_NE(seen, &stack);  // a copy
    EXPECT_EQ(seen->Name(), stack.Name());
    EXPECT_EQ(seen->level, stack.level);
    EXPECT_EQ(seen->Type(), stack.Type());
    EXPECT_EQ(seen->count, stack.count);
  }
  ASSERT_EQ(report->generalList.size(), city.generalList.size());
  for (std::size_t i = 0; i < city.generalList.size(); ++i) {
    EXPECT_EQ(report->generalList[i].name, city.generalList[i].name);
    EXPECT_EQ(report->generalList[i].buff, city.generalList[i].buff);
  }
  // The city changes on; the report keeps what the scout saw, until the next scouting.
  state->City(13).soldierMap.Find("一级步兵")->count = 5;
  // Time moves on as well as the soldiers, so the second report is made in a later hour than the
  // first.
  state->timeDate.AddHours(75);
  EXPECT_EQ(report->soldierMap.Find("一级步兵")->count, 120);
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 13}).done);
  // Scouting the same city again replaces its report, so the size stays 1 and the count read below
  // is the new 5, not 120.
  ASSERT_EQ(state->scoutReports.size(), 1U);
  EXPECT_EQ(actions::FindScoutReport(*state, 13)->soldierMap.Find("一级步兵")->count, 5);
}

TEST_F(ScoutActions, TheViewNamesOwnerLevelStacksAndTheLargestGenerals) {
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 13}).done);
  // 75 hours are three days and three hours. The age counts whole days, so the view says 3 days.
  state->timeDate.AddHours(75);
  const auto view = actions::ViewScoutReport(*state, 13);
  ASSERT_TRUE(view.has_value());
  EXPECT_EQ(view->cityName, "邺城");
  EXPECT_EQ(view->ownerName, "魏国");
  EXPECT_FALSE(view->ownerless);
  EXPECT_EQ(view->level, "LV4");
  EXPECT_EQ(view->dateLine, "0700/03/04 (3天前)");
  EXPECT_EQ(view->soldierTotal, "兵力:120");
  ASSERT_EQ(view->stacks.size(), 2U);
  EXPECT_EQ(view->stacks[0].name, "一级步兵");
  EXPECT_EQ(view->stacks[0].count, "120");
  EXPECT_EQ(view->stacks[0].strength, "攻22 防25 血20");
  EXPECT_EQ(view->stacks[1].count, "0");
  EXPECT_EQ(view->generalCount, "武将:4人");
  // Bonuses are stored in hundredths of a percent: 30 + 150 + 80 + 150 = 410, shown as 4.1%.
  EXPECT_EQ(view->generalBonus, "加成合计:4.1%");
  ASSERT_EQ(view->topGenerals.size(), 3U);
  EXPECT_EQ(view->topGenerals[0].name, "乙");  // equal bonuses keep the city's order
  EXPECT_EQ(view->topGenerals[1].name, "丁");
  EXPECT_EQ(view->topGenerals[2].name, "丙");
  EXPECT_EQ(view->topGenerals[0].buff, "1.5%");
  EXPECT_EQ(view->topGenerals[2].buff, "0.8%") << "to three places, without the float's noise";
  // The sum grows from 410 to 489.3, which reads 4.893% and so needs all three decimal places. The
  // city must be scouted again first, because the view reads the report and not the live city.
  state->City(13).generalList.push_back(General("戊", 79.3));
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 13}).done);
  EXPECT_EQ(actions::ViewScoutReport(*state, 13)->generalBonus, "加成合计:4.893%");
  // City 14 was not scouted, so there is no view at all instead of an empty one.
  EXPECT_FALSE(actions::ViewScoutReport(*state, 14).has_value());
}

TEST_F(ScoutActions, ANewGameStartsWithoutTheOldGamesReports) {
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 13}).done);
  state->StartNewGame("新国");
  EXPECT_TRUE(state->scoutReports.empty());
}

TEST(ScoutAge, ReadsInHoursWithinTheDayThenInDays) {
  EXPECT_EQ(actions::ScoutAgeText(0), "刚刚");
  EXPECT_EQ(actions::ScoutAgeText(5), "5小时前");
  EXPECT_EQ(actions::ScoutAgeText(23), "23小时前");
  EXPECT_EQ(actions::ScoutAgeText(24), "1天前");
  // 967 hours are 40 days and 7 hours; the rest of the day is dropped.
  EXPECT_EQ(actions::ScoutAgeText(24 * 40 + 7), "40天前");
}

TEST_F(ScoutActions, TheOddsLineNeedsAReport) {
  SoldierMap army;
  army.Set("五级骑兵", Stack("五级骑兵", 5, 2000));
  // Planning works without a report but marks the plan as unscouted. Both the pending line and the
  // final line then give the same text, with no estimate in it.
  const actions::OddsPlan unscouted = actions::PlanOdds(*state, 13, army, {});
  EXPECT_FALSE(unscouted.scouted);
  EXPECT_EQ(actions::EstimateOddsLine(unscouted), "未侦察，胜负难料");
  EXPECT_EQ(actions::PendingOddsLine(unscouted), "未侦察，胜负难料");
  EXPECT_TRUE(actions::PendingOddsLine(actions::PlanOdds(*state, 12, army, {})).empty())
      << "a march to a city of the player's fights no battle";
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 13}).done);
  state->timeDate.AddHours(72);
  // The plan turns hundredths into percent: the one general with 40 gives the attacker 0.4, and
  // the 410 in the report gives the defender 4.1.
  const actions::OddsPlan plan = actions::PlanOdds(*state, 13, army, {General("甲", 40)});
  ASSERT_TRUE(plan.scouted);
  EXPECT_EQ(plan.attacker.stacks.size(), 1U);
  EXPECT_DOUBLE_EQ(plan.attacker.bonus, 0.4);
  EXPECT_DOUBLE_EQ(plan.defender.bonus, 4.1);
  EXPECT_EQ(plan.defender.Soldiers(), 120);
  EXPECT_EQ(actions::PendingOddsLine(plan), "据侦察(3天前):正在估算胜算…");
  // 2,000 level-5 cavalry sweep 120 level-1 infantry aside, losing a few.
  war::Odds odds;
  // The odds are filled in by hand, so this checks the wording and rounding alone: 0.624 becomes
  // 62% and 139.6 becomes 140 soldiers.
  odds.winChance = 0.624;
  odds.expectedLosses = 139.6;
  EXPECT_EQ(actions::OddsLine(plan, odds), "据侦察(3天前):胜算约62%，预计损失约140兵");
}

TEST_F(ScoutActions, ScoutingAndTheOddsDrawNothingFromTheGamesRandomSource) {
  GameRandom::Seed(5);
  const std::int64_t expected = GameRandom::Between(0, 1000000);
  // The same seed starts the same sequence again. If the scouting or the estimate drew a number in
  // between, the last draw would be a later one of that sequence and would not be expected to
  // match.
  GameRandom::Seed(5);
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 13}).done);
  SoldierMap army;
  army.Set("一级步兵", Stack("一级步兵", 1, 130));
  actions::EstimateOddsLine(actions::PlanOdds(*state, 13, army, {}));
  EXPECT_EQ(GameRandom::Between(0, 1000000), expected);
}

TEST_F(ScoutActions, ReportsGoIntoTheSaveAndBackAndOldSavesLoadWithout) {
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 13}).done);
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 50}).done);
  const Json document = SaveCodec::ToDocument(*state);
  ASSERT_TRUE(document["key"].contains("scoutReports"));
  EXPECT_EQ(document["key"]["scoutReports"].size(), 2U);
  const auto loaded = SaveCodec::FromDocument(document);
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  // Comparing whole documents catches a report field that is lost or changed on the way through
  // the save.
  EXPECT_EQ(SaveCodec::ToDocument(*loaded.value()), document);
  Json old = document;
  // Stands for a save made without the reports key. It must load with an empty list, and an empty
  // list must be written without the key, or the comparison at the end would fail.
  old["key"].erase("scoutReports");
  const auto oldLoaded = SaveCodec::FromDocument(old);
  ASSERT_TRUE(oldLoaded.ok()) << oldLoaded.error();
  EXPECT_TRUE(oldLoaded.value()->scoutReports.empty());
  EXPECT_EQ(SaveCodec::ToDocument(*oldLoaded.value()), old);  // and is written back as it was
}

TEST_F(ScoutActions, ASaveWithBrokenReportsIsRefused) {
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 13}).done);
  // Two reports are needed for the duplicate case, which moves the second report from city 50 to
  // city 13, where the first one is.
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 50}).done);
  struct Case {
    const char* what;
    std::function<void(Json&)> breakIt;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a city off the map", [](Json& r) { r[0]["cityId"] = 100; },
       "scoutReports[0].cityId: expected a city id from 0 to 99, found 100"},
      {"two reports of a city", [](Json& r) { r[1]["cityId"] = 13; },
       "scoutReports[1].cityId: city 13 has a report already"},
      {"an unknown owner", [](Json& r) { r[0]["ascription"] = 42; },
       "scoutReports[0].ascription: country 42 is not in countryMap"},
      {"a negative count", [](Json& r) { r[0]["soldierMap"]["一级步兵"]["count"] = -1; },
       "expected an amount of 0 or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh document for each case, so that one case's damage does not reach the next.
    Json document = SaveCodec::ToDocument(*state);
    c.breakIt(document["key"]["scoutReports"]);
    const auto loaded = SaveCodec::FromDocument(document);
    ASSERT_FALSE(loaded.ok());
    // Looks for the reason inside the error, since the message may hold more, such as the path
    // that the last case leaves out.
    EXPECT_NE(loaded.error().find(c.reason), std::string::npos) << loaded.error();
  }
}

}  // namespace
}  // namespace orvan::testing
