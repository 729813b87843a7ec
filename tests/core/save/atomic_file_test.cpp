#include "save/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "temp_folder.h"

namespace orvan {
namespace {

using test::TempFolder;

void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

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

}  // namespace
}  // namespace orvan
