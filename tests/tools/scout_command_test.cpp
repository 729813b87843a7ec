// Scouting and the odds from the command line: `orvan-cli act scout` and `orvan-cli odds`, run as
// the real program on saves made by `orvan-cli new`.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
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
using testing::StartsWith;

// Gives each test a fresh seeded save, the number of the player's capital and that of an ownerless
// city near it. Commands run as a program on files in folder_, while Load and Save let a test
// inspect or alter the same files through SaveCodec.
class ScoutCommand : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(
        Run({"new", "--name", "大汉国", "--difficulty", "1", "--seed", "7", "--out", "a.save"}).exitCode, 0);
    const StatePtr state = Load("a.save");
    ASSERT_NE(state, nullptr);
    capital_ = state->selectId;
    // The nearest ownerless city, north or south, which nobody develops while a test plays on.
    for (const int id : {capital_ - 10, capital_ + 10, capital_ - 1, capital_ + 1}) {
      // The range check comes first, so City is not asked for a number off the map when the
      // capital lies near an edge.
      if (id >= 0 && id < kCityCount && !state->City(id).IsOwned()) {
        target_ = id;
        break;
      }
    }
    // target_ starts at -1 and keeps that value if no candidate fits; the test then stops here
    // instead of passing a bad number to the commands.
    ASSERT_GE(target_, 0);
  }

  CliRun Run(const std::vector<std::string>& arguments) { return test::RunCli(folder_.path(), arguments); }

  // A function that returns a value cannot use ASSERT, so a bad save is recorded as a failure and
  // comes back as null. Callers that need a clear stop check for null before they use the state.
  StatePtr Load(const std::string& name) const {
    LoadResult loaded = SaveCodec::FromSaveText(test::ReadFileText(folder_ / name));
    EXPECT_TRUE(loaded.ok()) << loaded.error();
    return loaded.ok() ? std::move(loaded).value() : nullptr;
  }

  void Save(const std::string& name, const OrvanGlobal& state) const {
    std::ofstream(folder_ / name, std::ios::binary) << SaveCodec::ToSaveText(state);
  }

  static void SetStack(CityModel& city, const std::string& name, int level, std::int64_t count) {
    worlds::Garrison(city, worlds::Stack(name, level, count));
  }

  std::string Id(int id) const { return std::to_string(id); }

  test::TempFolder folder_;
  int capital_ = 0;
  int target_ = -1;
};

TEST_F(ScoutCommand, ChargesAHundredAndKeepsTheTargetAsItStoodFieldByField) {
  // The options of act come before the action; what follows the word scout is the city that pays
  // and then the city looked at.
  const CliRun act = Run({"act", "a.save", "--out", "b.save", "scout", Id(capital_), Id(target_)});
  ASSERT_EQ(act.exitCode, 0) << act.err;
  EXPECT_THAT(act.out, HasSubstr("LV1 0700/01/01 (刚刚)\n兵力:"));
  EXPECT_THAT(act.out, HasSubstr("price 100 gold\nwritten to b.save\n"));
  const StatePtr scouted = Load("b.save");
  ASSERT_NE(scouted, nullptr);
  // The capital starts with 1000 gold, so the price of 100 leaves 900.
  EXPECT_EQ(scouted->City(capital_).golds, 900);
  ASSERT_EQ(scouted->scoutReports.size(), 1U);
  // The "key" part is copied out of a temporary document. report and city below are references
  // into this copy, so it has to outlive them.
  const nlohmann::ordered_json document = SaveCodec::ToDocument(*scouted)["key"];
  const nlohmann::ordered_json& report = document["scoutReports"][0];
  const nlohmann::ordered_json& city = document["cityList"][target_];
  EXPECT_EQ(report["cityId"], target_);
  EXPECT_EQ(report["date"], document["timeDate"]);
  // The report must equal the city as saved. ordered_json compares objects in order, so even the
  // order of entries in soldierMap counts.
  for (const char* field : {"name", "ascription", "color2", "level", "soldierMap", "generalList"}) {
    EXPECT_EQ(report[field], city[field]) << field;
  }
}

