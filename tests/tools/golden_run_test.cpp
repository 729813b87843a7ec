// The headless golden run: a seeded new game at difficulty 3 played for a fixed number of hours by
// orvan-cli, its event log, battle reports and ranking compared line by line with a committed file.
// Any change to a rule of the game shows up as a reviewed diff of that file.
//
// After a deliberate change of the rules, regenerate the file and review its diff:
//   ORVAN_UPDATE_GOLDEN=1 build/default/tests/tools/cli_tests --gtest_filter='GoldenRun.*'
//   git diff tests/data/golden/

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/temp_folder.h"
#include "tools/cli_runner.h"

namespace orvan {
namespace {

const std::filesystem::path kGoldenFile =
    std::filesystem::path(ORVAN_TEST_DATA) / "golden" / "run_difficulty3_seed7_2000_hours.txt";

std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool UpdateRequested() {
  const char* update = std::getenv("ORVAN_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

TEST(GoldenRun, SeededGameOfTwoThousandHoursPlaysAsRecorded) {
  const test::TempFolder folder;
  const test::CliRun made = test::RunCli(
      folder.path(), {"new", "--name", "大汉国", "--difficulty", "3", "--seed", "7", "--out", "golden.save"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  const test::CliRun run =
      test::RunCli(folder.path(), {"run", "golden.save", "--hours", "2000", "--seed", "1", "--out",
                                   "after.save", "--progress", "never", "--log"});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  if (UpdateRequested()) {
    std::filesystem::create_directories(kGoldenFile.parent_path());
    std::ofstream(kGoldenFile, std::ios::binary) << run.out;
    GTEST_SKIP() << "wrote " << kGoldenFile;
  }

  const std::vector<std::string> expected = Lines(test::ReadFileText(kGoldenFile));
  ASSERT_FALSE(expected.empty()) << kGoldenFile << " is missing; see the top of " << __FILE__;
  const std::vector<std::string> actual = Lines(run.out);
  const std::size_t common = std::min(expected.size(), actual.size());
  for (std::size_t line = 0; line < common; ++line) {
    ASSERT_EQ(actual[line], expected[line])
        << "first difference at line " << line + 1 << " of " << kGoldenFile;
  }
  EXPECT_EQ(actual.size(), expected.size()) << "the run and " << kGoldenFile << " differ in length";
}

}  // namespace
}  // namespace orvan
