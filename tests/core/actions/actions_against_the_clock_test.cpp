// The map-side actions on the test's thread while the clock runs its steps on its own: under
// ThreadSanitizer this shows that every action keeps to the game-state lock.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "actions/city_list_actions.h"
#include "actions/command.h"
#include "actions/expedition_list_actions.h"
#include "actions/expedition_setup.h"
#include "actions/transport_plan.h"
#include "engine/game_clock.h"
#include "map_world.h"
#include "model/game_state_lock.h"

namespace orvan::testing {
namespace {

// Checks conservation: soldiers and gold may move between cities and expeditions, but their sums
// must not change.
class ActionsAgainstTheClock : public MapWorld {
 protected:
  void TearDown() override {
    // The loops stop before the base class takes the world down, so no step runs on it meanwhile.
    // The step interval is shared by the whole process and is put back for later tests.
    GameClock::StopAllLoops();
    GameClock::SetStepInterval(std::chrono::milliseconds(1000));
    MapWorld::TearDown();
  }

  // Every soldier and every piece of gold of the player, in cities and under way.
  std::int64_t Soldiers() {
    // One lock covers both loops. Otherwise an expedition arriving between them could be missed or
    // counted twice.
    GameStateLock lock;
    std::int64_t total = 0;
    for (const CityModel* city : state->GetCityForCountry(kPlayerCountryId))
      total += city->GetSoldierMapCount();
    for (auto& attr : state->attrList) {
      for (const auto& [name, stack] : attr.soldierList) total += stack.count;
    }
    return total;
  }
  std::int64_t Gold() {
    GameStateLock lock;
    std::int64_t total = 0;
    for (const CityModel* city : state->GetCityForCountry(kPlayerCountryId)) total += city->golds;
    for (auto& attr : state->attrList) total += attr.cost;
    return total;
  }
};

TEST_F(ActionsAgainstTheClock, KeepEverySoldierAndEveryPieceOfGold) {
  CityModel& capital = Own(44, kPlayerCountryId);
  capital.soldierMap.Set("一级步兵", Stack("一级步兵", 1, 1000));
  capital.AddProp("粮食", 1'000'000'000);
  capital.golds = 100'000;
  capital.generalList = {General("关羽")};
  // The target is the player's too, so arrivals reinforce it and no battle takes soldiers or gold.
  Own(45, kPlayerCountryId).AddProp("粮食", 1'000'000'000);
  state->selectId = 44;

  GameClock::SetStepInterval(std::chrono::milliseconds(1));
  state->StartGame();
  for (int round = 0; round < 300; ++round) {
    {
      actions::ExpeditionDraft draft(*state);
      draft.AddSoldiers("一级步兵", 1);
      draft.AddAllGenerals();
      draft.EnterGold("3");
      draft.ChooseTarget(45);
      // Rounds 0, 3, 6 and so on take the draft back; the others send it if the check allows.
      if (round % 3 == 0) {
        draft.Back();
      } else if (draft.CheckGo().outcome.done) {
        draft.Go();
      }
    }
    for (const actions::ExpeditionRow& row : actions::ExpeditionRows(*state)) {
      // The clock may land an expedition after the rows were listed, so a serial can be out of
      // date here.
      if (round % 5 == 0) actions::ApplyCommand(*state, actions::Recall{row.serial});
    }
    actions::ApplyCommand(*state, actions::RenameCity{45, round % 2 == 0 ? "东城" : "西城"});
    if (round % 50 == 0) {
      actions::TransportPlan plan(*state, 44);
      plan.AllGoods();
      plan.Submit();
    }
  }
  // With the clock stopped, both totals describe the same moment.
  GameClock::StopAllLoops();
  EXPECT_EQ(Soldiers(), 1000);
  EXPECT_EQ(Gold(), 100'000);
}

}  // namespace
}  // namespace orvan::testing
