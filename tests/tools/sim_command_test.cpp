/*
 * Runs the sim command through the in-process CLI helper and checks its exit code, standard output
 * and error text. Each test builds an argument list, hands it to the fixture's Run, and then
 * inspects the captured text as a whole, as separate lines, or as ranking rows parsed back into
 * names and city counts. Runs within one test share a temporary folder. Most expectations hang on
 * fixed seeds, so a change in the order or number of random draws in the simulation can alter the
 * outcomes they rely on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/temp_folder.h"
#include "tools/cli_runner.h"

namespace orvan {
namespace {

using test::CliRun;
using testing::HasSubstr;
using testing::StartsWith;

// Splits on newlines without keeping them. A final newline adds no empty last line, while blank
// lines in the middle are kept.
std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The ranking rows at the end of the output: "  1. 魏国  12 cities, 3400 soldiers, 5600 gold".
struct Row {
  std::string name;
  int cities;
};

// Collects rows below the ranking heading by matching whole lines, so a changed column layout
// gives fewer rows rather than an error. The callers' size check is what notices that.
std::vector<Row> RankingRows(const std::string& out) {
  // The name must be free of blanks, the city count may read "1 city" or "3 cities", and gold may
  // be negative.
  static const std::regex row(R"(  \d+\. (\S+)  (\d+) cit(?:y|ies), \d+ soldiers, -?\d+ gold)");
  std::vector<Row> rows;
  bool inside = false;
  for (const std::string& line : Lines(out)) {
    std::smatch match;
    if (inside && std::regex_match(line, match, row)) rows.push_back({match[1], std::stoi(match[2])});
    // Set after the match attempt, so the heading itself is never tried as a row and log lines
    // above it cannot be taken for one.
    inside = inside || line.starts_with("Ranking on ");
  }
  return rows;
}

class SimCommand : public testing::Test {
 protected:
  CliRun Run(const std::vector<std::string>& arguments) { return test::RunCli(folder_.path(), arguments); }
  test::TempFolder folder_;
};

TEST_F(SimCommand, ThirtyYearsAtDifficultyThreeEndWithARankingOfConquerors) {
  const CliRun run = Run({"sim", "--years", "30", "--difficulty", "3", "--seed", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, StartsWith("sim: 大汉国, difficulty 3, seed 1, 30 years from 0700/01/01 00:00:00\n"));
  const std::vector<Row> rows = RankingRows(run.out);
  // Fatal on purpose: rows.back() below needs at least one row. Nine rows are the player's country
  // and eight computer ones.
  ASSERT_EQ(rows.size(), 9U) << run.out;
  int computerCities = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].name != "大汉国") computerCities += rows[i].cities;
    if (i > 0) {
      // Equal counts are allowed, so the order among ties is left open.
      EXPECT_GE(rows[i - 1].cities, rows[i].cities) << run.out;
    }
  }
  // Eight computer countries with more than eight cities between them means at least one holds two
  // or more.
  EXPECT_GT(computerCities, 8) << "the computer countries took ownerless cities";
  // Nobody defends the player's capital: the game ends early, with the date.
  EXPECT_THAT(run.out, testing::ContainsRegex("\nended [0-9/]+ [0-9:]+: 大汉国灭国\n"));
  // ... and says how much of the 30 years it covered.
  EXPECT_THAT(run.out, testing::ContainsRegex("灭国\nplayed [1-9][0-9]* of 262968 hours\n"));
  EXPECT_EQ(rows.back().name, "大汉国");
  EXPECT_EQ(rows.back().cities, 0);
}

// Both equal runs use the same folder, so the comparison also fails if the first run leaves
// something behind that changes the second.
TEST_F(SimCommand, SameSeedPlaysTheSameGame) {
  const std::vector<std::string> arguments = {"sim", "--years", "1", "--difficulty",
                                              "2",   "--seed",  "9", "--log"};
  const CliRun first = Run(arguments);
  const CliRun second = Run(arguments);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out, Run({"sim", "--years", "1", "--difficulty", "2", "--seed", "10", "--log"}).out);
}

TEST_F(SimCommand, LogShowsConquestsReportsAndTheEndAsTheyHappen) {
  const CliRun run =
      Run({"sim", "--years", "2", "--difficulty", "1", "--seed", "1", "--log", "--name", "秦国"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // Looks for a capture dated in the first year; the pattern leaves month, day, country and city
  // open, so it does not depend on which one comes first.
  const auto conquest = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return std::regex_match(line, std::regex("元年 0700/\\d\\d/\\d\\d  \\S+国成功的拿下了\\S+"));
  });
  EXPECT_NE(conquest, lines.end()) << run.out;
  // The fall of the player's last city: the wipe-out, the capture, the report, the dialog, the end.
  const auto wipedOut = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.ends_with("  秦国灭国!"); });
  ASSERT_NE(wipedOut, lines.end()) << run.out;
  EXPECT_THAT(*(wipedOut + 1), HasSubstr("成功的拿下了"));
  EXPECT_THAT(run.out, HasSubstr("  battle report: the attacker won\n"));
  // One unbroken string, so the dialog line must be followed directly by the closing line.
  EXPECT_THAT(run.out, HasSubstr("\n  dialog 提示: 游戏结束,你灭国了\nended "));
  EXPECT_THAT(run.out, testing::Not(HasSubstr("元年 0701/")));  // it stopped within the first year
}

TEST_F(SimCommand, PlaysTheWholeYearsWhenThePlayerHoldsOut) {
  // At difficulty 1 with seed 9 the player's capital holds out for more than a year.
  const CliRun run = Run({"sim", "--years", "1", "--difficulty", "1", "--seed", "9", "--progress", "always"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("\nRanking on 0701/01/01 00:00:00:\n"));
  EXPECT_THAT(run.out, testing::Not(HasSubstr("ended ")));
  // Year 700 has 365 days, so the full run is 365 * 24 = 8760 hours and the last progress line
  // must show it complete.
  EXPECT_THAT(run.err, testing::EndsWith("\nsim  [##############################] 100%  8760/8760 hours\n"));
  const CliRun quiet =
      Run({"sim", "--years", "1", "--difficulty", "1", "--seed", "9", "--progress", "never"});
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(quiet.out, run.out);
}

TEST_F(SimCommand, HasHelpAndIsListed) {
  const CliRun help = Run({"sim", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, StartsWith("Usage: orvan-cli sim "));
  EXPECT_THAT(Run({"--help"}).out, HasSubstr("\n  sim "));
}

TEST_F(SimCommand, UsageErrorsExitWithTwo) {
  // Each entry breaks one rule, so the expected reason cannot be hidden by another complaint. Zero
  // years sits just under the allowed range, and a name of one blank counts as empty.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"sim", "--difficulty", "1"}, "--years is required"},
      {{"sim", "--years", "0", "--difficulty", "1"}, "--years must be a whole number from 1 to 1000"},
      {{"sim", "--years", "2"}, "--difficulty is required"},
      {{"sim", "--years", "2", "--difficulty", "1", "--name", " "}, "--name is empty"},
      {{"sim", "--years", "2", "--difficulty", "1", "--hours", "3"}, "unknown option '--hours'"},
      {{"sim", "--years", "2", "--difficulty", "1", "--log=yes"}, "--log takes no value"},
      {{"sim", "--years", "2", "--difficulty", "1", "--log", "--log"}, "--log is given twice"},
  };
  for (const auto& [arguments, reason] : cases) {
    // Adds the arguments to any failure in this pass, since the expectations below look alike for
    // all cases.
    SCOPED_TRACE(testing::PrintToString(arguments));
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr(reason));
    // A refused command must leave standard output empty; the reason belongs on standard error.
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace orvan
