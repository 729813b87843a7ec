// The closing of the first goals in the save: an addition after "history", written only once set.

#include <gtest/gtest.h>

#include <string>

#include "save_fixtures.h"

namespace orvan {
namespace {

using save_test::Json;

TEST(GoalsClosedSave, LeftOutUntilClosedSoAGameThatNeverClosedThemIsWrittenAsBefore) {
  const StatePtr state = save_test::NewGame();
  const Json open = SaveCodec::ToDocument(*state);
  // The field is left out rather than written as false, so a game with its goals open has the same
  // text as one from before the field.
  EXPECT_FALSE(open["key"].contains("goalsClosed"));

  state->goalsClosed.set = true;
  const Json closed = SaveCodec::ToDocument(*state);
  ASSERT_TRUE(closed["key"].contains("goalsClosed"));
  EXPECT_EQ(closed["key"]["goalsClosed"], true);
  // Adding the field must not move the others: countryMap stays the first key.
  EXPECT_EQ(closed["key"].items().begin().key(), "countryMap");

  const LoadResult loaded = SaveCodec::FromSaveText(SaveCodec::ToSaveText(*state));
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_TRUE(loaded.value()->goalsClosed.set);
  EXPECT_EQ(SaveCodec::ToDocument(*loaded.value()), closed);
}

TEST(GoalsClosedSave, AnOlderSaveLoadsWithTheGoalsOpenAndABadValueIsRefused) {
  const StatePtr state = save_test::NewGame();
  const std::string olderText = SaveCodec::ToSaveText(*state);
  const LoadResult older = SaveCodec::FromSaveText(olderText);
  ASSERT_TRUE(older) << older.error();
  EXPECT_FALSE(older.value()->goalsClosed.set);
  // Absent is read as open, and open is left out again, so an older save keeps its exact text.
  EXPECT_EQ(SaveCodec::ToSaveText(*older.value()), olderText);

  Json document = SaveCodec::ToDocument(*state);
  // A number is not taken for a truth value: 1 is refused, not read as true, and the reason names
  // the field.
  document["key"]["goalsClosed"] = 1;
  const LoadResult bad = SaveCodec::FromSaveText(save_test::SaveTextOf(document));
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find("goalsClosed"), std::string::npos) << bad.error();
}

}  // namespace
}  // namespace orvan
