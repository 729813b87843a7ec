/*
 * Checks which entries the map offers for a city, depending on who owns it, whether it is the
 * current one and whether a scout report exists. Owners are set on the bare map, and the resulting
 * menu is compared by its texts in order and by the choices behind them.
 */
#include "actions/map_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/command.h"
#include "actions/scout_actions.h"
#include "map_world.h"

namespace orvan::testing {
namespace {

class MapMenu : public MapWorld {};

std::vector<std::string> Texts(const std::vector<actions::MapMenuEntry>& entries) {
  std::vector<std::string> texts;
  for (const actions::MapMenuEntry& entry : entries) texts.push_back(entry.text);
  return texts;
}

TEST_F(MapMenu, EachKindOfCityOffersItsEntries) {
  Own(11, kPlayerCountryId);
  Own(12, kPlayerCountryId);
  Own(13, kWei);
  // The selected city is the current one, and this alone makes 11 and 12 differ, as both belong to
  // the player.
  state->selectId = 11;
  struct Case {
    int city;
    std::vector<std::string> texts;
  };
  // The map's ids run from 0 to 99, so 100 names no city and gets an empty menu.
  const std::vector<Case> cases = {
      {50, {"出征", "侦察"}},                          // ownerless
      {13, {"出征", "侦察"}},                          // a computer's
      {12, {"出征", "切换到此城市", "运输到此城市"}},  // another city of the player
      {11, {"运输到此城市"}},                          // the current city
      {100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.city);
    EXPECT_EQ(Texts(actions::MapMenu(*state, c.city)), c.texts);
  }
  const auto entries = actions::MapMenu(*state, 12);
  EXPECT_EQ(entries[0].choice, actions::MapChoice::kExpedition);
  EXPECT_EQ(entries[1].choice, actions::MapChoice::kSwitch);
  EXPECT_EQ(entries[2].choice, actions::MapChoice::kTransport);
}

TEST_F(MapMenu, AScoutedCityOffersItsReportAfterTheScouting) {
  Own(11, kPlayerCountryId).golds = 1000;
  Own(13, kWei);
  state->selectId = 11;
  ASSERT_TRUE(actions::ApplyCommand(*state, actions::Scout{11, 13}).done);
  // No hour has passed since the command, so the report can be viewed at once.
  const auto entries = actions::MapMenu(*state, 13);
  EXPECT_EQ(Texts(entries), (std::vector<std::string>{"出征", "侦察", "查看侦察"}));
  EXPECT_EQ(entries[1].choice, actions::MapChoice::kScout);
  EXPECT_EQ(entries[2].choice, actions::MapChoice::kViewScout);
  // City 14 was not scouted: a report adds the entry to its own city's menu and to no other.
  EXPECT_EQ(Texts(actions::MapMenu(*state, 14)), (std::vector<std::string>{"出征", "侦察"}));
}

}  // namespace
}  // namespace orvan::testing
