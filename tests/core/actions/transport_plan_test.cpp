/*
 * Checks a transport plan, which moves gold and food from the player's other cities to one target
 * city. Each test opens a plan on the fixture's small map, plans or cancels amounts per source
 * city, then submits the plan or goes back. Planned amounts live in the plan alone until Submit,
 * which takes them out of the sources and adds one convoy per entry to state->attrList. The tests
 * therefore read the plan's rows before Submit and the state after it. Opening a plan also stops
 * the game clock, and Submit or Back sets it running again if it ran before.
 */
#include "actions/transport_plan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "map_world.h"
#include "save/save_codec.h"

namespace orvan::testing {
namespace {

using actions::Outcome;
using actions::TransportPlan;

// The player holds the target 0 and the sources 3 (three steps away) and 30; Wei holds 5.
class Transport : public MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    Own(kTarget, kPlayerCountryId);
    Own(3, kPlayerCountryId).golds = 300;
    state->City(3).AddProp("粮食", 200);
    Own(30, kPlayerCountryId).golds = 500;
    Own(5, kWei).golds = 900;
  }

  void TearDown() override {
    // A loop started through StartGame works on the state, so the loops end before the base takes
    // the world down.
    GameClock::StopAllLoops();
    MapWorld::TearDown();
  }

  static constexpr int kTarget = 0;
};

TEST_F(Transport, TheSourcesAreThePlayersOtherCities) {
  TransportPlan plan(*state, kTarget);
  std::vector<int> ids;
  for (const actions::TransportRow& row : plan.Rows()) ids.push_back(row.cityId);
  EXPECT_EQ(ids, (std::vector<int>{3, 30}));
  // Row looks a source up by its city id, not by its place in Rows: city 3 is the first row here.
  const actions::TransportRow row = plan.Row(3);
  EXPECT_EQ(row.name, "城3");
  EXPECT_EQ(row.gold, 300);
  EXPECT_EQ(row.food, 200);
  EXPECT_EQ(row.plannedGold, 0);
  EXPECT_FALSE(plan.AddGold(kTarget, 1).done);  // the target is no source
  EXPECT_FALSE(plan.AddGold(5, 1).done);        // nor is a computer's city
  EXPECT_TRUE(TransportPlan::CheckTarget(*state, kTarget).done);
  EXPECT_FALSE(TransportPlan::CheckTarget(*state, 5).done);
}

TEST_F(Transport, SlidersAddUpToWhatIsLeft) {
  TransportPlan plan(*state, kTarget);
  // The maximum is the city's gold less what is already planned from it: 500, then 500 - 100 =
  // 400. The second AddGold of 100 adds to the first instead of replacing it.
  EXPECT_EQ(plan.GoldSliderMaximum(30), 500);
  EXPECT_TRUE(plan.AddGold(30, 100).done);
  EXPECT_EQ(plan.GoldSliderMaximum(30), 400);
  EXPECT_TRUE(plan.AddGold(30, 100).done);
  EXPECT_EQ(plan.Row(30).plannedGold, 200);
  EXPECT_EQ(plan.Row(30).gold, 500);

  struct Case {
    Outcome outcome;
    std::string text;
  };
  // The calls run while this list is built, after 200 of city 30's 500 gold have been planned.
  // That leaves 300, so 301 is the smallest amount refused as too large.
  const std::vector<Case> refusals = {
      {plan.AddGold(30, 0), "数量必须大于0"},
      {plan.AddFood(3, -1), "数量必须大于0"},
      {plan.AddGold(30, 301), "不能大于当前数量"},
      {plan.AddFood(30, 1), "不能大于当前数量"},  // a city without food
  };
  for (const Case& c : refusals) {
    EXPECT_FALSE(c.outcome.done);
    EXPECT_EQ(c.outcome.text, c.text);
  }
  // The refusals left the plan as it was: still 200 planned from city 30, and all 200 food of city
  // 3 free to plan.
  EXPECT_EQ(plan.Row(30).plannedGold, 200);
  EXPECT_EQ(plan.FoodSliderMaximum(3), 200);
}

TEST_F(Transport, BothPlannedInFullSendTwoConvoys) {
  TransportPlan plan(*state, kTarget);
  EXPECT_TRUE(plan.PlanAllGold(3).done);
  EXPECT_TRUE(plan.PlanAllFood(3).done);
  const Outcome outcome = plan.Submit();
  EXPECT_TRUE(outcome.done);
  EXPECT_EQ(outcome.text, "执行成功");
  // Submit takes the goods from the source at departure, not when the convoy arrives.
  EXPECT_EQ(state->City(3).golds, 0);
  EXPECT_EQ(state->City(3).GetFoods(), 0);
  // An ASSERT, because the two references below would reach past a shorter list.
  ASSERT_EQ(state->attrList.size(), 2U);
  const AttrModel& gold = state->attrList[0];
  const AttrModel& food = state->attrList[1];
  for (const AttrModel* convoy : {&gold, &food}) {
    EXPECT_EQ(convoy->startCity, 3);
    EXPECT_EQ(convoy->endCity, kTarget);
    // City 3 lies three steps from the target, so 72 hours make 24 a step.
    EXPECT_EQ(convoy->time, 72);
    EXPECT_EQ(convoy->countryId, kPlayerCountryId);
    EXPECT_TRUE(convoy->soldierList.empty());
    EXPECT_TRUE(convoy->generalList.empty());
  }
  // Gold travels in the convoy's cost and food in its propList, and each convoy leaves the other's
  // field empty.
  EXPECT_EQ(gold.cost, 300);
  EXPECT_TRUE(gold.propList.empty());
  EXPECT_EQ(food.cost, 0);
  ASSERT_EQ(food.propList.size(), 1U);
  EXPECT_EQ(food.propList.Find("粮食")->name, "粮食");
  EXPECT_EQ(food.propList.Find("粮食")->count, 200);
  EXPECT_FALSE(plan.Submit().done);  // carried out once only
  EXPECT_EQ(state->attrList.size(), 2U);
}

