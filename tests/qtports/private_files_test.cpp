// What the game keeps is the user's alone, and what it takes from the network is bounded.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <optional>

#include "qtports/qt_data_folder.h"
#include "qtports/qt_http_client.h"
#include "qtports/qt_settings.h"
#include "test_http_server.h"

namespace orvan {
namespace {

// The mask drops the file type bits. `info` starts zeroed, so a failed stat gives 0, which matches
// none of the modes expected below.
mode_t PermissionsOf(const QString& path) {
  struct stat info {};
  ::stat(path.toLocal8Bit().constData(), &info);
  return info.st_mode & 0777;
}

TEST(PrivateFiles, TheDataFolderTheGameMakesIsTheUsersAlone) {
  QTemporaryDir parent;
  const QString made = QDir(parent.path()).filePath("orvan");
  EXPECT_TRUE(QtDataFolder(made).Usable());
  EXPECT_EQ(PermissionsOf(made), 0700u);

  const QString named = QDir(parent.path()).filePath("chosen");
  ASSERT_TRUE(QDir().mkdir(named));
  // Set by chmod, as the mode mkdir gives depends on the umask; 0750 differs from the 0700 of a
  // folder the game makes, so a tightened mode would show.
  ASSERT_EQ(::chmod(named.toLocal8Bit().constData(), 0750), 0);
  EXPECT_TRUE(QtDataFolder(named).Usable());
  EXPECT_EQ(PermissionsOf(named), 0750u) << "a folder that was there keeps what its owner chose";
}

TEST(PrivateFiles, TheSettingsFileIsTheUsersAlone) {
  QTemporaryDir folder;
  const QString file = QtSettings::FileIn(folder.path());
  QtSettings settings(file);
  settings.SetInt("106", 1);
  EXPECT_EQ(PermissionsOf(file), 0600u);
  // A second write checks that saving again, and with another type of value, does not bring back
  // wider permissions.
  settings.SetText("id", "x");
  EXPECT_EQ(PermissionsOf(file), 0600u);
}

TEST(PrivateFiles, AnAnswerLargerThanASaveIsDropped) {
  test::TestHttpServer server;
  // One byte over the limit: 16777216 + 1 = 16777217 bytes. The status is 200, so the failure can
  // come from the size alone, and the body must arrive empty, not cut short.
  server.SetAnswer(200, QByteArray(static_cast<qsizetype>(QtHttpClient::kMaxAnswerBytes) + 1, 'A'));
  QtHttpClient http;
  std::optional<HttpAnswer> answer;
  http.PostForm(server.BaseUrl() + "/getSd", {{"pid", "1"}}, [&](const HttpAnswer& got) { answer = got; });
  ASSERT_TRUE(test::ProcessEventsUntil([&] { return answer.has_value(); }));
  EXPECT_FALSE(answer->ok);
  EXPECT_TRUE(answer->body.empty());
  EXPECT_EQ(answer->error, "the answer is larger than 16777216 bytes");
}

}  // namespace
}  // namespace orvan
