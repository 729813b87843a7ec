// The course of the war in the save: the twelfth field "history", read within bounds and checked.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/war_history.h"
#include "save_fixtures.h"

namespace orvan {
namespace {

using save_test::Json;
using save_test::SaveTextOf;
using testing::ElementsAre;
using testing::StartsWith;

// Lists the keys in the order the document holds them, so a test can check a field's place and not
// just its presence.
std::vector<std::string> KeysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// A new game recorded on the first of every month for `months` months after its first day.
StatePtr GameOfMonths(int months) {
  StatePtr state = save_test::NewGame();
  for (int i = 0; i < months; ++i) {
    // The month moves on before each recording, so each point is dated after the one before it, as
    // the reader demands. After December the month reaches 13 and wraps to January of the next
    // year.
    if (++state->timeDate.month > 12) {
      state->timeDate.month = 1;
      ++state->timeDate.year;
    }
    war_history::Record(*state);
  }
  return state;
}

TEST(HistorySave, TravelsAsTheTwelfthFieldAndComesBackUnchanged) {
  const StatePtr state = GameOfMonths(30);
  state->City(state->selectId).golds = 77;
  // The date has not moved since the last point, and the reader refuses two points of one date. So
  // this recording has to replace the last point, which the 77 found after loading confirms.
  war_history::Record(*state);
  const Json document = SaveCodec::ToDocument(*state);
  const Json& saved = document["key"];
  // Twelve, because "goalsClosed" is left out while it is not set; "history" is then the last key.
  EXPECT_EQ(KeysOf(saved).size(), 12U);
  EXPECT_EQ(KeysOf(saved).back(), "history");
  EXPECT_THAT(KeysOf(saved["history"][0]), ElementsAre("date", "countryIds", "cities", "soldiers", "gold"));
  EXPECT_EQ(saved["history"][0]["date"], "0700-01-01T00:00:00");

  const LoadResult loaded = SaveCodec::FromSaveText(SaveCodec::ToSaveText(*state));
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_EQ(SaveCodec::ToDocument(*loaded.value()), document);
  EXPECT_EQ(loaded.value()->history.back().gold.back(), 77);
  EXPECT_EQ(loaded.value()->history.size(), state->history.size());
}

TEST(HistorySave, AnOlderSaveWithoutItLoadsWithAnEmptyRecordAndIsWrittenAsBefore) {
  StatePtr state = save_test::NewGame();
  Json document = SaveCodec::ToDocument(*state);
  document["key"].erase("history");
  const std::string olderText = SaveTextOf(document);
  const LoadResult loaded = SaveCodec::FromSaveText(olderText);
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_TRUE(loaded.value()->history.empty());
  // An empty record is left out when written, so loading an older save and saving it again adds no
  // "history" entry.
  EXPECT_EQ(SaveCodec::ToSaveText(*loaded.value()), olderText);
}

TEST(HistorySave, ACenturyStaysUnder50KilobytesEvenWithTheLargestAmounts) {
  StatePtr state = save_test::NewGame();
  // Every city owned, each country's gold and soldiers summed to eleven digits: a century-long game
  // of seed 7 ends with its strongest country at 1 100 000 000 gold and 5 600 000 soldiers.
  int owner = 0;
  std::vector<int> ids;
  for (const auto& [id, country] : state->countryMap) ids.push_back(id);
  for (auto& city : state->cityList) {
    // Deals the cities out to the countries in turn. With 100 cities and 9 countries the first
    // country gets 12 and the others 11, so the smallest sum is 11 times 999 999 999, or 10 999
    // 999 989: eleven digits.
    city.ChangeOwner(ids[static_cast<std::size_t>(owner++) % ids.size()]);
    city.golds = 999'999'999;
    worlds::Garrison(city, worlds::Stack("一级步兵", 1, 999'999'999));
  }
  state->history.clear();
  // Both ends count, so this makes 1201 recordings, yet 123 points remain. The size bound below
  // rests on this thinning; a point kept for each month would make the list almost ten times as
  // long.
  for (int month = 0; month <= 100 * 12; ++month) {
    war_history::Record(*state);
    if (++state->timeDate.month > 12) {
      state->timeDate.month = 1;
      ++state->timeDate.year;
    }
  }
  EXPECT_EQ(state->history.size(), 123U);
  const std::string text = SaveCodec::ToDocument(*state)["key"]["history"].dump();
  // The bound is on the compact JSON of the history alone; Base64 makes it a third longer in the
  // save text.
  EXPECT_LT(text.size(), 50U * 1024) << text.size();
}

// One edit to a good history and the start of the reason it must give. A reason may stop early
// where the rest depends on the game, as with the id of the country listed twice.
struct BrokenHistoryCase {
  std::string what;
  std::function<void(Json& history)> breakIt;
  std::string reason;
};

TEST(HistorySave, RefusesAHistoryTheChartsCouldNotDraw) {
  const BrokenHistoryCase cases[] = {
      {"dates out of order", [](Json& h) { h[1]["date"] = "0699-01-01T00:00:00"; },
       "history[1].date: expected a date after the point before, found 0699-01-01T00:00:00"},
      {"the same date twice", [](Json& h) { h[1]["date"] = h[0]["date"]; },
       "history[1].date: expected a date after the point before"},
      {"a short list", [](Json& h) { h[2]["gold"].erase(0); },
       "history[2].gold: expected 9 entries, one per country, found 8"},
      {"a country not in the game", [](Json& h) { h[0]["countryIds"][3] = 42; },
       "history[0].countryIds[3]: country 42 is not in countryMap"},
      {"a country listed twice", [](Json& h) { h[0]["countryIds"][1] = h[0]["countryIds"][0]; },
       "history[0].countryIds[1]: country "},
      {"more cities than the map", [](Json& h) { h[0]["cities"][0] = 101; },
       "history[0].cities[0]: expected 0 to 100 cities, found 101"},
      {"negative soldiers", [](Json& h) { h[0]["soldiers"][4] = -1; },
       "history[0].soldiers[4]: expected an amount of 0 or more, found -1"},
      {"not a date", [](Json& h) { h[0]["date"] = "soon"; }, "history[0].date: \"soon\" is not a date"},
      {"a record for the list", [](Json& h) { h = Json::object(); }, "history: expected a list"},
      {"a text for an amount", [](Json& h) { h[0]["gold"][0] = "much"; },
       "history[0].gold[0]: expected a whole number"},
  };
  // Three months after the first point give the entries h[0] to h[2] that the cases edit.
  const Json good = SaveCodec::ToDocument(*GameOfMonths(3));
  for (const BrokenHistoryCase& c : cases) {
    // Each case starts from a fresh copy, so the reason found belongs to that one edit.
    Json document = good;
    c.breakIt(document["key"]["history"]);
    const LoadResult loaded = SaveCodec::FromSaveText(SaveTextOf(document));
    ASSERT_FALSE(loaded) << c.what;
    EXPECT_THAT(loaded.error(), StartsWith(c.reason)) << c.what;
  }
}

TEST(HistorySave, TheReadersListBoundCoversThePoints) {
  Json document = SaveCodec::ToDocument(*GameOfMonths(0));
  Json& history = document["key"]["history"];
  // Copied before the list is emptied, since `history` refers into the document itself.
  const Json point = history[0];
  history = Json::array();
  // The loop includes the bound, which makes 10001 points, one too many. They all have the same
  // date, which is refused too, so the expected reason shows that the size is checked before the
  // order of dates.
  for (std::size_t i = 0; i <= SaveCodec::kMaxListEntries; ++i) history.push_back(point);
  const LoadResult loaded = SaveCodec::FromSaveText(SaveTextOf(document));
  ASSERT_FALSE(loaded);
  EXPECT_THAT(loaded.error(), testing::HasSubstr("history: more than 10000 entries"));
}

}  // namespace
}  // namespace orvan