TEST_F(ScoutCommand, NinetyNineGoldIsRefusedAndNothingWritten) {
  const StatePtr state = Load("a.save");
  // One gold below the price of 100, the closest amount that must be refused.
  state->City(capital_).golds = 99;
  Save("poor.save", *state);
  const CliRun act = Run({"act", "poor.save", "--out", "out.save", "scout", Id(capital_), Id(target_)});
  EXPECT_EQ(act.exitCode, 1);
  EXPECT_EQ(act.err, "orvan-cli act scout: 铜钱不足\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.save"));
  // a.save still has gold enough for the price, so this refusal can only come from the rule about
  // one's own cities.
  const CliRun own = Run({"act", "a.save", "--out", "out.save", "scout", Id(capital_), Id(capital_)});
  EXPECT_EQ(own.exitCode, 1);
  EXPECT_EQ(own.err, "orvan-cli act scout: 不能侦察本国城池\n");
}

TEST_F(ScoutCommand, OddsNeedAReportAndAgreeWithTheBattleThatFollows) {
  const StatePtr state = Load("a.save");
  // The cavalry serves the certain victory and the infantry the hopeless attack; odds accepts only
  // troops the sending city has.
  SetStack(state->City(capital_), "五级骑兵", 5, 3000);
  SetStack(state->City(capital_), "一级步兵", 1, 40);
  Save("army.save", *state);
  // A missing report is an answer and not an error: exit code 0 and this one line, with no figures
  // that would give the garrison away.
  const CliRun unscouted = Run({"odds", "army.save", Id(capital_), Id(target_)});
  ASSERT_EQ(unscouted.exitCode, 0) << unscouted.err;
  EXPECT_EQ(unscouted.out, "未侦察，胜负难料\n");

  ASSERT_EQ(Run({"act", "army.save", "--out", "b.save", "scout", Id(capital_), Id(target_)}).exitCode, 0);
  const CliRun odds = Run({"odds", "b.save", Id(capital_), Id(target_), "五级骑兵=3000"});
  ASSERT_EQ(odds.exitCode, 0) << odds.err;
  EXPECT_THAT(odds.out, StartsWith("据侦察(刚刚):胜算约100%，预计损失约"));
  // Even 2000 wins out of 2000 leave some doubt: the interval reaches down to 99.8%, which is the
  // 0.2% shown after it.
  EXPECT_THAT(odds.out, HasSubstr("\nbattles 2000, won 2000: 100.0% (95%: 99.8% to 100.0%, ±0.2%)\n"));
  EXPECT_THAT(odds.out, HasSubstr("soldiers 3000 against "));
  // One soldier cannot win, and the expected loss is that one soldier.
  const CliRun hopeless = Run({"odds", "b.save", Id(capital_), Id(target_), "一级步兵=1"});
  ASSERT_EQ(hopeless.exitCode, 0) << hopeless.err;
  EXPECT_THAT(hopeless.out, StartsWith("据侦察(刚刚):胜算约0%，预计损失约1兵\n"));

  // The army sent as estimated takes the city a day later.
  ASSERT_EQ(Run({"act", "b.save", "--out", "c.save", "send", Id(capital_), Id(target_), "soldiers",
                 "五级骑兵=3000"})
                .exitCode,
            0);
  // The target is one step away and a step takes 24 hours, so the battle falls within this run.
  ASSERT_EQ(Run({"run", "c.save", "--hours", "24", "--seed", "1", "--out", "d.save"}).exitCode, 0);
  EXPECT_TRUE(Load("d.save")->City(target_).IsPlayers());
}

TEST_F(ScoutCommand, OddsRefuseWhatTheCityCannotField) {
  // Scouting first keeps a missing report from deciding the outcome of the lines below.
  ASSERT_EQ(Run({"act", "a.save", "--out", "b.save", "scout", Id(capital_), Id(target_)}).exitCode, 0);
  // In order: no target, troops the capital does not have, an unknown general, a troop name
  // without "=count", and 100 as the target city. These count as faulty arguments and end with 2,
  // unlike a refused scout, which ends with 1.
  const std::vector<std::vector<std::string>> lines = {
      {"odds", "b.save", Id(capital_)},
      {"odds", "b.save", Id(capital_), Id(target_), "五级骑兵=1"},
      {"odds", "b.save", Id(capital_), Id(target_), "--general", "无名"},
      {"odds", "b.save", Id(capital_), Id(target_), "一级步兵"},
      {"odds", "b.save", Id(capital_), "100"},
  };
  for (const auto& line : lines) {
    const CliRun run = Run(line);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_THAT(run.err, HasSubstr("orvan-cli odds"));
  }
}

}  // namespace
}  // namespace orvan
