// The device's settings file: the ini that Qt's settings wrote reads and writes on, and a name that
// holds anything but a regular file is neither read nor written, nor waited on.

#include "save/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>

#include "ports/plain_ports.h"
#include "save/atomic_file.h"
#include "save/save_store.h"
#include "temp_folder.h"

namespace orvan {
namespace {

using test::TempFolder;

// A pipe opened for reading in blocking mode would wait forever: the process is ended instead, and
// the test fails by name.
class Deadline {
 public:
  explicit Deadline(unsigned seconds) { ::alarm(seconds); }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
  ~Deadline() { ::alarm(0); }
};

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info.st_mode;
}

TEST(SettingsFile, ReadsTheFileQtWroteAndWritesItBackWithTheChange) {
  TempFolder folder;
  const auto path = SettingsFile::FileIn(folder.path());
  WriteText(path,
            "[General]\n106=1\n108=1\ndeviceId=4f6c1e2a-9b7d-4c3e-8a1f-0d2b3c4e5f60\ngameSpeed=5\n\n"
            "[window]\nsize=@Size(450 800)\n");
  {
    SettingsFile settings(path);
    EXPECT_EQ(settings.Refusal(), "");
    EXPECT_EQ(settings.GetInt("106"), 1);
    EXPECT_EQ(settings.GetInt("gameSpeed"), 5);
    EXPECT_EQ(settings.GetInt("missing"), 0);
    EXPECT_EQ(settings.GetInt("deviceId"), 0) << "a text is no number";
    EXPECT_EQ(settings.GetText("deviceId"), "4f6c1e2a-9b7d-4c3e-8a1f-0d2b3c4e5f60");
    settings.SetInt("gameSpeed", 10);
    settings.SetText("note", " a \"quoted\", text;\n");
  }
  EXPECT_EQ(AtomicFile::ReadAll(path),
            "[General]\n106=1\n108=1\ndeviceId=4f6c1e2a-9b7d-4c3e-8a1f-0d2b3c4e5f60\ngameSpeed=10\n"
            "note=\" a \\\"quoted\\\", text;\\n\"\n\n[window]\nsize=@Size(450 800)\n");
  EXPECT_EQ(ModeOf(path) & 0777, 0600u);
  SettingsFile restarted(path);
  EXPECT_EQ(restarted.GetInt("gameSpeed"), 10);
  EXPECT_EQ(restarted.GetText("note"), " a \"quoted\", text;\n");
}

TEST(SettingsFile, ANewFileIsTheUsersAlone) {
  TempFolder folder;
  const auto path = SettingsFile::FileIn(folder.path());
  SettingsFile settings(path);
  EXPECT_EQ(settings.Refusal(), "") << "no file yet is no fault";
  settings.SetInt("106", 1);
  EXPECT_EQ(AtomicFile::ReadAll(path), "[General]\n106=1\n");
  EXPECT_EQ(ModeOf(path) & 0777, 0600u);
}

// What stood at the settings' name, told apart so that any change shows: its kind and permissions,
// the device it is, where a link points, and what the file a link points to holds.
struct Snapshot {
  mode_t mode = 0;
  dev_t device = 0;
  std::string linkTarget;
  std::optional<std::string> targetText;
  mode_t targetMode = 0;

  bool operator==(const Snapshot&) const = default;
};

Snapshot SnapshotOf(const std::filesystem::path& path) {
  Snapshot snapshot;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return snapshot;
  snapshot.mode = info.st_mode;
  snapshot.device = info.st_rdev;
  if (S_ISLNK(info.st_mode)) {
    snapshot.linkTarget = std::filesystem::read_symlink(path);
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
      snapshot.targetText = AtomicFile::ReadAll(path);
      snapshot.targetMode = target.st_mode;
    }
  }
  return snapshot;
}

struct OddFile {
  const char* name;
  // Makes the odd file at `path`; `elsewhere` is a folder beside for what a link points to.
  std::function<void(const std::filesystem::path& path, const std::filesystem::path& elsewhere)> make;
};

// A device node of its own where the test may make one (as root, as here and in CI); elsewhere a
// link to /dev/null, which no test may replace.
void MakeDevice(const std::filesystem::path& path, const std::filesystem::path&) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0644, ::makedev(1, 3)), 0);
  } else {
    std::filesystem::create_symlink("/dev/null", path);
  }
}

const OddFile kOddFiles[] = {
    {"a link to a regular file elsewhere",
     [](const auto& path, const auto& elsewhere) {
       WriteText(elsewhere / "real.ini", "[General]\ngameSpeed=5\n");
       ASSERT_EQ(::chmod((elsewhere / "real.ini").c_str(), 0644), 0);
       std::filesystem::create_symlink(elsewhere / "real.ini", path);
     }},
    {"a dangling link",
     [](const auto& path, const auto& elsewhere) {
       std::filesystem::create_symlink(elsewhere / "none", path);
     }},
    {"a pipe", [](const auto& path, const auto&) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    {"a folder",
     [](const auto& path, const auto&) {
       std::filesystem::create_directory(path);
       ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
     }},
    {"a device", MakeDevice},
};

TEST(SettingsFile, AnythingButARegularFileIsRefusedAndLeftAsItWas) {
  for (const OddFile& odd : kOddFiles) {
    SCOPED_TRACE(odd.name);
    const Deadline deadline(30);
    TempFolder folder;
    TempFolder elsewhere;
    const auto path = SettingsFile::FileIn(folder.path());
    odd.make(path, elsewhere.path());
    const Snapshot before = SnapshotOf(path);
    const auto elsewhereBefore = elsewhere.Names();

    SettingsFile settings(path);
    EXPECT_EQ(settings.Refusal(), SettingsFile::kRefusedText);
    EXPECT_EQ(settings.GetInt("gameSpeed"), 0) << "the defaults hold";
    settings.SetInt("gameSpeed", 2);
    settings.SetText("deviceId", "generated");
    EXPECT_EQ(settings.GetInt("gameSpeed"), 2) << "a change lasts as long as the process";

    EXPECT_EQ(SnapshotOf(path), before);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{SettingsFile::kFileName}) << "no file beside it";
    EXPECT_EQ(elsewhere.Names(), elsewhereBefore);
  }
}

// The title tells the player once why the settings start from their defaults; the steps go on.
TEST(SettingsFile, TheTitleSaysWhyTheDefaultsHold) {
  TempFolder folder;
  const auto path = SettingsFile::FileIn(folder.path());
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  const Deadline deadline(30);
  Platform::Reset();
  SettingsFile settings(path);
  Platform ports = Platform::Get();
  ports.settings = &settings;
  Platform::Install(ports);
  PlainPorts::Get().dataFolder.SetPath(folder.path());

  SaveStore::RunTitleSteps("");
  EXPECT_EQ(PlainPorts::Get().toaster.Toasts(), std::vector<std::string>{SettingsFile::kRefusedText});
  EXPECT_EQ(settings.GetInt(SaveStore::kMigrationStartedKey), 1);
  EXPECT_TRUE(S_ISFIFO(ModeOf(path)));
  Platform::Reset();
}

}  // namespace
}  // namespace orvan
