/*
 * Checks what XUtils::CheckSave does to a loaded save with and without the "difficulty" entry.
 * LoadOldSave puts two countries of a new game at war, edits the game's JSON document and reads it
 * back through the codec, so CheckSave runs on a state that came from a save text. Counting the
 * hostile countries afterwards shows whether the wars were ended or kept.
 */
#include <gtest/gtest.h>

#include "model/x_utils.h"
#include "save_fixtures.h"

namespace orvan {
namespace {

using save_test::Json;

// A save made before the difficulty setting existed, with two countries at war with the player.
StatePtr LoadOldSave(const std::function<void(Json&)>& edit) {
  StatePtr state = save_test::NewGame();
  int hostile = 0;
  state->countryMap.ForEachValue([&](CountryModel& country) {
    // The && stops at the player's own country before hostile++ runs, so that country uses up
    // neither of the two places.
    if (country.id != kPlayerCountryId && hostile++ < 2) country.enemy = true;
  });
  Json document = SaveCodec::ToDocument(*state);
  edit(document["key"]);
  LoadResult loaded = SaveCodec::FromSaveText(save_test::SaveTextOf(document));
  EXPECT_TRUE(loaded) << loaded.error();
  return loaded.value();
}

int HostileCountries(const OrvanGlobal& state) {
  int count = 0;
  for (const auto& [id, country] : state.countryMap) count += country.enemy ? 1 : 0;
  return count;
}

TEST(CheckSave, SaveWithoutDifficultyBecomesDifficultyOneAtPeace) {
  StatePtr state = LoadOldSave([](Json& s) { s.erase("difficulty"); });
  ASSERT_EQ(HostileCountries(*state), 2);
  XUtils::CheckSave(*state);
  EXPECT_EQ(state->difficulty, 1);
  EXPECT_EQ(HostileCountries(*state), 0);
}

TEST(CheckSave, SaveWithDifficultyKeepsItsWars) {
  StatePtr state = LoadOldSave([](Json& s) { s["difficulty"] = 2; });
  XUtils::CheckSave(*state);
  EXPECT_EQ(state->difficulty, 2);
  EXPECT_EQ(HostileCountries(*state), 2);
}

}  // namespace
}  // namespace orvan
