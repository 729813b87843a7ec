/*
 * Checks the Qt versions of the settings, the data folder and the device id, on temporary folders.
 * A restart of the game is played by making a second object over the same settings file, so
 * whatever survives must have come from the file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "qtports/qt_data_folder.h"
#include "qtports/qt_device_id.h"
#include "qtports/qt_settings.h"

namespace orvan {
namespace {

TEST(QtSettings, KeysStartAtZeroAndKeepTheirValuesAcrossStarts) {
  QTemporaryDir folder;
  const QString file = QtSettings::FileIn(folder.path());
  {
    // The block destroys this object before the file is opened again below.
    QtSettings settings(file);
    EXPECT_EQ(settings.GetInt("106"), 0);
    settings.SetInt("106", 1);
    EXPECT_EQ(settings.GetInt("106"), 1);
    EXPECT_EQ(settings.GetInt("108"), 0);
  }
  QtSettings restarted(file);
  EXPECT_EQ(restarted.GetInt("106"), 1);
  EXPECT_EQ(restarted.GetInt("108"), 0);
}

// Puts the environment variable back after each test, as the tests change it for the whole
// process. `hadValue_` tells a variable that was unset from one that was set but empty.
class QtDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv(QtDataFolder::kEnvironmentVariable);
    // Copied, because the pointer from getenv may not stay valid once the variable is changed.
    if (old != nullptr) saved_ = old;
    hadValue_ = old != nullptr;
  }
  void TearDown() override {
    if (hadValue_) {
      qputenv(QtDataFolder::kEnvironmentVariable, saved_.c_str());
    } else {
      qunsetenv(QtDataFolder::kEnvironmentVariable);
    }
  }

 private:
  std::string saved_;
  bool hadValue_ = false;
};

TEST_F(QtDataFolderTest, CommandLineThenEnvironmentThenAppData) {
  qunsetenv(QtDataFolder::kEnvironmentVariable);
  EXPECT_EQ(QtDataFolder::Choose(""), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  qputenv(QtDataFolder::kEnvironmentVariable, "/from/environment");
  EXPECT_EQ(QtDataFolder::Choose(""), "/from/environment");
  // The environment variable is still set here, so this shows the option winning over it and not
  // merely over the default.
  EXPECT_EQ(QtDataFolder::Choose("/from/option"), "/from/option");
}

TEST_F(QtDataFolderTest, CreatesTheFolder) {
  QTemporaryDir parent;
  // Two levels, neither of which exists yet, so the missing parent has to be made too.
  const QString nested = QDir(parent.path()).filePath("a/b");
  QtDataFolder folder(nested);
  EXPECT_TRUE(folder.Usable());
  EXPECT_TRUE(QDir(nested).exists());
  EXPECT_EQ(folder.Path(), std::filesystem::path(nested.toStdString()));
}

TEST(QtDeviceId, TakesThePlatformsIdWhenItIsPlainText) {
  QTemporaryDir folder;
  QtSettings settings(QtSettings::FileIn(folder.path()));
  QtDeviceId device(settings, [] { return QByteArray("4f1c2a9e0b7d"); });
  EXPECT_EQ(device.UniqueId(), "4f1c2a9e0b7d");
  // Nothing was stored, so the id came from the platform and none was generated beside it.
  EXPECT_TRUE(settings.GetText(QtDeviceId::kGeneratedIdKey).isEmpty());
}

TEST(QtDeviceId, WithoutAUsablePlatformIdGeneratesOneAndKeepsIt) {
  QTemporaryDir folder;
  const QString file = QtSettings::FileIn(folder.path());
  // Unusable in three ways: empty, holding spaces, and holding bytes outside ASCII. All three
  // passes share one settings file, so the later ones begin with the id the first pass stored.
  for (const QByteArray& unusable :
       {QByteArray(), QByteArray("id with spaces"), QByteArray("\xe4\xb8\xad")}) {
    std::string first;
    {
      QtSettings settings(file);
      QtDeviceId device(settings, [unusable] { return unusable; });
      first = device.UniqueId();
      EXPECT_FALSE(first.empty());
      EXPECT_EQ(device.UniqueId(), first);
    }
    QtSettings restarted(file);
    QtDeviceId again(restarted, [unusable] { return unusable; });
    // The platform still gives no usable id, so an equal id must have been read back from the
    // settings.
    EXPECT_EQ(again.UniqueId(), first);
  }
}

TEST(QtDeviceId, ThisMachinesIdIsStable) {
  QTemporaryDir folder;
  QtSettings settings(QtSettings::FileIn(folder.path()));
  // No id source is passed, so this uses the class's own default on the machine running the test.
  QtDeviceId device(settings);
  const std::string id = device.UniqueId();
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(QtDeviceId(settings).UniqueId(), id);
}

}  // namespace
}  // namespace orvan
