/*
 * Checks the list of the player's expeditions and the recall of one of them. Send puts an
 * expedition on the state and returns a handle made from its serial, which the tests compare with
 * the listed rows or pass to Recall. Arrivals come from stepping the game clock an hour at a time,
 * which can take entries out of the list. Names, kinds and times in a row are worked out from the
 * state when the rows are asked for.
 */
#include "actions/expedition_list_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/command.h"
#include "engine/game_clock.h"
#include "map_world.h"
#include "model/x_utils.h"

namespace orvan::testing {
namespace {

class ExpeditionList : public MapWorld {
 protected:
  worlds::Expedition Send(int countryId, int from, int to, std::int64_t gold = 0) {
    AttrModel attr;
    attr.countryId = countryId;
    attr.startCity = from;
    attr.endCity = to;
    attr.cost = gold;
    // Each step on the map takes 24 hours. Cities lie ten to a row, so 0 to 22 is two rows and two
    // columns: 4 steps, 96 hours.
    attr.time = XUtils::GetPostion(from, to) * 24;
    return worlds::Expedition(*state, state->SendExpedition(std::move(attr)).serial);
  }
};

TEST_F(ExpeditionList, KindsFollowTodaysOwners) {
  Own(0, kPlayerCountryId);
  Own(1, kPlayerCountryId);
  Own(22, kWei);
  const worlds::Expedition transport = Send(kPlayerCountryId, 1, 0);
  const worlds::Expedition war = Send(kPlayerCountryId, 0, 22);
  const worlds::Expedition theirs = Send(kWei, 22, 1);

  const std::vector<actions::ExpeditionRow> rows = actions::ExpeditionRows(*state);
  ASSERT_EQ(rows.size(), 2U);  // a computer's expeditions are not listed
  EXPECT_EQ(rows[0].serial, transport.Serial());
  EXPECT_EQ(rows[0].kind, "运输");
  EXPECT_FALSE(rows[0].war);
  EXPECT_EQ(rows[0].startName, "城1");
  EXPECT_EQ(rows[0].endName, "城0");
  EXPECT_EQ(rows[0].timeText, "00:00:24");
  // City 0 is a city like any other: its name and the kind are shown.
  EXPECT_EQ(rows[1].serial, war.Serial());
  EXPECT_EQ(rows[1].startName, "城0");
  EXPECT_EQ(rows[1].kind, "战争");
  EXPECT_TRUE(rows[1].war);
  EXPECT_EQ(rows[1].endName, "城22");
  // The 96 hours are shown as seconds: 60 + 36, so 00:01:36.
  EXPECT_EQ(rows[1].timeText, "00:01:36");
  EXPECT_NE(state->FindExpedition(theirs.Serial()), nullptr);

  // Once the target is taken, the same expedition is a transport.
  Own(22, kPlayerCountryId);
  // Nothing in the expedition was changed; the kind follows from who owns the target now, so it
  // must not be stored when the expedition is sent.
  EXPECT_EQ(actions::ExpeditionRows(*state)[1].kind, "运输");
}

TEST_F(ExpeditionList, ARecallArrivesHomeAfterTheHoursLeft) {
  Own(0, kPlayerCountryId).golds = 0;
  const worlds::Expedition attr = Send(kPlayerCountryId, 0, 3, 50);
  // The full way from 0 to 3 is 72 hours, so 10 left means 62 travelled. The checks below show
  // that the way home takes the 10 hours left, not the 62 already spent.
  attr->time = 10;

  const actions::Outcome outcome = actions::ApplyCommand(*state, actions::Recall{attr.Serial()});
  EXPECT_TRUE(outcome.done);
  EXPECT_EQ(outcome.text, "召回成功");
  EXPECT_EQ(attr->endCity, 0);
  EXPECT_EQ(attr->time, 10);
  EXPECT_EQ(actions::DescribeExpedition(*state, *attr).endName, "城0");

  // Nine steps leave one hour to go, so the expedition is still listed and its gold not yet paid
  // in. The tenth step brings the 50 home.
  for (int hour = 1; hour < 10; ++hour) GameClock::Step(*state);
  EXPECT_EQ(state->attrList.size(), 1U);
  EXPECT_EQ(state->City(0).golds, 0);
  GameClock::Step(*state);
  EXPECT_TRUE(state->attrList.empty());
  EXPECT_EQ(state->City(0).golds, 50);
  // The former target is untouched: the recalled expedition never reached it.
  EXPECT_EQ(state->City(3).Ascription(), kNobody);
}

TEST_F(ExpeditionList, ARecallOfAnExpeditionNoLongerUnderWayIsRefused) {
  Own(4, kPlayerCountryId);
  const worlds::Expedition arrived = Send(kPlayerCountryId, 4, 5);
  // Copied by value, so it can still be read once the list is cleared.
  const AttrModel lastSeen = *arrived;
  state->attrList.clear();
  const actions::Outcome outcome = actions::ApplyCommand(*state, actions::Recall{arrived.Serial()});
  EXPECT_FALSE(outcome.done);
  EXPECT_EQ(lastSeen.endCity, 5);

  // This one is under way and bound for the player's own city, but it belongs to Wei, so the
  // player cannot recall it.
  const worlds::Expedition theirs = Send(kWei, 5, 4);
  EXPECT_FALSE(actions::ApplyCommand(*state, actions::Recall{theirs.Serial()}).done);
  EXPECT_EQ(theirs->endCity, 4);

  // Recalling twice changes nothing further.
  const worlds::Expedition mine = Send(kPlayerCountryId, 4, 6);
  EXPECT_TRUE(actions::ApplyCommand(*state, actions::Recall{mine.Serial()}).done);
  EXPECT_TRUE(actions::ApplyCommand(*state, actions::Recall{mine.Serial()}).done);
  EXPECT_EQ(mine->endCity, 4);
}

// An expedition is named by its serial: the list shrinking under it as others arrive does not make
// a recall reach another one, and one that has arrived is no longer found.
TEST_F(ExpeditionList, ARecallReachesItsOwnExpeditionAfterOthersHaveLeftTheList) {
  Own(0, kPlayerCountryId);
  Own(1, kPlayerCountryId);
  const worlds::Expedition soon = Send(kPlayerCountryId, 0, 1);
  const worlds::Expedition later = Send(kPlayerCountryId, 0, 22);
  EXPECT_NE(soon.Serial(), later.Serial());
  // After 24 hours the one-step expedition has arrived, while the other still has 96 - 24 = 72 to
  // go and now stands first in the list. A recall by place would reach it in error.
  for (int hour = 0; hour < 24; ++hour) GameClock::Step(*state);
  ASSERT_EQ(state->attrList.size(), 1U);

  EXPECT_FALSE(actions::ApplyCommand(*state, actions::Recall{soon.Serial()}).done);
  EXPECT_TRUE(actions::ApplyCommand(*state, actions::Recall{later.Serial()}).done);
  EXPECT_EQ(state->attrList[0].endCity, 0);
  EXPECT_EQ(actions::ExpeditionRows(*state).at(0).serial, later.Serial());
}

}  // namespace
}  // namespace orvan::testing
