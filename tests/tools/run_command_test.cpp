/*
 * Drives the run command through test::RunCli and checks its exit code, both output streams and
 * the files it leaves behind. The fixture makes a seeded a.save in a folder of its own, and the
 * tests play that save on and compare the results as text. Exit code 0 goes with a finished run, 1
 * with a save that cannot be read or continued, and 2 with a faulty command line. Where a test
 * expects a certain course of the game, it passes a fixed seed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/temp_folder.h"
#include "tools/cli_runner.h"

namespace orvan {
namespace {

using test::CliRun;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class OrvanCliRun : public testing::Test {
 protected:
  void SetUp() override {
    const CliRun made =
        Run({"new", "--name", "大汉国", "--difficulty", difficulty_, "--seed", "7", "--out", "a.save"});
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without a.save.
    ASSERT_EQ(made.exitCode, 0) << made.err;
  }
  CliRun Run(const std::vector<std::string>& arguments) { return test::RunCli(folder_.path(), arguments); }
  std::string Read(const std::string& name) const { return test::ReadFileText(folder_ / name); }

  // SetUp reads this when it creates a.save, so a derived fixture has to change it in its
  // constructor; a change in a test body comes too late.
  std::string difficulty_ = "1";
  test::TempFolder folder_;
};

TEST_F(OrvanCliRun, PlaysTheSaveOnAndWritesTheResult) {
  const std::string before = Read("a.save");
  // 337 hours are 14 days and 1 hour, which takes the game from 01/01 00:00 to 01/15 01:00, just
  // past the start of the 15th.
  const CliRun run = Run({"run", "a.save", "--hours", "337", "--seed", "1", "--out", "b.save"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(
      run.out,
      StartsWith("ran a.save for 337 hours: 0700/01/01 00:00:00 to 0700/01/15 01:00:00, seed 1, written to "
                 "b.save\nRanking on 0700/01/15 01:00:00:\n  1. "));
  EXPECT_EQ(run.err, "");  // a short run shows no progress
  // With another name as OUT, the input save must stay the same byte for byte.
  EXPECT_EQ(Read("a.save"), before);
  // The monthly save of the 15th is only asked for: the run writes nothing but OUT.
  EXPECT_THAT(folder_.Names(), ElementsAre("a.save", "b.save"));

  const CliRun show = Run({"show", "b.save"});
  ASSERT_EQ(show.exitCode, 0) << show.err;
  EXPECT_THAT(show.out, StartsWith("Game date: 0700/01/15 01:00:00\n"));
}

TEST_F(OrvanCliRun, TheSameSeedGivesTheSameGame) {
  ASSERT_EQ(Run({"run", "a.save", "--hours", "2000", "--seed", "5", "--out", "b.save"}).exitCode, 0);
  ASSERT_EQ(Run({"run", "a.save", "--hours", "2000", "--seed", "5", "--out", "c.save"}).exitCode, 0);
  // Both runs start from the same a.save, so the whole files can be compared: a single random draw
  // taken outside the seed could show up here.
  EXPECT_EQ(Read("b.save"), Read("c.save"));

  const CliRun unseeded = Run({"run", "a.save", "--hours", "1", "--out", "d.save"});
  ASSERT_EQ(unseeded.exitCode, 0) << unseeded.err;
  // Without --seed the number differs from run to run, so only its presence in the heading is
  // checked.
  EXPECT_THAT(unseeded.out, testing::ContainsRegex(", seed [0-9]+, written to d.save\nRanking on "));
}

TEST_F(OrvanCliRun, CanWriteBackOverItsOwnSave) {
  // The input is also the output here, so the save must be read in full before it is replaced. The
  // later date, 24 hours on, proves that the new state landed in the file.
  ASSERT_EQ(Run({"run", "a.save", "--hours", "24", "--seed", "1", "--out", "a.save"}).exitCode, 0);
  EXPECT_THAT(Run({"show", "a.save"}).out, StartsWith("Game date: 0700/01/02 00:00:00\n"));
}

class OrvanCliRunHard : public OrvanCliRun {
 protected:
  // gtest constructs the fixture before it calls SetUp, so the inherited SetUp already creates
  // a.save at difficulty 3.
  OrvanCliRunHard() { difficulty_ = "3"; }
};

TEST_F(OrvanCliRunHard, StopsWhenThePlayersCountryFalls) {
  // Left alone at difficulty 3, the player's capital falls long before ten years are out.
  const CliRun run = Run({"run", "a.save", "--hours", "87600", "--seed", "1", "--out", "b.save"});
  // The fall of the country ends the run early but is no error: the exit code stays 0 and b.save
  // is written, which the commands below rely on.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("the player's country has fallen; the run stopped there\nRanking on "));
  EXPECT_THAT(run.out, EndsWith("  9. 大汉国  0 cities, 0 soldiers, 0 gold\n"));
  // 87600 hours are ten years of 365 days. The summary must not claim the hours asked for when
  // fewer were played.
  EXPECT_THAT(run.out, testing::Not(HasSubstr("for 87600 hours")));

  // The game's continue refuses such a save, and so do the commands that play or show one; decode
  // shows the file as it is.
  const CliRun playOn = Run({"run", "b.save", "--hours", "1", "--out", "c.save"});
  EXPECT_EQ(playOn.exitCode, 1);
  EXPECT_EQ(playOn.err, "orvan-cli run: b.save: 这个存档里的国家已经灭亡，无法继续游戏\n");
  const CliRun show = Run({"show", "b.save"});
  EXPECT_EQ(show.exitCode, 1);
  EXPECT_EQ(show.err, "orvan-cli show: b.save: 这个存档里的国家已经灭亡，无法继续游戏\n");
  EXPECT_EQ(show.out, "");
  const CliRun decode = Run({"decode", "b.save"});
  ASSERT_EQ(decode.exitCode, 0) << decode.err;
  EXPECT_THAT(decode.out, HasSubstr("\"messageList\""));
}

TEST_F(OrvanCliRun, ShowsProgressOnStderrWhenAsked) {
  const CliRun always =
      Run({"run", "a.save", "--hours", "500", "--seed", "1", "--out", "b.save", "--progress", "always"});
  ASSERT_EQ(always.exitCode, 0) << always.err;
  // Not a terminal: one line at every tenth of the way.
  EXPECT_THAT(always.err, StartsWith("run  [---"));
  // The bar has 30 cells, so 250 of 500 hours fill 15 of them.
  EXPECT_THAT(always.err, HasSubstr("\nrun  [###############---------------]  50%  250/500 hours\n"));
  EXPECT_THAT(always.err, EndsWith("\nrun  [##############################] 100%  500/500 hours\n"));

  const CliRun never =
      Run({"run", "a.save", "--hours", "500", "--seed", "1", "--out", "c.save", "--progress", "never"});
  ASSERT_EQ(never.exitCode, 0) << never.err;
  EXPECT_EQ(never.err, "");
  // Same save, same seed, different --progress: equal files show that drawing the progress does
  // not touch the game.
  EXPECT_EQ(Read("b.save"), Read("c.save"));
}

TEST_F(OrvanCliRun, MistakesAreOneLineAndWriteNothing) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string reason;
  };
  // Most cases are faults of the command line and end with 2; the missing input file ends with 1.
  // The hour limit follows from the calendar: the years 700 to 9999 have 3396755 days by Gregorian
  // leap rules, or 81522120 hours, and the last hour that can be reached, 23:00, is one less.
  const std::vector<Case> cases = {
      {{"run", "a.save", "--out", "b.save"}, 2, "--hours is required"},
      {{"run", "a.save", "--hours", "0", "--out", "b.save"}, 2, "--hours must be a whole number from 1 to"},
      {{"run", "a.save", "--hours", "ten", "--out", "b.save"}, 2, "not 'ten'"},
      {{"run", "a.save", "--hours", "90000000", "--out", "b.save"},
       2,
       "--hours 90000000 would take the game past 9999/12/31 23:00:00; from 0700/01/01 00:00:00 it can run "
       "81522119 hours at most"},
      {{"run", "a.save", "--hours", "5"}, 2, "--out is required"},
      {{"run", "a.save", "--hours", "5", "--out", "b.save", "--progress", "often"},
       2,
       "--progress must be auto, always or never, not 'often'"},
      {{"run", "missing.save", "--hours", "5", "--out", "b.save"},
       1,
       "missing.save: No such file or directory"},
  };
  for (const Case& c : cases) {
    const CliRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_THAT(run.err, HasSubstr(c.reason));
    // Exactly one newline means one line of error, with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // Checked once after all cases: neither b.save nor a temporary file may be left by any of them.
  EXPECT_THAT(folder_.Names(), ElementsAre("a.save"));
}

TEST_F(OrvanCliRun, HasHelpAndIsListed) {
  const CliRun help = Run({"run", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, StartsWith("Usage: orvan-cli run FILE --hours N --out OUT"));
  // The newline and two spaces tie the match to an entry in the command list, not to the word
  // "run" in some sentence.
  EXPECT_THAT(Run({"--help"}).out, HasSubstr("\n  run "));
}

}  // namespace
}  // namespace orvan
