/*
 * Builds small game states and checks which of the seven opening goals they meet, and what the
 * goals panel shows for them. Set-up helpers change the fixture's state, Met() reduces the
 * evaluated goals to a list of flags, and a table compares that list with the expected one, so the
 * order of the goals matters as much as their number. The panel test then follows one game from
 * its first goal to the last and on to closing the panel. Goals are read from the present state,
 * so losing a city can bring the panel back.
 */
#include "actions/first_goals.h"

#include <functional>
#include <vector>

#include "actions/command.h"
#include "actions_test.h"
#include "model/scout_report.h"

namespace orvan::testing {
namespace {

using actions::FirstGoalKind;

// The cases' set-ups reach the fixture's helpers.
class FirstGoals : public ActionsTest {
 public:
  using ActionsTest::City;
  using ActionsTest::Finished;
  using ActionsTest::Plot;
  using ActionsTest::state;

  void Stack(CityModel& city, const std::string& name, std::int64_t count) {
    worlds::Garrison(city, worlds::Stack(name, 1, count));
  }
  void Goods(const std::string& name, std::int64_t count) { City().AddProp(name, count); }
  // Files a report that carries just a city id, which is enough for the neighbour goal. No city
  // with that id has to exist in the list: the cases report 1 and 10 without adding either. City
  // 10 counts as below city 0 and 11 as diagonal to it, so rows are ten cities long.
  void Report(int cityId) {
    ScoutReport report;
    report.cityId = cityId;
    worlds::World(*state).Scouted(std::move(report));
  }
  // Adds the second city on the first call and returns the same one afterwards, so a test can
  // change its owner repeatedly without growing the list.
  CityModel& SecondCity() {
    if (state->cityList.size() < 2) state->cityList.emplace_back(1, "空城", -1);
    return state->cityList[1];
  }

