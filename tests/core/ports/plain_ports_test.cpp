/*
 * Checks the two ways of emptying the plain ports: ClearRecordings drops what the recorders
 * gathered, while Clear also returns the settings, data folder and device id to their defaults.
 * Both tests start from PortsOfAnHour and share ExpectNoRecordings, so they differ only in what
 * they expect of those three.
 */
#include "ports/plain_ports.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvan {
namespace {

constexpr const char* kKey = "speed";

// Fills every recorder and names the run's own settings, folder and device id.
PlainPorts& PortsOfAnHour(const std::filesystem::path& folder) {
  Platform::Reset();
  PlainPorts& ports = PlainPorts::Get();
  ports.settings.SetInt(kKey, 3);
  ports.dataFolder.SetPath(folder);
  ports.deviceId.SetId("run-device");
  // From here to ShowNews, something goes into each recorder that ExpectNoRecordings reads; one
  // left unfilled would pass that check even if clearing skipped it.
  ports.uiQueue.Post([] {});
  ports.toaster.ShowToast("toast");
  ports.broadcaster.Broadcast("message", "argument");
  ports.dialogs.ShowSimpleDialog("title", "text", [] {});
  ports.dialogs.ShowBattleReport(BattleReport{});
  ports.scenes.LoadScene("Home");
  ports.saver.SaveGame();
  ports.news.ShowNews(HourNews{});
  return ports;
}

void ExpectNoRecordings(const PlainPorts& ports) {
  EXPECT_EQ(ports.uiQueue.Pending(), 0u);
  EXPECT_TRUE(ports.toaster.Toasts().empty());
  EXPECT_TRUE(ports.broadcaster.Messages().empty());
  EXPECT_TRUE(ports.dialogs.SimpleDialogs().empty());
  EXPECT_TRUE(ports.dialogs.BattleReports().empty());
  EXPECT_TRUE(ports.scenes.Loaded().empty());
  EXPECT_EQ(ports.saver.Saves(), 0);
  EXPECT_TRUE(ports.news.News().empty());
}

TEST(PlainPorts, ClearingTheRecordingsKeepsTheSettingsTheFolderAndTheDevice) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvan-ports-test";
  PlainPorts& ports = PortsOfAnHour(folder);

  ports.ClearRecordings();

  ExpectNoRecordings(ports);
  EXPECT_EQ(ports.settings.GetInt(kKey), 3);
  EXPECT_EQ(ports.dataFolder.Path(), folder);
  EXPECT_EQ(ports.deviceId.UniqueId(), "run-device");
  Platform::Reset();
}

TEST(PlainPorts, ClearingEverythingAlsoForgetsTheSettingsTheFolderAndTheDevice) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvan-ports-test";
  PlainPorts& ports = PortsOfAnHour(folder);

  ports.Clear();

  ExpectNoRecordings(ports);
  // The 3 stored under this key is gone, and a key without a value reads as 0.
  EXPECT_EQ(ports.settings.GetInt(kKey), 0);
  // The default folder has another name than the orvan-ports-test set above, so a path that
  // survived Clear fails here.
  EXPECT_EQ(ports.dataFolder.Path(), std::filesystem::temp_directory_path() / "orvan-data");
  EXPECT_EQ(ports.deviceId.UniqueId(), FixedDeviceId::kDefaultId);
}

}  // namespace
}  // namespace orvan
