/*
 * Checks what the player is told about armies and convoys on the move and about hunger, by
 * comparing the text of orvan-cli with the state in the save files. A test alters state_ in
 * memory, writes it with Save, lets the program play or list that file, and loads the result again
 * where it needs figures. Changes to state_ after Save do not reach the file already written.
 * Expected names, distances and dates are worked out from the state, so they do not depend on
 * where the seeded world puts its cities.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/temp_folder.h"
#include "model/records.h"
#include "save/save_codec.h"
#include "tools/cli_runner.h"
#include "world_builder.h"

namespace orvan {
namespace {

using test::CliRun;
using testing::HasSubstr;

// getline drops the newline, so "a\nb\n" gives two lines and a final newline adds no empty one.
// Empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Keeps the order and any repeats, so a caller can check the size to prove that a line was printed
// exactly once.
std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& line : Lines(text))
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

// Saves crafted from a new seeded world, played and read by the real program: the war room as CSV
// (`timeline`) and the news of the hours (`run --news`).
class WarRoomOfTheCli : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(
        Run({"new", "--name", "大汉国", "--difficulty", "1", "--seed", "7", "--out", "new.save"}).exitCode,
        0);
    state_ = Load("new.save");
    ASSERT_NE(state_, nullptr);
    // 02:00: the next hour is the hour of the computers' war decisions and of the player's meal.
    state_->timeDate = GameDate::Of(700, 1, 1, 2);
    // The state holds the clock twice, as a date and as text. Both are set so that the save does
    // not contradict itself.
    state_->time = state_->timeDate.ToClockText();
  }

  CliRun Run(const std::vector<std::string>& arguments) { return test::RunCli(folder_.path(), arguments); }

  StatePtr Load(const std::string& name) const {
    LoadResult loaded = SaveCodec::FromSaveText(test::ReadFileText(folder_.path() / name));
    EXPECT_TRUE(loaded.ok()) << loaded.error();
    return loaded.ok() ? std::move(loaded).value() : nullptr;
  }
  // Writes state_ as it stands now, in binary mode so that the text reaches the file unchanged.
  void Save(const std::string& name) const {
    std::ofstream(folder_.path() / name, std::ios::binary) << SaveCodec::ToSaveText(*state_);
  }

  CityModel& Capital() { return state_->cityList.at(static_cast<std::size_t>(state_->selectId)); }

  // The first computer country's capital, at war with the player and 3,000 soldiers strong: at
  // 03:00 it strikes back at the player's only city.
  CountryModel& HostileCountry() {
    // Iterates by reference, because the garrison has to change in state_ itself. The returned
    // country is also a part of state_ and lives only as long as it does.
    for (auto& city : state_->cityList) {
      if (!city.IsComputers()) continue;
      CountryModel& country = *state_->FindCountry(city.Ascription());
      country.enemy = true;
      worlds::Garrison(city, worlds::Stack("一级步兵", 1, 3000));
      from_ = city.Name();
      // City numbers run along rows of ten, so id / 10 is the row and id % 10 the column. From 34
      // to 52 it is 2 rows and 2 columns, a distance of 4.
      distance_ =
          std::abs(city.id / 10 - state_->selectId / 10) + std::abs(city.id % 10 - state_->selectId % 10);
      return country;
    }
    // The function returns a reference and has nothing to refer to here; the exception fails the
    // test with a clear reason.
    throw std::logic_error("a new world without a computer city");
  }

  test::TempFolder folder_;
  StatePtr state_;
  // from_ and distance_ are filled in by HostileCountry and mean nothing before that call.
  std::string from_;
  int distance_ = 0;
};

TEST_F(WarRoomOfTheCli, AnArmySentAt0300IsNewsInItsHourAndOnTheTimelineUntilItArrives) {
  // This has to come before Save, so that the war and the 3000 soldiers are in the file the
  // program plays.
  const std::string country = HostileCountry().name;
  const std::string capital = Capital().Name();
  Save("crafted.save");

  const CliRun hour = Run({"run", "crafted.save", "--hours", "1", "--seed", "3", "--out", "after.save",
                           "--progress", "never", "--log", "--news"});
  ASSERT_EQ(hour.exitCode, 0) << hour.err;
  // Each step of distance takes 24 hours, and one of them is already counted off when the played
  // hour ends. A distance of 4 leaves 95 hours.
  const int hoursLeft = distance_ * 24 - 1;
  // 1500 is half of the 3000 soldiers placed in the attacking city.
  EXPECT_THAT(hour.out, HasSubstr("  news: 敌军来袭:" + country + "出兵1500人进攻" + capital + "," +
                                  std::to_string(hoursLeft) + "小时后抵达\n"));

  const CliRun timeline = Run({"timeline", "after.save"});
  ASSERT_EQ(timeline.exitCode, 0) << timeline.err;
  const std::vector<std::string> lines = Lines(timeline.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "kind,country,from,to,soldiers,generals,gold,arrival,hours_left");
  const std::vector<std::string> hostile = LinesWith(timeline.out, "来犯," + country + ",");
  ASSERT_EQ(hostile.size(), 1U) << timeline.out;
  const StatePtr after = Load("after.save");
  GameDate arrival = after->timeDate;
  // The expected arrival counts from the clock of the saved game. At 03:00 on 01/01 with 23 hours
  // left it is 02:00 on 01/02.
  arrival.AddHours(hoursLeft);
  // The number of generals is read from the last expedition in the save, as the computer chooses
  // them. The first 16 characters of the clock text run up to the minutes and leave out the
  // seconds.
  EXPECT_EQ(hostile[0], "来犯," + country + "," + from_ + "," + capital + ",1500," +
                            std::to_string(after->attrList.back().generalList.size()) + ",0," +
                            arrival.ToClockText().substr(0, 16) + "," + std::to_string(hoursLeft));

  // Plays exactly the hours the timeline promised, so a battle that came later than announced
  // would be missing from the output.
  const CliRun march = Run({"run", "after.save", "--hours", std::to_string(hoursLeft), "--seed", "3", "--out",
                            "arrived.save", "--progress", "never", "--news"});
  ASSERT_EQ(march.exitCode, 0) << march.err;
  const std::vector<std::string> battles =
      LinesWith(march.out, "  battle: " + capital + "之战 · " + country + " 攻 大汉国 · ");
  ASSERT_EQ(battles.size(), 1U) << march.out;
  // Who wins is left open; the test is about the battle taking place and being reported.
  EXPECT_TRUE(battles[0].ends_with("我军胜利") || battles[0].ends_with("我军战败")) << battles[0];
  // An army that has arrived must no longer be listed as on its way.
  EXPECT_TRUE(LinesWith(Run({"timeline", "arrived.save"}).out, "来犯," + country + ",").empty());
}

TEST_F(WarRoomOfTheCli, StarvationNewsCountsTheSoldiersTheSaveLost) {
  CityModel& capital = Capital();
  // With no grain in the warehouse, the meal of the next hour cannot feed the 30 soldiers.
  capital.warehouse.Erase("粮食");
  worlds::Garrison(capital, worlds::Stack("一级步兵", 1, 30));
  Save("hungry.save");

  const CliRun hour = Run({"run", "hungry.save", "--hours", "1", "--seed", "3", "--out", "after.save",
                           "--progress", "never", "--news"});
  ASSERT_EQ(hour.exitCode, 0) << hour.err;
  const StatePtr after = Load("after.save");
  // The dead are counted from the save and not from the news, so the two can be compared. If 18 of
  // the 30 were left, the news would have to say 12.
  const std::int64_t lost =
      30 - after->cityList.at(static_cast<std::size_t>(after->selectId)).GetSoldierMapCount();
  // Makes sure that somebody starved at all before the number in the news is compared.
  EXPECT_GT(lost, 0);
  EXPECT_THAT(hour.out,
              HasSubstr("  news: " + capital.Name() + "缺粮,饿死士兵" + std::to_string(lost) + "人\n"));
}

TEST_F(WarRoomOfTheCli, TheTimelineOfAQuietSaveIsItsHeadingAndNamesAreQuotedAsCsvQuotesThem) {
  Save("quiet.save");
  EXPECT_EQ(Run({"timeline", "quiet.save"}).out,
            "kind,country,from,to,soldiers,generals,gold,arrival,hours_left\n");

  // The name holds both a comma and quotes. CSV puts such a field in quotes and doubles the quotes
  // inside it, as the expected line shows.
  Capital().Rename("甲,\"乙\"");
  AttrModel convoy;
  convoy.countryId = kPlayerCountryId;
  convoy.startCity = state_->selectId;
  // Start and end are the same city, so the awkward name has to come out right in both columns.
  convoy.endCity = state_->selectId;
  convoy.cost = 50;
  // Five hours from the 02:00 set in SetUp give the arrival at 07:00.
  convoy.time = 5;
  state_->SendExpedition(std::move(convoy));
  Save("convoy.save");
  const std::vector<std::string> lines = Lines(Run({"timeline", "convoy.save"}).out);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[1], "运输,大汉国,\"甲,\"\"乙\"\"\",\"甲,\"\"乙\"\"\",0,0,50,0700/01/01 07:00,5");
}

// The exit code is 1, as for the other commands given a save that is not there, and the message
// names the file.
TEST_F(WarRoomOfTheCli, AMissingSaveIsAFileError) {
  const CliRun run = Run({"timeline", "missing.save"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("missing.save"));
}

}  // namespace
}  // namespace orvan
