/*
 * Turns battle reports into the rows and texts a player sees and checks them. The first tests fill
 * a BattleReport by hand and compare what ReportView, or ReportSideRows for one side, makes of it.
 * The fixture at the end goes the whole way instead: it sets up a city and an army on the shared
 * state, runs FightForCity, drains the UI queue and reads back the report that the plain dialogs
 * recorded. That order matters, since the report is looked up after the drain.
 */
#include "actions/battle_report.h"

#include <gtest/gtest.h>

#include <memory>

#include "actions_test.h"
#include "war/hostile_arrival.h"

namespace orvan::testing {
namespace {

// Entries are set one by one in the order given, which is what lets a test tell the order of the
// stacks before from the order of the losses.
StackTexts Texts(std::initializer_list<std::pair<std::string, std::string>> entries) {
  StackTexts texts;
  for (const auto& [name, text] : entries) texts.Set(name, text);
  return texts;
}

// The buff counts hundredths of a percent, as the expected texts show: 50 reads "0.5%", 300 reads
// "3%" and 1250 reads "12.5%".
GeneralModel General(const std::string& name, double buff) {
  GeneralModel general;
  general.name = name;
  general.buff = buff;
  return general;
}

TEST(BattleReportView, TheVerdictNamesTheWinningSide) {
  EXPECT_EQ(actions::BattleStatusText(true), "进攻方胜利");
  EXPECT_EQ(actions::BattleStatusText(false), "防守方胜利");
  BattleReport report;
  report.win = true;
  EXPECT_EQ(actions::ReportView(report).status, "进攻方胜利");
}

TEST(BattleReportView, EachSideListsItsStacksInOrderWithTheirLossesAndItsGenerals) {
  BattleReport report;
  // The count is larger than 32 bits can hold (2^32 is 4294967296) and must come out digit for
  // digit.
  report.attackerBefore = Texts({{"三级骑兵", "5000000000"}, {"一级步兵", "7"}});
  // Named in the opposite order to the stacks before, so pairing losses by position instead of by
  // name would give the cavalry 7 instead of 12.
  report.attackerLosses = Texts({{"一级步兵", "7"}, {"三级骑兵", "12"}});
  report.attackerGenerals = {General("甲", 50), General("乙", 300), General("丙", 1250)};
  report.defenderBefore = Texts({{"二级弓兵", "40"}});
  report.defenderLosses = Texts({{"二级弓兵", "40"}});

  const actions::BattleReportView view = actions::ReportView(report);
  const std::vector<actions::ReportStackRow> attackerStacks{{"三级骑兵", "5000000000", "12"},
                                                            {"一级步兵", "7", "7"}};
  EXPECT_EQ(view.attacker.stacks, attackerStacks);  // the order of the stacks before, not of the losses
  const std::vector<actions::ReportGeneralRow> attackerGenerals{
      {"甲", "0.5%"}, {"乙", "3%"}, {"丙", "12.5%"}};
  EXPECT_EQ(view.attacker.generals, attackerGenerals);
  const std::vector<actions::ReportStackRow> defenderStacks{{"二级弓兵", "40", "40"}};
  EXPECT_EQ(view.defender.stacks, defenderStacks);
  EXPECT_TRUE(view.defender.generals.empty());
}

TEST(BattleReportView, AStackTheLossesDoNotNameLostNothing) {
  // The empty second argument is the losses: a stack missing there still gets its row, with "0" as
  // its loss.
  const actions::ReportSide side = actions::ReportSideRows(Texts({{"一级步兵", "9"}}), {}, {});
  ASSERT_EQ(side.stacks.size(), 1U);
  EXPECT_EQ(side.stacks[0].die, "0");
}

// Above the verdict, where and between whom, and for the player's own battles how they went.
TEST(BattleReportView, NamesTheBattleAndThePlayersOutcome) {
  constexpr int kHan = kPlayerCountryId;
  constexpr int kFeng = 123456;
  struct Case {
    const char* what;
    const char* city;
    int attacker;
    const char* attackerName;
    int defender;
    const char* defenderName;
    bool attackerWon;
    const char* name;
    const char* result;
  };
  // The player's outcome depends on both the winner and the side the player is on: in the third
  // row the attacker loses, and as the player defends, that reads 我军胜利. A defender id of -1 reads
  // 无主 although its name is empty. Without a city name both the battle name and the outcome stay
  // empty, while the verdict is still given.
  for (const Case& c : {Case{"the player attacks and wins", "风宵主城", kHan, "大汉国", kFeng, "风宵国", true,
                             "风宵主城之战 · 大汉国 攻 风宵国", "我军胜利"},
                        Case{"the player attacks and loses", "风宵主城", kHan, "大汉国", kFeng, "风宵国",
                             false, "风宵主城之战 · 大汉国 攻 风宵国", "我军战败"},
                        Case{"the player holds the city", "郢都", kFeng, "风宵国", kHan, "大汉国", false,
                             "郢都之战 · 风宵国 攻 大汉国", "我军胜利"},
                        Case{"the player loses the city", "郢都", kFeng, "风宵国", kHan, "大汉国", true,
                             "郢都之战 · 风宵国 攻 大汉国", "我军战败"},
                        Case{"an ownerless city", "空城", kHan, "大汉国", -1, "", true,
                             "空城之战 · 大汉国 攻 无主", "我军胜利"},
                        Case{"a report that names no city", "", 0, "", 0, "", true, "", ""}}) {
    SCOPED_TRACE(c.what);
    BattleReport report;
    report.cityName = c.city;
    report.attackerCountryId = c.attacker;
    report.attackerCountryName = c.attackerName;
    report.defenderCountryId = c.defender;
    report.defenderCountryName = c.defenderName;
    report.win = c.attackerWon;
    const actions::BattleReportView view = actions::ReportView(report);
    EXPECT_EQ(view.battleName, c.name);
    EXPECT_EQ(view.playerResult, c.result);
    // The expected flag is derived from the outcome text, so it is false for a defeat and also for
    // the row whose outcome is empty.
    EXPECT_EQ(view.playerWon, std::string(c.result) == "我军胜利") << "the flag the verdict's colour follows";
    EXPECT_EQ(view.status, c.attackerWon ? "进攻方胜利" : "防守方胜利") << "the verdict stays as it was";
  }
}

// A real battle: the player's army wipes out a garrison, whose stack then shows its whole count
// under both numbers; an attacker without generals and a defender without soldiers list nothing.
class BattleReportOfARealBattle : public ActionsTest {
 protected:
  // The new city has id 1 and is fetched by index 1, so the list must hold exactly one city
  // beforehand and a test may call this once.
  CityModel& Target(int owner) {
    state->cityList.emplace_back(1, "空城", owner);
    return state->cityList[1];
  }
  // The army belongs to the player and marches from city 0 to the city Target adds. The 9 goes
  // with the 九级 in the stack names the tests pass.
  AttrModel Army(std::initializer_list<std::pair<std::string, std::int64_t>> stacks) {
    AttrModel attr;
    attr.countryId = kPlayerCountryId;
    attr.startCity = 0;
    attr.endCity = 1;
    for (const auto& [name, count] : stacks) {
      worlds::Expedition(attr).Stack(worlds::Stack(name, 9, count));
    }
    return attr;
  }
  // Expects exactly one report since the test began. With none, the expectation fails and a
  // default view is returned, so back() is not called on an empty list.
  actions::BattleReportView Reported() {
    PlainPorts::Get().uiQueue.Drain();
    const auto reports = PlainPorts::Get().dialogs.BattleReports();
    EXPECT_EQ(reports.size(), 1U);
    return reports.empty() ? actions::BattleReportView{} : actions::ReportView(reports.back());
  }
};

TEST_F(BattleReportOfARealBattle, AWipedOutStackShowsItsWholeCountAsLost) {
  CityModel& city = Target(kNobody);
  worlds::Garrison(city, worlds::Stack("一级弓兵", 1, 30));
  city.generalList.push_back(worlds::General("守将").Buff(50));
  // The army of 100000 dwarfs the garrison of 30, so the whole stack falls and its loss equals its
  // count.
  AttrModel attr = Army({{"九级步兵", 100000}});

  worlds::World(*state).Country(kPlayerCountryId, "大汉国");
  ASSERT_TRUE(FightForCity(*state, attr, city));
  const actions::BattleReportView view = Reported();
  EXPECT_EQ(view.status, "进攻方胜利");
  EXPECT_EQ(view.battleName, "空城之战 · 大汉国 攻 无主") << "named as the city was before its capture";
  EXPECT_EQ(view.playerResult, "我军胜利");
  const std::vector<actions::ReportStackRow> defender{{"一级弓兵", "30", "30"}};
  EXPECT_EQ(view.defender.stacks, defender);
  const std::vector<actions::ReportGeneralRow> generals{{"守将", "0.5%"}};
  EXPECT_EQ(view.defender.generals, generals);  // as it stood before the capture emptied the city
  EXPECT_TRUE(view.attacker.generals.empty());
}

TEST_F(BattleReportOfARealBattle, AnArmyAgainstAnEmptyCityListsNoDefenders) {
  CityModel& city = Target(kNobody);
  AttrModel attr = Army({{"九级步兵", 10}});
  ASSERT_TRUE(FightForCity(*state, attr, city));
  const actions::BattleReportView view = Reported();
  EXPECT_TRUE(view.defender.stacks.empty());
  // With nobody to fight, the army's only stack keeps its row and loses "0".
  const std::vector<actions::ReportStackRow> attacker{{"九级步兵", "10", "0"}};
  EXPECT_EQ(view.attacker.stacks, attacker);
}

}  // namespace
}  // namespace orvan::testing
