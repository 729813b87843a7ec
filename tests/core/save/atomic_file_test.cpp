#include "save/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>

#include "temp_folder.h"

namespace orvan {
namespace {

using test::TempFolder;

using std::chrono::seconds;

void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Sets the modification time of `path` to `age` ago, as if it had been left there that long.
void Age(const std::filesystem::path& path, seconds age) {
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNothingElse) {
  TempFolder folder;
  const auto path = folder / "1.save";
  const std::string big(3 * AtomicFile::kChunkBytes + 17, 'x');
  for (const std::string& content : {std::string("first"), big, std::string()}) {
    ASSERT_TRUE(AtomicFile::Replace(path, content).ok());
    EXPECT_EQ(AtomicFile::ReadAll(path), content);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"1.save"});
  }
}

TEST(AtomicFile, PassesEveryStepInOrder) {
  TempFolder folder;
  std::vector<AtomicFile::Step> steps;
  AtomicFile::SetStepHook([&steps](AtomicFile::Step step) { steps.push_back(step); });
  ASSERT_TRUE(AtomicFile::Replace(folder / "1.save", std::string(AtomicFile::kChunkBytes + 1, 'x')).ok());
  AtomicFile::SetStepHook(nullptr);
  using Step = AtomicFile::Step;
  EXPECT_EQ(steps,
            (std::vector<Step>{Step::kTempCreated, Step::kPartWritten, Step::kWritten, Step::kRenamed}));
}

TEST(AtomicFile, ReportsWhyAReadOrAWriteFailed) {
  TempFolder folder;
  FileResult result;
  EXPECT_FALSE(AtomicFile::ReadAll(folder / "1.save", &result).has_value());
  EXPECT_EQ(result.error, ENOENT);
  EXPECT_FALSE(AtomicFile::ReadAll(folder.path(), &result).has_value());
  EXPECT_EQ(result.error, EISDIR);

  const FileResult write = AtomicFile::Replace(folder / "missing" / "1.save", "x");
  EXPECT_EQ(write.error, ENOENT);
  EXPECT_FALSE(write.failedCall.empty());
}

TEST(AtomicFile, RemoveLeftoversTakesOnlyTheTemporariesOfThatFile) {
  TempFolder folder;
  for (const char* name :
       {"1.save", "1.save.tmp-AbC123", "1.save.tmp-zzzzzz", "2.save", "2.save.tmp-AbC123"}) {
    WriteText(folder / name, "x");
  }
  AtomicFile::RemoveLeftovers(folder / "1.save");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"1.save", "2.save", "2.save.tmp-AbC123"}));
}

// Before it writes, a replacement takes away what earlier replacements of the same path left, once
// it is old enough to be nobody's write under way. Nothing else is touched.
TEST(AtomicFile, AReplacementFirstRemovesTheOldLeftoversOfItsPath) {
  TempFolder folder;
  const struct {
    const char* name;
    seconds age;
    bool kept;
  } entries[] = {
      {"1.save.tmp-Old111", seconds(90), false},     {"1.save.tmp-old222", seconds(30 * 24 * 3600), false},
      {"1.save.tmp-New333", seconds(30), true},       // another writer's, still under way
      {"2.save.tmp-Old444", seconds(3600), true},     // a temporary file of another path
      {"1.save.tmp-notes.txt", seconds(3600), true},  // not a name a replacement gives
      {"1.save.tmp-", seconds(3600), true},          {"1.save.bak", seconds(3600), true},
  };
  std::vector<std::string> kept = {"1.save", "1.save.tmp-Dir555"};
  std::filesystem::create_directory(folder / "1.save.tmp-Dir555");
  Age(folder / "1.save.tmp-Dir555", seconds(3600));
  for (const auto& entry : entries) {
    WriteText(folder / entry.name, "x");
    Age(folder / entry.name, entry.age);
    if (entry.kept) kept.push_back(entry.name);
  }
  std::sort(kept.begin(), kept.end());

  ASSERT_TRUE(AtomicFile::Replace(folder / "1.save", "new").ok());
  EXPECT_EQ(folder.Names(), kept);
  EXPECT_EQ(AtomicFile::ReadAll(folder / "1.save"), "new");
}

// A process killed between its temporary file and the rename (a tool's run cut short) leaves a stray
// that the next writes of the same path clear away once it has aged.
TEST(AtomicFile, TheStrayOfAKilledWriteIsClearedByALaterOne) {
  constexpr int kKilled = 42;
  TempFolder folder;
  const auto path = folder / "out.save";
  ASSERT_TRUE(AtomicFile::Replace(path, "old").ok());
  const pid_t child = ::fork();
  if (child == 0) {
    AtomicFile::SetStepHook([](AtomicFile::Step step) {
      if (step == AtomicFile::Step::kWritten) ::_exit(kKilled);
    });
    AtomicFile::Replace(path, "cut short");
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilled);
  const std::vector<std::string> afterKill = folder.Names();
  ASSERT_EQ(afterKill.size(), 2U);
  const std::string stray = afterKill[0] == "out.save" ? afterKill[1] : afterKill[0];
  EXPECT_EQ(AtomicFile::ReadAll(folder / stray), "cut short");
  EXPECT_EQ(AtomicFile::ReadAll(path), "old");

  // Moments after the kill it could still be a write under way.
  ASSERT_TRUE(AtomicFile::Replace(path, "second").ok());
  EXPECT_EQ(folder.Names(), afterKill);

  Age(folder / stray, AtomicFile::kLeftoverAge + seconds(1));
  ASSERT_TRUE(AtomicFile::Replace(path, "third").ok());
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.save"});
  EXPECT_EQ(AtomicFile::ReadAll(path), "third");
}

}  // namespace
}  // namespace orvan
