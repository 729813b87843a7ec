#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "model/x_utils.h"
#include "save_store_test.h"

namespace orvan::test {
namespace {

using Step = AtomicFile::Step;

constexpr int kDiedAtStep = 42;

// A save replaced by the next game while the process dies at each step of the write: the file is
// always one whole save, the old one up to the rename and the new one after it, and it loads.
class SaveCrashTest : public SaveStoreTest {
 protected:
  // Saves `next` in a child process that ends itself at `step`; true when it got there.
  static bool SaveInChildDyingAt(const StatePtr& next, Step step) {
    const pid_t child = ::fork();
    if (child == 0) {
      AtomicFile::SetStepHook([step](Step reached) {
        if (reached == step) ::_exit(kDiedAtStep);
      });
      OrvanGlobal::SetInstance(next);
      XUtils::SaveGame();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == kDiedAtStep;
  }
};

TEST_F(SaveCrashTest, TheFileIsAlwaysTheOldOrTheNewSaveAndLoads) {
  const std::string oldText = SaveCodec::ToSaveText(*game);
  const StatePtr next = NewGame(77);
  const std::string newText = SaveCodec::ToSaveText(*next);
  ASSERT_NE(oldText, newText);
  ASSERT_GT(newText.size(), AtomicFile::kChunkBytes) << "too small to be caught half-written";

  const struct {
    Step step;
    const char* name;
    bool expectNew;
  } cases[] = {
      {Step::kTempCreated, "before the write", false},
      {Step::kPartWritten, "in the middle of the write", false},
      {Step::kWritten, "after the write, before the rename", false},
      {Step::kRenamed, "after the rename", true},
  };
  for (const auto& c : cases) {
    WriteSave(oldText);
    ASSERT_TRUE(SaveInChildDyingAt(next, c.step)) << c.name;
    EXPECT_EQ(SaveText(), c.expectNew ? newText : oldText) << c.name;
    ASSERT_EQ(SaveStore::LoadGame(), SaveStore::LoadOutcome::kLoaded) << c.name;
    EXPECT_EQ(SaveCodec::ToSaveText(*OrvanGlobal::GetInstance()), SaveText()) << c.name;
  }
}

// A tmpfs of our own, so a test can fill it up or make it read-only. Needs the right to mount.
class ScratchMount {
 public:
  ScratchMount() {
    if (!folder_.path().empty())
      mounted_ = ::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, kOptions) == 0;
    error_ = errno;
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;
  ~ScratchMount() {
    if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
  }

  bool mounted() const { return mounted_; }
  std::string why() const { return std::strerror(error_); }
  const std::filesystem::path& path() const { return folder_.path(); }
  bool MakeReadOnly() {
    return ::mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, kOptions) == 0;
  }

 private:
  static constexpr const char* kOptions = "size=8m";
  TempFolder folder_;
  bool mounted_ = false;
  int error_ = 0;
};

// Fills the rest of `folder` with a file of its own; false if the disk never ran full.
bool FillUp(const std::filesystem::path& folder) {
  std::ofstream filler(folder / "filler", std::ios::binary);
  const std::string block(4096, 'f');
  for (int i = 0; i < 1 << 16; ++i) {
    if (!filler.write(block.data(), static_cast<std::streamsize>(block.size())) || !filler.flush())
      return true;
  }
  return false;
}

class SaveFailureTest : public SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.why() << "); needs root";
    Ports().dataFolder.SetPath(disk.path());
    oldText = SaveCodec::ToSaveText(*game);
    ASSERT_TRUE(AtomicFile::Replace(disk.path() / SaveStore::kSaveFileName, oldText).ok());
    OrvanGlobal::SetInstance(NewGame(77));
  }

  // The failed save told the player why, kept the old save whole and left no temporary file.
  void ExpectOldSaveKept(const std::string& toast) {
    EXPECT_EQ(Ports().toaster.Toasts(), std::vector<std::string>{toast});
    EXPECT_EQ(AtomicFile::ReadAll(disk.path() / SaveStore::kSaveFileName), oldText);
    for (const auto& entry : std::filesystem::directory_iterator(disk.path())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with("1.save.tmp")) << entry.path();
    }
    Ports().toaster.Clear();
    ASSERT_EQ(SaveStore::LoadGame(), SaveStore::LoadOutcome::kLoaded);
    EXPECT_EQ(SaveCodec::ToSaveText(*OrvanGlobal::GetInstance()), oldText);
  }

  ScratchMount disk;
  std::string oldText;
};

TEST_F(SaveFailureTest, AFullDiskKeepsTheOldSave) {
  ASSERT_TRUE(FillUp(disk.path()));
  EXPECT_FALSE(SaveStore::SaveGame());
  ExpectOldSaveKept("保存失败：存储空间不足");
}

TEST_F(SaveFailureTest, AReadOnlyFolderKeepsTheOldSave) {
  if (!disk.MakeReadOnly()) GTEST_SKIP() << "cannot remount read-only: " << std::strerror(errno);
  EXPECT_FALSE(SaveStore::SaveGame());
  ExpectOldSaveKept("保存失败：没有写入权限");
}

}  // namespace
}  // namespace orvan::test