  std::vector<bool> Met() {
    std::vector<bool> met;
    // Keeps the order in which the goals are returned, since the expected flags are matched by
    // position.
    for (const actions::FirstGoal& goal : actions::FirstGoals(*state)) met.push_back(goal.met);
    return met;
  }
};

// Each row changes as little as possible, so a wrong flag points to one rule. The whole list is
// compared, which also shows that a set-up meets no other goal by accident.
TEST_F(FirstGoals, EachIsMetWhenTheStateShowsIt) {
  struct Case {
    const char* what;
    std::function<void(FirstGoals&)> setUp;
    std::vector<bool> met;  // mine, farm, workshop, barracks, general, scouted neighbour, city taken
  };
  const std::vector<Case> cases = {
      {"a new city", [](FirstGoals&) {}, {false, false, false, false, false, false, false}},
      {"a mine under construction counts",
       [](FirstGoals& t) { t.City().buildList.Build(0, "金矿"); },
       {true, false, false, false, false, false, false}},
      {"a farm alone",
       [](FirstGoals& t) { t.Finished(1, "农田", 1); },
       {false, true, false, false, false, false, false}},
      {"a workshop without equipment",
       [](FirstGoals& t) { t.Finished(2, "工部", 1); },
       {false, false, false, false, false, false, false}},
      {"equipment without a finished workshop",
       [](FirstGoals& t) {
         // Build leaves the workshop under construction. That is enough for the mine goal above
         // but not for this one, so even ten pieces of equipment leave it unmet.
         t.City().buildList.Build(2, "工部");
         t.Goods("一级步兵装备", 10);
       },
       {false, false, false, false, false, false, false}},
      {"a workshop and its equipment",
       [](FirstGoals& t) {
         t.Finished(2, "工部", 1);
         t.Goods("一级步兵装备", 1);
       },
       {false, false, true, false, false, false, false}},
      {"bricks are not equipment",
       [](FirstGoals& t) {
         t.Finished(2, "工部", 1);
         t.Goods("一级砖", 5);
       },
       {false, false, false, false, false, false, false}},
      {"equipment spent on a training order still counts",
       [](FirstGoals& t) {
         t.Finished(2, "工部", 1);
         // The warehouse holds no equipment here; the queued training order is the evidence that
         // some was made.
         t.City().soldierBuildList.push_back(SoldierModel("一级步兵", 1));
       },
       {false, false, true, false, false, false, false}},
      {"nine soldiers are not ten",
       [](FirstGoals& t) {
         t.Finished(0, "兵营", 1);
         t.Stack(t.City(), "一级步兵", 9);
       },
       {false, false, false, false, false, false, false}},
      {"a barracks and ten soldiers in two stacks",
       [](FirstGoals& t) {
         t.Finished(0, "兵营", 1);
         // Soldiers are added up over stacks of different kinds: 6 + 4 = 10 just reaches the
         // number that the nine in the case before miss.
         t.Stack(t.City(), "一级步兵", 6);
         t.Stack(t.City(), "一级弓兵", 4);
       },
       {false, false, false, true, false, false, false}},
      {"soldiers on the march count",
       [](FirstGoals& t) {
         t.Finished(0, "兵营", 1);
         AttrModel attr;
         // The city has no stack of its own, so the ten soldiers can come only from this army,
         // which carries the player's country id.
         attr.countryId = kPlayerCountryId;
         worlds::Expedition(attr).Stack(worlds::Stack("一级步兵", 1, 10));
         t.state->SendExpedition(std::move(attr));
       },
       {false, false, false, true, false, false, false}},
      {"a computer's city is not the player's",
       [](FirstGoals& t) {
         // The mine and the general would each meet a goal in a city of the player. Under another
         // owner they count for nothing, and neither does the city itself as one taken.
         CityModel& other = t.SecondCity();
         other.ChangeOwner(123456);
         other.buildList.Build(0, "金矿");
         other.generalList.push_back(GeneralModel());
       },
       {false, false, false, false, false, false, false}},
      {"a general",
       [](FirstGoals& t) { t.City().generalList.push_back(GeneralModel()); },
       {false, false, false, false, true, false, false}},
      {"a report of the city beside",
       [](FirstGoals& t) { t.Report(1); },
       {false, false, false, false, false, true, false}},
      {"a report of the city below",
       [](FirstGoals& t) { t.Report(10); },
       {false, false, false, false, false, true, false}},
      {"a report of a city a diagonal away",
       [](FirstGoals& t) { t.Report(11); },
       {false, false, false, false, false, false, false}},
      {"a report beside a computer's city only",
       [](FirstGoals& t) {
         // City 2 lies beside city 1 but two steps from the player's city 0, so the report counts
         // only if city 1 is the player's. The next case changes just that owner, and the goal is
         // met.
         t.SecondCity().ChangeOwner(123456);
         t.Report(2);
       },
       {false, false, false, false, false, false, false}},
      {"a report beside a city taken",
       [](FirstGoals& t) {
         t.SecondCity().ChangeOwner(kPlayerCountryId);
         t.Report(2);
       },
       {false, false, false, false, false, true, true}},
      {"a second city is a city taken",
       [](FirstGoals& t) { t.SecondCity().ChangeOwner(kPlayerCountryId); },
       {false, false, false, false, false, false, true}},
      {"soldiers spent taking a city show the equipment was made",
       [](FirstGoals& t) {
         // No equipment, order or soldier is left in this state. The second city alone vouches for
         // the equipment, together with the finished workshop.
         t.Finished(2, "工部", 1);
         t.SecondCity().ChangeOwner(kPlayerCountryId);
       },
       {false, false, true, false, false, false, true}},
  };
  for (const Case& c : cases) {
    // The framework has run SetUp once for the whole test; running it again gives each row a new
    // city, otherwise goods and buildings of earlier rows would carry over.
    SetUp();
    c.setUp(*this);
    EXPECT_EQ(Met(), c.met) << c.what;
  }
}

TEST_F(FirstGoals, ThePanelShowsTheNextUnmetGoalUntilAllAreMetOrClosed) {
  actions::FirstGoalsPanel panel = actions::FirstGoalsPanelOf(*state);
  ASSERT_TRUE(panel.shown);
  // The place counts from one, so the first of the seven goals is 1, not 0.
  EXPECT_EQ(panel.place, 1U);
  EXPECT_EQ(panel.count, 7U);
  EXPECT_EQ(panel.title, "建一座金矿");

  City().buildList.Build(0, "金矿");
  panel = actions::FirstGoalsPanelOf(*state);
  EXPECT_EQ(panel.place, 2U);
  EXPECT_EQ(panel.why, "士兵每日寅时食粮，无粮则饿死：先有农田，再练士兵");

  // A later goal met first leaves the earlier one next.
  City().generalList.push_back(GeneralModel());
  EXPECT_EQ(actions::FirstGoalsPanelOf(*state).place, 2U);

  Finished(1, "农田", 1);
  Finished(2, "工部", 1);
  Finished(3, "兵营", 1);
  Stack(City(), "一级步兵", 10);
  // Serves two goals: it is the city taken, and it stands in for the equipment that this test
  // never puts in the warehouse. Scouting, sixth in order, is then the one goal left.
  SecondCity().ChangeOwner(kPlayerCountryId);
  EXPECT_EQ(actions::FirstGoalsPanelOf(*state).title, "侦察一座相邻的城池") << "a city taken unscouted";
  Report(1);
  EXPECT_FALSE(actions::FirstGoalsPanelOf(*state).shown) << "all met";
  EXPECT_TRUE(actions::FirstGoalsPanelOf(*state).allMet);

  // Giving up the city undoes a goal that was met, so the panel has something to show again and
  // closing it can be tested on a visible panel.
  SecondCity().ChangeOwner(-1);
  ASSERT_TRUE(actions::FirstGoalsPanelOf(*state).shown);
  ExpectDone(actions::ApplyCommand(*state, actions::CloseFirstGoals{}), "");
  EXPECT_TRUE(state->goalsClosed.set);
  EXPECT_FALSE(actions::FirstGoalsPanelOf(*state).shown) << "closed";
  // Closing hides the panel without claiming success: shown is false in both endings, and allMet
  // tells them apart.
  EXPECT_FALSE(actions::FirstGoalsPanelOf(*state).allMet);
}

TEST_F(FirstGoals, AFallenCountryShowsNoPanel) {
  // With its one city lost the country has fallen, and the panel stays hidden although goals are
  // still unmet.
  City().ChangeOwner(123456);
  EXPECT_FALSE(actions::FirstGoalsPanelOf(*state).shown);
}

}  // namespace
}  // namespace orvan::testing
