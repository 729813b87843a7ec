// orvan-cli history on a game played for thirty years by orvan-cli run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/temp_folder.h"
#include "engine/war_history.h"
#include "model/game_date.h"
#include "tools/cli_runner.h"

namespace orvan {
namespace {

using Json = nlohmann::ordered_json;
using test::CliRun;
using testing::HasSubstr;

// One data row of the history output. It also serves as the sum per country taken from the save,
// where the zero defaults matter: a country that owns no city must compare as 0 cities, 0 soldiers
// and 0 gold.
struct CsvRow {
  std::string date;
  std::string country;
  std::int64_t cities = 0;
  std::int64_t soldiers = 0;
  std::int64_t gold = 0;
};

// Cuts at each comma and knows nothing of CSV quotes, so it suits only rows whose country name
// holds no comma, as in the thirty-year game. An empty last field is dropped: "a,b," gives two
// fields, not three.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

// GoogleTest builds a new fixture for each test, so the files one test writes are never there for
// another.
class OrvanCliHistory : public testing::Test {
 protected:
  CliRun Run(const std::vector<std::string>& arguments) { return test::RunCli(folder_.path(), arguments); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  // Returns the object under the document's "key", so a caller that encodes it again must wrap it
  // first. EXPECT is used because a fatal ASSERT cannot return from a function with a result; if
  // the output is not JSON, parse throws and the test fails there.
  Json Decoded(const std::string& save) {
    const CliRun decode = Run({"decode", save});
    EXPECT_EQ(decode.exitCode, 0) << decode.err;
    return Json::parse(decode.out)["key"];
  }

  // A seeded new game whose capital no army takes, so that the player's country lasts the thirty
  // years and the run plays them all.
  void MakeAFortressGame() {
    const CliRun made =
        Run({"new", "--name", "大汉国", "--difficulty", "1", "--seed", "7", "--out", "a.save"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    Json document = Json{{"key", Decoded("a.save")}};
    // selectId serves as the index of the capital in cityList. The reference matters: the edits
    // below must change the document itself, not a copy.
    Json& capital = document["key"]["cityList"][document["key"]["selectId"].get<int>()];
    // Each inner list is a pair that starts with a string, so the JSON library builds objects
    // here, not arrays. The assignment replaces the whole map and leaves one stack of a billion
    // soldiers.
    capital["soldierMap"] = {
        {"一级步兵", {{"name", "一级步兵"}, {"level", 1}, {"type", 0}, {"count", 1000000000}, {"time", 0}}}};
    // A million units for each of the billion soldiers, to cover the 262968 hours of the run.
    capital["warehouse"] = {
        {"粮食", {{"name", "粮食"}, {"count", 1000000000000000}, {"price", 1}, {"isSale", 0}, {"time", 0}}}};
    // value is raised together with maxValue, so that the two stay equal.
    for (Json& work : capital["defensesList"]) {
      work["level"] = 50;
      work["maxValue"] = 1000000000;
      work["value"] = 1000000000;
    }
    Write("fortress.json", document.dump());
    const CliRun encoded = Run({"encode", "fortress.json", "--out", "fortress.save"});
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
  }

  test::TempFolder folder_;
};

// The rows are checked twice: first their number and dates, then the last point against sums
// worked out from the save itself.
TEST_F(OrvanCliHistory, ThirtyYearsOfPlayKeepTheBoundedPointsAndEndWithTheCitiesOfEachCountry) {
  // A fatal failure inside the helper only leaves the helper; this wrapper ends the test as well.
  ASSERT_NO_FATAL_FAILURE(MakeAFortressGame());
  // 0700/01/01 to 0730/01/01: 30 years of 365 days and the 7 leap days of 704 to 728.
  const std::string hours = std::to_string((30 * 365 + 7) * 24);
  const CliRun run = Run({"run", "fortress.save", "--hours", hours, "--seed", "1", "--out", "after.save",
                          "--progress", "never"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // A run that stopped early would have fewer points, so the end date is settled before any row is
  // counted.
  ASSERT_THAT(run.out, HasSubstr("to 0730/01/01 00:00:00"));

  const CliRun history = Run({"history", "after.save"});
  ASSERT_EQ(history.exitCode, 0) << history.err;
  std::istringstream lines(history.out);
  std::string header;
  std::getline(lines, header);
  EXPECT_EQ(header, "date,country,cities,soldiers,gold");
  std::vector<CsvRow> rows;
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> f = Split(line);
    // Guards the indexes f[0] to f[4] on the next line.
    ASSERT_EQ(f.size(), 5U) << line;
    rows.push_back({f[0], f[1], std::stoll(f[2]), std::stoll(f[3]), std::stoll(f[4])});
  }

  const Json state = Decoded("after.save");
  const std::size_t countries = state["countryMap"].size();
  const std::size_t points = war_history::BoundedPointCount(GameDate::Of(700, 1, 1), GameDate::Of(730, 1, 1));
  // 29 yearly points from 0700 to 0728, then 24 monthly ones from 0728-02 to 0730-01: 29 + 24 =
  // 53.
  EXPECT_EQ(points, 53U);
  // A point is a block of one row per country, so point p starts at row p * countries. The check
  // is fatal because the indexes below rely on it.
  ASSERT_EQ(rows.size(), points * countries);
  EXPECT_EQ(rows.front().date, "0700-01-01");
  EXPECT_EQ(rows[countries * 28].date, "0728-01-01");  // the last of the yearly points
  EXPECT_EQ(rows[countries * 29].date, "0728-02-01");  // the first of the monthly ones
  EXPECT_EQ(rows.back().date, "0730-01-01");

  // The last point is the world as the run left it, country by country.
  std::map<std::string, CsvRow> expected;
  // Cities name their owner by number and the rows by name; this map joins the two.
  std::map<int, std::string> nameOf;
  for (const auto& [id, country] : state["countryMap"].items()) {
    nameOf[std::stoi(id)] = country["name"];
    // Makes an entry even for a country that has lost all its cities, since the history still has
    // a row for it.
    expected[country["name"]].country = country["name"];
  }
  for (const Json& city : state["cityList"]) {
    const auto owner = nameOf.find(city["ascription"].get<int>());
    // A city whose ascription is no country of the map counts for nobody.
    if (owner == nameOf.end()) continue;
    CsvRow& sums = expected[owner->second];
    ++sums.cities;
    sums.gold += city["golds"].get<std::int64_t>();
    for (const auto& [name, stack] : city["soldierMap"].items())
      sums.soldiers += stack["count"].get<std::int64_t>();
  }
  std::int64_t citiesAtTheEnd = 0;
  // The last block of rows: with nine countries, rows 468 to 476 of 477.
  for (std::size_t i = rows.size() - countries; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    // Must come before the lookup below, because operator[] would quietly add an empty entry for
    // an unknown name.
    ASSERT_TRUE(expected.contains(row.country)) << row.country;
    const CsvRow& sums = expected[row.country];
    EXPECT_EQ(row.cities, sums.cities) << row.country;
    EXPECT_EQ(row.soldiers, sums.soldiers) << row.country;
    EXPECT_EQ(row.gold, sums.gold) << row.country;
    citiesAtTheEnd += row.cities;
  }
  EXPECT_GT(citiesAtTheEnd, 10);  // the war spread over the map
}

TEST_F(OrvanCliHistory, QuotesANameWithACommaAndRefusesAFileThatIsNoSave) {
  const CliRun made =
      Run({"new", "--name", "汉,\"楚\"", "--difficulty", "1", "--seed", "7", "--out", "a.save"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  const CliRun history = Run({"history", "a.save"});
  ASSERT_EQ(history.exitCode, 0) << history.err;
  // The name is put in quotes and its own quotes are doubled. The leading line break ties the
  // match to the start of a row, and a new game already has this one point: 1 city, 0 soldiers,
  // 1000 gold.
  EXPECT_THAT(history.out, HasSubstr("\n0700-01-01,\"汉,\"\"楚\"\"\",1,0,1000\n"));

  Write("garbage.save", "garbage");
  const CliRun refused = Run({"history", "garbage.save"});
  // Exit code 1 stands for a file that cannot be used, 2 for a wrong command line, as in the last
  // check.
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_THAT(refused.err, HasSubstr("garbage.save: not a save"));
  EXPECT_EQ(Run({"history"}).exitCode, 2);
}

}  // namespace
}  // namespace orvan