TEST_F(Transport, ScreenButtonsPlanAndCancelEverywhere) {
  state->City(30).golds = 0;
  TransportPlan plan(*state, kTarget);
  EXPECT_TRUE(plan.PlanAllGold(30).done);  // plans 0
  EXPECT_TRUE(plan.AllGoods().done);       // skips the city without gold; its entry stays
  EXPECT_EQ(plan.Row(3).plannedGold, 300);
  EXPECT_TRUE(plan.CancelGold(3).done);
  EXPECT_EQ(plan.Row(3).plannedGold, 0);
  EXPECT_TRUE(plan.AllFoods().done);
  EXPECT_EQ(plan.Row(3).plannedFood, 200);
  EXPECT_TRUE(plan.CancelAllFoods().done);
  EXPECT_EQ(plan.Row(3).plannedFood, 0);
  // Cancelling takes city 3's entries out of the plan. Were they kept with an amount of 0, they
  // would send empty convoys as the entry of city 30 does, and the list would hold more than one.
  EXPECT_TRUE(plan.Submit().done);
  // The plan of 0 gold from city 30 still sends its empty convoy.
  ASSERT_EQ(state->attrList.size(), 1U);
  EXPECT_EQ(state->attrList[0].startCity, 30);
  EXPECT_EQ(state->attrList[0].cost, 0);
  EXPECT_EQ(state->City(3).golds, 300);
}

TEST_F(Transport, AnEntryTheSourceNoLongerCoversIsSkipped) {
  TransportPlan plan(*state, kTarget);
  plan.PlanAllFood(3);
  plan.AddGold(30, 500);
  plan.AddGold(3, 100);
  // The sources change behind the plan's back: the food is gone and city 30 is one gold short of
  // the planned 500. Submit checks each entry again and drops a short one whole instead of sending
  // the 499, yet still reports success.
  state->City(3).warehouse.clear();
  state->City(30).golds = 499;
  const Outcome outcome = plan.Submit();
  EXPECT_EQ(outcome.text, "执行成功");
  ASSERT_EQ(state->attrList.size(), 1U);
  EXPECT_EQ(state->attrList[0].startCity, 3);
  EXPECT_EQ(state->attrList[0].cost, 100);
  EXPECT_EQ(state->City(30).golds, 499);
}

TEST_F(Transport, AnEmptyPlanAndBackChangeNothing) {
  // Comparing save texts covers all that a save holds in one check, so a stray change in any city
  // shows.
  const std::string before = SaveCodec::ToSaveText(*state);
  {
    TransportPlan plan(*state, kTarget);
    EXPECT_FALSE(plan.CheckSomethingPlanned().done);
    plan.AllGoods();
    plan.AllFoods();
    EXPECT_TRUE(plan.CheckSomethingPlanned().done);
    EXPECT_TRUE(plan.Back().done);
    // Back closes the plan for good: Submit is refused although amounts were planned.
    EXPECT_FALSE(plan.Submit().done);
  }
  EXPECT_EQ(SaveCodec::ToSaveText(*state), before);
  // With the other cities ownerless, the target is the player's last city and has no source left.
  for (auto& city : state->cityList) {
    if (city.id != kTarget) city.ChangeOwner(kNobody);
  }
  TransportPlan alone(*state, kTarget);
  EXPECT_TRUE(alone.Rows().empty());
  // A caller that reports what it did asks first: a plan that carries nothing is no transport.
  EXPECT_EQ(alone.CheckSomethingPlanned().text, TransportPlan::kNothingPlanned);
  // Submit does not refuse a plan without entries. It succeeds and sends nothing, so only
  // CheckSomethingPlanned tells the two cases apart.
  EXPECT_EQ(alone.Submit().text, "执行成功");
  EXPECT_TRUE(state->attrList.empty());
}

// Opening stops the clock; leaving starts it again only if it ran when the screen opened.
TEST_F(Transport, TheClockRunsAgainOnlyIfItRanAtTheOpening) {
  // With an hour between steps, the loops started here advance no game time while the test runs.
  GameClock::SetStepInterval(std::chrono::hours(1));
  for (bool submit : {false, true}) {
    SCOPED_TRACE(submit);
    state->StartGame();
    TransportPlan plan(*state, kTarget);
    EXPECT_EQ(state->threadId, OrvanGlobal::kStoppedToken);
    EXPECT_TRUE((submit ? plan.Submit() : plan.Back()).done);
    EXPECT_NE(state->threadId, OrvanGlobal::kStoppedToken);
    // The second half opens a plan with the clock already stopped, and neither way of leaving may
    // start it.
    state->StopGame();

    TransportPlan paused(*state, kTarget);
    EXPECT_TRUE((submit ? paused.Submit() : paused.Back()).done);
    EXPECT_EQ(state->threadId, OrvanGlobal::kStoppedToken);
  }
  // The loops end first, so none is left to run at the shorter interval. The interval is set
  // through a static call and would otherwise carry over into later tests.
  GameClock::StopAllLoops();
  GameClock::SetStepInterval(std::chrono::milliseconds(1000));
}

}  // namespace
}  // namespace orvan::testing
