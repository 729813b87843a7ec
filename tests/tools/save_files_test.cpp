// The save files of the commands: every command that plays or shows a save loads it as the game's
// continue does, repair included (only decode shows the file as it is), and every output file is
// written without leaving strays behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/save/temp_folder.h"
#include "tools/cli_runner.h"

namespace orvan {
namespace {

using Json = nlohmann::ordered_json;
using test::CliRun;
using testing::ElementsAre;
using testing::HasSubstr;

class OrvanCliSaveFiles : public testing::Test {
 protected:
  CliRun Run(const std::vector<std::string>& arguments) { return test::RunCli(folder_.path(), arguments); }

  Json Decode(const std::string& save) {
    const CliRun decode = Run({"decode", save});
    EXPECT_EQ(decode.exitCode, 0) << decode.err;
    return Json::parse(decode.out);
  }

  // A new game in which every country is hostile, with `difficulty` written as given (none: left
  // out, as saves from before the difficulty setting have it).
  void WriteSaveWith(std::optional<int> difficulty, const std::string& save) {
    ASSERT_EQ(Run({"new", "--name", "大汉国", "--difficulty", "2", "--seed", "7", "--out", save}).exitCode,
              0);
    Json document = Decode(save);
    Json& state = document["key"];
    for (auto& [id, country] : state["countryMap"].items()) country["enemy"] = true;
    if (difficulty) {
      state["difficulty"] = *difficulty;
    } else {
      state.erase("difficulty");
    }
    std::ofstream(folder_ / "edited.json") << document.dump();
    const CliRun encode = Run({"encode", "edited.json", "--out", save});
    ASSERT_EQ(encode.exitCode, 0) << encode.err;
  }

  test::TempFolder folder_;
};

std::vector<bool> EnemyFlags(const Json& document) {
  std::vector<bool> flags;
  for (const auto& [id, country] : document["key"]["countryMap"].items()) flags.push_back(country["enemy"]);
  return flags;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST_F(OrvanCliSaveFiles, SavesWithoutADifficultyArePlayedAndShownRepaired) {
  struct Case {
    const char* name;
    std::optional<int> written;
    int loaded;
    bool hostile;
  };
  const Case cases[] = {
      {"no difficulty", std::nullopt, 1, false},
      {"difficulty 0", 0, 1, false},
      {"difficulty 2", 2, 2, true},
  };
  constexpr std::size_t kCountries = 9;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSaveWith(c.written, "old.save");

    // decode shows the file as it is.
    const Json asWritten = Decode("old.save");
    EXPECT_EQ(asWritten["key"]["difficulty"], c.written.value_or(0));
    EXPECT_EQ(EnemyFlags(asWritten), std::vector<bool>(kCountries, true));

    const CliRun show = Run({"show", "old.save"});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    EXPECT_THAT(show.out, HasSubstr("Player: 大汉国  difficulty " + std::to_string(c.loaded) + "  "));
    EXPECT_EQ(Occurrences(show.out, "  敌对  "), c.hostile ? kCountries : 0) << show.out;

    const CliRun run = Run({"run", "old.save", "--hours", "1", "--seed", "1", "--out", "played.save"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json played = Decode("played.save");
    EXPECT_EQ(played["key"]["difficulty"], c.loaded);
    EXPECT_EQ(EnemyFlags(played), std::vector<bool>(kCountries, c.hostile));
  }
}

// A run killed before it renamed its output into place leaves a temporary file beside OUT; the next
// write of OUT clears it once it is old enough to be nobody's write under way.
TEST_F(OrvanCliSaveFiles, AnOutputWriteClearsTheStraysOfKilledWritesOfTheSameFile) {
  ASSERT_EQ(Run({"new", "--name", "大汉国", "--difficulty", "1", "--seed", "7", "--out", "a.save"}).exitCode,
            0);
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const char* stray : {"b.save.tmp-Ab12Cd", "b.save.tmp-Xy34Zw", "a.save.tmp-Ab12Cd"}) {
    std::ofstream(folder_ / stray) << "half a save";
    std::filesystem::last_write_time(folder_ / stray, now - std::chrono::hours(2));
  }
  std::ofstream(folder_ / "b.save.tmp-Young1") << "a write under way";

  const CliRun run = Run({"run", "a.save", "--hours", "1", "--seed", "1", "--out", "b.save"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(folder_.Names(), ElementsAre("a.save", "a.save.tmp-Ab12Cd", "b.save", "b.save.tmp-Young1"));
}

// An OUT that is there and is no regular file is not the command's to replace: a device stays the
// device and a pipe the pipe, nobody waits on either, and the command says why it wrote nothing.
TEST_F(OrvanCliSaveFiles, AnOutputThatIsNoRegularFileIsRefusedAndLeftAsItWas) {
  struct Case {
    const char* name;
    int (*make)(const char* path);
  };
  const Case cases[] = {
      {"a device",
       [](const char* path) {
         // A node of its own as root (here and in CI); elsewhere a link to the system's.
         if (::geteuid() == 0) return ::mknod(path, S_IFCHR | 0644, ::makedev(1, 3));
         return ::symlink("/dev/null", path);
       }},
      {"a pipe", [](const char* path) { return ::mkfifo(path, 0644); }},
      {"a link to a save", [](const char* path) { return ::symlink("elsewhere.save", path); }},
  };
  ::alarm(120);  // a command waiting on a pipe ends the test program instead of stalling the suite
  ASSERT_EQ(Run({"new", "--name", "大汉国", "--difficulty", "1", "--seed", "1", "--out", "a.save"}).exitCode,
            0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path out = folder_ / "odd.save";
    std::filesystem::remove(out);
    ASSERT_EQ(c.make(out.c_str()), 0);
    struct stat before {};
    ASSERT_EQ(::lstat(out.c_str(), &before), 0);

    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"new", "--name", "大汉国", "--difficulty", "1", "--out", "odd.save"},
          std::vector<std::string>{"run", "a.save", "--hours", "1", "--seed", "1", "--out", "odd.save"}}) {
      const CliRun run = Run(command);
      EXPECT_EQ(run.exitCode, 1) << run.err;
      EXPECT_EQ(run.err, "orvan-cli " + command[0] + ": cannot write odd.save: not a regular file\n");
    }
    struct stat after {};
    ASSERT_EQ(::lstat(out.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_THAT(folder_.Names(), ElementsAre("a.save", "odd.save")) << "no temporary file beside it";
  }
  ::alarm(0);
}

}  // namespace
}  // namespace orvan
