/*
 * Tests the act command of the command-line program from outside: the fixture makes a fresh
 * a.save, each test runs the program as a child process in the fixture's folder, and judges the
 * exit code, the two output streams and the save files. Load and Save bypass the program and use
 * the codec in process, to inspect a result or to prepare a state that the new command does not
 * give. Longer tests feed one command's output save to the next, so the order of their runs
 * matters. Exit code 1 stands for an action the game refuses, 2 for a wrong command line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/temp_folder.h"
#include "model/records.h"
#include "model/x_utils.h"
#include "save/save_codec.h"
#include "tools/cli_runner.h"

namespace orvan {
namespace {

using test::CliRun;
using testing::HasSubstr;
using testing::StartsWith;

// `orvan-cli act` on saves made by `orvan-cli new`, run as the real program.
class ActCommand : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test goes on without a.save. Exact
  // figures expected further down, such as 1000 starting gold, rest on these arguments.
  void SetUp() override {
    ASSERT_EQ(
        Run({"new", "--name", "大汉国", "--difficulty", "1", "--seed", "7", "--out", "a.save"}).exitCode, 0);
    // Kept as text because it is mostly passed back to the program as a CITY argument.
    capital_ = std::to_string(Load("a.save")->selectId);
  }

  // The child process starts with the folder as its working directory, which is why the tests can
  // pass bare file names such as a.save.
  CliRun Run(const std::vector<std::string>& arguments) { return test::RunCli(folder_.path(), arguments); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

  // Gives null after recording a failure when the text does not decode. EXPECT is used because
  // gtest's ASSERT macros cannot stand in a function that returns a value, so callers that need
  // the state assert on the pointer themselves.
  StatePtr Load(const std::string& name) const {
    LoadResult loaded = SaveCodec::FromSaveText(test::ReadFileText(folder_ / name));
    EXPECT_TRUE(loaded.ok()) << loaded.error();
    return loaded.ok() ? std::move(loaded).value() : nullptr;
  }

  void Save(const std::string& name, const OrvanGlobal& state) const {
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before a following Run reads it.
    std::ofstream(folder_ / name, std::ios::binary) << SaveCodec::ToSaveText(state);
  }

  // The summary's line for the capital's first plot.
  std::string FirstPlotLine(const std::string& save) {
    const CliRun show = Run({"show", save});
    EXPECT_EQ(show.exitCode, 0) << show.err;
    std::istringstream in(show.out);
    // Looks for the first line containing "plots:" and returns the one below it. Without such a
    // heading the result is empty, and the callers' HasSubstr checks then fail.
    for (std::string line; std::getline(in, line);) {
      if (line.find("plots:") == std::string::npos) continue;
      std::getline(in, line);
      return line;
    }
    return {};
  }

  test::TempFolder folder_;
  std::string capital_;
};

TEST_F(ActCommand, BuildsAGoldMineThatTheRunFinishes) {
  const CliRun act = Run({"act", "a.save", "--out", "b.save", "build", capital_, "1", "金矿"});
  ASSERT_EQ(act.exitCode, 0) << act.err;
  EXPECT_EQ(act.out, "price 100 gold\ntime 72 hours\nwritten to b.save\n");
  const StatePtr built = Load("b.save");
  ASSERT_NE(built, nullptr);
  // The new game's 1000 gold less the quoted price of 100: the price is taken when the order is
  // given, not when the mine is finished.
  EXPECT_EQ(built->City(built->selectId).golds, 900);
  EXPECT_EQ(Load("a.save")->City(built->selectId).golds, 1000) << "FILE itself is left as it was";
  EXPECT_THAT(FirstPlotLine("b.save"), HasSubstr("金矿  level 1  building, 72 h left"));

  // Runs exactly the 72 hours that act quoted, so the test also fails if the building needs one
  // hour more than promised.
  ASSERT_EQ(Run({"run", "b.save", "--hours", "72", "--seed", "1", "--out", "c.save"}).exitCode, 0);
  EXPECT_THAT(FirstPlotLine("c.save"), HasSubstr("金矿  level 1  ready"));
}

TEST_F(ActCommand, RefusesWithTheGamesTextAndWritesNothing) {
  const StatePtr state = Load("a.save");
  ASSERT_NE(state, nullptr);
  // One gold short of the mine's price of 100, the closest amount that must still be refused.
  state->City(state->selectId).golds = 99;
  Save("poor.save", *state);

  const CliRun act = Run({"act", "poor.save", "--out", "out.save", "build", capital_, "1", "金矿"});
  EXPECT_EQ(act.exitCode, 1);
  // A refusal goes to the error stream with the program and action named before the game's text,
  // while standard output stays empty for scripts that read it.
  EXPECT_EQ(act.err, "orvan-cli act build: 铜钱不足\n");
  EXPECT_EQ(act.out, "");
  EXPECT_FALSE(Exists("out.save"));
}

TEST_F(ActCommand, ToastsAndPricesOfALongerPlay) {
  // A workshop, its goods, then soldiers trained from them, as a player would go about it.
  ASSERT_EQ(Run({"act", "a.save", "--out", "b.save", "build", capital_, "1", "工部"}).exitCode, 0);
  // FILE and --out name the same save here, so it is read and then replaced, and the steps of the
  // play add up in b.save.
  ASSERT_EQ(Run({"act", "b.save", "--out", "b.save", "build", capital_, "2", "兵营"}).exitCode, 0);
  ASSERT_EQ(Run({"run", "b.save", "--hours", "72", "--seed", "1", "--out", "b.save"}).exitCode, 0);
  const CliRun produce = Run({"act", "b.save", "--out", "b.save", "produce", capital_, "一级步兵装备", "3"});
  ASSERT_EQ(produce.exitCode, 0) << produce.err;
  // Three pieces cost 30 gold and 30 hours, or 10 of each apiece. Only the start is compared,
  // because more output may follow these lines.
  EXPECT_THAT(produce.out, StartsWith("已成功加入生产队列\nprice 30 gold\ntime 30 hours\n"));
  // Lets the whole batch finish, so that the city holds three sets of equipment for the training
  // below.
  ASSERT_EQ(Run({"run", "b.save", "--hours", "30", "--seed", "1", "--out", "b.save"}).exitCode, 0);

  // Four soldiers against three sets of equipment, one too many. The output goes to c.save, so
  // b.save stays as it is and the next command starts from the same stock.
  const CliRun tooMany = Run({"act", "b.save", "--out", "c.save", "train", capital_, "一级步兵", "4"});
  EXPECT_EQ(tooMany.exitCode, 1);
  EXPECT_EQ(tooMany.err, "orvan-cli act train: 一级步兵装备不足\n");
  const CliRun train = Run({"act", "b.save", "--out", "c.save", "train", capital_, "一级步兵", "3"});
  ASSERT_EQ(train.exitCode, 0) << train.err;
  // The time follows the toast directly, with no price line between them, since this training is
  // paid in equipment and not in gold.
  EXPECT_THAT(train.out, StartsWith("已成功加入队列\ntime 30 hours\n"));
  const StatePtr trained = Load("c.save");
  ASSERT_NE(trained, nullptr);
  // Three soldiers ordered together make one entry in the training queue, not three.
  EXPECT_EQ(trained->City(trained->selectId).soldierBuildList.size(), 1U);
}

TEST_F(ActCommand, WrongCommandLinesExitTwoAndWriteNothing) {
  // Among the mistakes are plot numbers 0 and 4, a city number off the map, a missing name, an
  // unknown action, no action at all, no --out, and --list together with a file.
  const std::vector<std::vector<std::string>> lines = {
      {"act", "a.save", "--out", "b.save", "build", capital_, "0", "金矿"},
      {"act", "a.save", "--out", "b.save", "build", capital_, "4", "金矿"},
      {"act", "a.save", "--out", "b.save", "build", "100", "1", "金矿"},
      {"act", "a.save", "--out", "b.save", "build", capital_, "1"},
      {"act", "a.save", "--out", "b.save", "fly", capital_},
      {"act", "a.save", "--out", "b.save"},
      {"act", "a.save", "build", capital_, "1", "金矿"},
      {"act", "a.save", "--out", "b.save", "speed-up-training", capital_, "1", "500"},
      {"act", "a.save", "--out", "b.save", "recruit", capital_, "特级"},
      {"act", "--list", "a.save"},
  };
  for (const auto& line : lines) {
    const CliRun run = Run(line);
    EXPECT_EQ(run.exitCode, 2) << line[4] << ": " << run.err;
    EXPECT_THAT(run.err, HasSubstr("orvan-cli act"));
    // Checked inside the loop, as a b.save left by one line would make the checks of the later
    // ones fail too and hide which line wrote it.
    EXPECT_FALSE(Exists("b.save")) << run.err;
  }
}

// The two flows of several steps print what their screens confirm and name no price: the gold an
// expedition carries or a convoy moves stays the player's.
TEST_F(ActCommand, TheFlowsPrintTheirConfirmationAndNoPrice) {
  const StatePtr state = Load("a.save");
  ASSERT_NE(state, nullptr);
  int neighbour = -1;
  // The list's entries count cities from 1, while City counts from 0, and entries of 0 or less are
  // skipped: an entry of 5 gives city 4. The last usable neighbour wins.
  for (const int id : XUtils::GetCityList(state->selectId)) {
    if (id > 0) neighbour = id - 1;
  }
  ASSERT_GE(neighbour, 0);
  // The convoy below departs from this city, and the command acts only for the player's own
  // cities, so it has to change hands first.
  state->City(neighbour).ChangeOwner(kPlayerCountryId);
  Save("two.save", *state);
  const std::string other = std::to_string(neighbour);

  const CliRun sent = Run({"act", "two.save", "--out", "b.save", "send", capital_, other, "gold", "100"});
  ASSERT_EQ(sent.exitCode, 0) << sent.err;
  EXPECT_THAT(sent.out, StartsWith("出征需00:00:24,是否确定?"));
  EXPECT_THAT(sent.out, testing::EndsWith("\nwritten to b.save\n"));
  EXPECT_THAT(sent.out, testing::Not(HasSubstr("price")));
  // The in-memory state is what two.save was written from, so it serves as the baseline: the 100
  // gold leaves the city at departure.
  EXPECT_EQ(Load("b.save")->City(state->selectId).golds, state->City(state->selectId).golds - 100);

  // Starts again from two.save and not from b.save, so the expedition sent above is not in the
  // list whose size is compared below. The load is given as CITY=AMOUNT.
  const CliRun moved =
      Run({"act", "two.save", "--out", "c.save", "transport", other, "gold", capital_ + "=100"});
  ASSERT_EQ(moved.exitCode, 0) << moved.err;
  EXPECT_EQ(moved.out, "执行成功\nwritten to c.save\n");
  EXPECT_EQ(Load("c.save")->attrList.size(), state->attrList.size() + 1);
}

// The command acts as the player does, and the player acts on the player's own cities only.
TEST_F(ActCommand, ACityOfAnotherCountryIsRefusedWithTheGamesText) {
  const StatePtr state = Load("a.save");
  ASSERT_NE(state, nullptr);
  std::string theirs;
  for (auto& city : state->cityList) {
    // A city with buildings and this soldier is chosen so that a missing plot or stack cannot be
    // the reason for a refusal: only the owner is wrong.
    if (city.IsComputers() && !city.buildList.empty() && city.soldierMap.Contains("一级步兵")) {
      theirs = std::to_string(city.id);
      break;
    }
  }
  ASSERT_FALSE(theirs.empty());
  const std::vector<std::vector<std::string>> actions = {
      {"build", theirs, "1", "金矿"},
      {"upgrade", theirs, "1"},
      {"remove", theirs, "1"},
      {"raise-city", theirs},
      {"upgrade-defence", theirs, "wall"},
      {"fill-defence", theirs, "traps", "1"},
      {"train", theirs, "一级步兵", "1"},
      {"dismiss", theirs, "一级步兵"},
      {"recruit", theirs, "普通"},
      {"discard", theirs, "粮食"},
      {"produce", theirs, "一级砖", "1"},
      {"reward-city-up", theirs},
      {"reward-plot", theirs, "1"},
      {"reward-gold", theirs},
      {"rename", theirs, "北城"},
      {"transport", theirs},
  };
  for (const std::vector<std::string>& action : actions) {
    std::vector<std::string> line = {"act", "a.save", "--out", "b.save"};
    line.insert(line.end(), action.begin(), action.end());
    const CliRun run = Run(line);
    EXPECT_EQ(run.exitCode, 1) << action[0] << ": " << run.err;
    // The text is the same for all the actions, even transport without a load, so ownership has to
    // be checked before an action's own conditions.
    EXPECT_EQ(run.err, "orvan-cli act " + action[0] + ": 这不是本国的城池\n");
    EXPECT_FALSE(Exists("b.save")) << action[0];
  }
}

// What changes nothing is not reported done: it is refused with the reason, and nothing is written.
TEST_F(ActCommand, AnActionThatChangesNothingIsRefusedWithItsReason) {
  // Each action is well formed but has nothing to act on in a new game: an empty plot, no city
  // upgrade under way, no load, and an expedition to the city it starts from.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"reward-plot", capital_, "1"}, "该地块没有建筑"},
      {{"reward-city-up", capital_}, "当前城池没有在升级"},
      {{"transport", capital_}, "没有要运输的铜钱或粮食"},
      {{"send", capital_, capital_, "soldiers", "all"}, "不能向本城出征"},
  };
  for (const auto& [action, reason] : cases) {
    std::vector<std::string> line = {"act", "a.save", "--out", "b.save"};
    line.insert(line.end(), action.begin(), action.end());
    const CliRun run = Run(line);
    EXPECT_EQ(run.exitCode, 1) << action[0] << ": " << run.err;
    EXPECT_EQ(run.err, "orvan-cli act " + action[0] + ": " + reason + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(Exists("b.save")) << action[0];
  }
}

// A lost game is not played on: every action is refused as the game's continue refuses the save.
TEST_F(ActCommand, EveryActionOnAFallenSaveIsRefusedAsContinueRefusesIt) {
  const StatePtr state = Load("a.save");
  ASSERT_NE(state, nullptr);
  for (auto& city : state->cityList) {
    // Taking away each of the player's cities is what makes the save a lost one; nothing else in
    // the state is changed.
    if (city.IsPlayers()) city.ChangeOwner(-1);
  }
  Save("fallen.save", *state);
  for (const std::vector<std::string>& action : std::vector<std::vector<std::string>>{
           {"build", capital_, "1", "金矿"}, {"reward-general"}, {"rename", capital_, "北城"}}) {
    std::vector<std::string> line = {"act", "fallen.save", "--out", "b.save"};
    line.insert(line.end(), action.begin(), action.end());
    const CliRun run = Run(line);
    EXPECT_EQ(run.exitCode, 1) << action[0];
    // This message names the save and not the action, unlike the refusals above, because the save
    // itself is what cannot be played.
    EXPECT_EQ(run.err, "orvan-cli act: fallen.save: 这个存档里的国家已经灭亡，无法继续游戏\n");
    EXPECT_FALSE(Exists("b.save")) << action[0];
  }
}

// A name holds what a save gives it, but the terminal never gets a control character from it; a
// rename cannot give one.
TEST_F(ActCommand, NamesAreEchoedWithControlCharactersEscaped) {
  const StatePtr state = Load("a.save");
  ASSERT_NE(state, nullptr);
  // Rename on the state takes the bytes that the command refuses further down. A hex escape in a
  // literal runs on while hex digits follow, so a letter from a to f directly after \x07 would
  // become part of it.
  state->City(state->selectId).Rename("北\x1b]0;pwned\x07城");
  Save("odd.save", *state);

  const CliRun dismiss = Run({"act", "odd.save", "--out", "b.save", "dismiss", capital_, "一级\x1b[2J步兵"});
  EXPECT_EQ(dismiss.exitCode, 1);
  // The expected text holds a backslash, an x and two digits, four printable characters in place
  // of the one ESC byte. Here the name comes from the command line and not from the save.
  EXPECT_EQ(dismiss.err, "orvan-cli act dismiss: 当前城池没有一级\\x1b[2J步兵\n");
  const CliRun show = Run({"show", "odd.save"});
  ASSERT_EQ(show.exitCode, 0) << show.err;
  EXPECT_THAT(show.out, HasSubstr("北\\x1b]0;pwned\\x07城 (city " + capital_ + ")"));
  EXPECT_EQ(show.out.find('\x1b'), std::string::npos);

  const CliRun rename = Run({"act", "a.save", "--out", "b.save", "rename", capital_, "北\t城"});
  EXPECT_EQ(rename.exitCode, 1);
  EXPECT_EQ(rename.err, "orvan-cli act rename: 名字含有无法识别的字符\n");
  EXPECT_FALSE(Exists("b.save"));
}

TEST_F(ActCommand, ListsEveryActionWithItsArguments) {
  const CliRun list = Run({"act", "--list"});
  ASSERT_EQ(list.exitCode, 0) << list.err;
  for (const char* usage : {"build CITY PLOT NAME",
                            "upgrade CITY PLOT",
                            "remove CITY PLOT",
                            "raise-city CITY",
                            "upgrade-defence CITY WORK",
                            "fill-defence CITY WORK COUNT",
                            "train CITY SOLDIER COUNT",
                            "speed-up-training CITY ORDER GOLD",
                            "cancel-training CITY ORDER",
                            "dismiss CITY SOLDIER",
                            "recruit CITY GRADE",
                            "discard CITY GOODS",
                            "produce CITY PRODUCT COUNT",
                            "speed-up-production CITY ORDER GOLD",
                            "cancel-production CITY ORDER",
                            "reward-city-up CITY",
                            "reward-plot CITY PLOT",
                            "reward-training CITY ORDER",
                            "reward-production CITY ORDER",
                            "reward-gold CITY",
                            "reward-general"}) {
    // The two spaces in front keep a usage from matching as the tail of a longer action name, and
    // the space behind keeps it from matching the start of a longer argument.
    EXPECT_THAT(list.out, HasSubstr("  " + std::string(usage) + " ")) << usage;
  }
  const CliRun help = Run({"act", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, StartsWith("Usage: orvan-cli act FILE --out OUT"));
}

}  // namespace
}  // namespace orvan
