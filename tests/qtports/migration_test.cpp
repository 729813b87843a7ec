/*
 * Checks the one-time exchange of a local save for one fetched from a server. The fixture writes
 * an old save into a temporary folder and installs a counting wrapper around the Qt client as the
 * game's HTTP port. Each migration then runs the title steps, turns the event loop until the
 * answer has been handled, and looks at the save file, the dialogs and the recorded requests. The
 * flag "106" carries the once-per-install rule from one run of the steps to the next.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/game_random.h"
#include "model/orvan_global.h"
#include "model/x_utils.h"
#include "ports/plain_ports.h"
#include "qtports/qt_http_client.h"
#include "save/save_codec.h"
#include "save/save_store.h"
#include "test_http_server.h"

namespace orvan {
namespace {

using test::ProcessEventsUntil;
using test::TestHttpServer;

// Seeding comes before the state is made, so whatever StartNewGame draws from GameRandom follows
// from the seed.
StatePtr NewGame(std::uint64_t seed) {
  GameRandom::Seed(seed);
  auto state = std::make_shared<OrvanGlobal>();
  state->difficulty = 1;
  state->StartNewGame("大汉国");
  return state;
}

// Passes posts on to the Qt client and counts the answers once the game has handled them, so a
// test knows when an answer that changes nothing has arrived.
class CountingHttp : public HttpClient {
 public:
  // Counts a post as it is made and an answer after onAnswer has returned, so whoever sees
  // `handled` rise can already check the effects. The lambda holds `this`, so the object must
  // outlive a pending answer.
  void PostForm(const std::string& url, const FormFields& fields, AnswerHandler onAnswer) override {
    ++posted;
    qt.PostForm(url, fields, [this, onAnswer](const HttpAnswer& answer) {
      onAnswer(answer);
      ++handled;
    });
  }

  QtHttpClient qt;
  int posted = 0;
  int handled = 0;
};

// The one-time migration against a real server on 127.0.0.1: the Qt HTTP client carries the
// request, the plain ports keep the rest (a temporary data folder, settings in memory).
class MigrationTest : public ::testing::Test {
 protected:
  // The ports are installed before anything uses them, and the data folder is set before
  // SavePath() is asked for, so the old save lands in the temporary folder.
  void SetUp() override {
    Platform::Reset();
    Platform platform;
    platform.http = &http;
    Platform::Install(platform);
    PlainPorts::Get().dataFolder.SetPath(folder.path().toStdString());
    game = NewGame(5);
    OrvanGlobal::SetInstance(game);
    oldSave = SaveCodec::ToSaveText(*game);
    ASSERT_TRUE(AtomicFile::Replace(SaveStore::SavePath(), oldSave).ok());
    PlainPorts::Get().settings.SetInt(SaveStore::kOptimisedKey, 1);
  }
  // Platform still points at the fixture's `http`, so it is reset here, before the members are
  // destroyed.
  void TearDown() override {
    OrvanGlobal::DropInstance();
    Platform::Reset();
  }

  // Runs the title steps against the server and waits until the game has handled its answer.
  void Migrate() {
    // Taken before the steps run, so the wait below ends on this run's answer and not an earlier
    // one.
    const int handled = http.handled;
    SaveStore::RunTitleSteps(server.BaseUrl());
    // No events have run since the post, so the flag cannot depend on what the server says.
    EXPECT_EQ(PlainPorts::Get().settings.GetInt("106"), 1) << "set before the answer";
    ASSERT_TRUE(ProcessEventsUntil([&] { return http.handled == handled + 1; }));
  }

  std::string SaveText() const { return AtomicFile::ReadAll(SaveStore::SavePath()).value_or(""); }
  std::vector<RecordingDialogs::SimpleDialog> Dialogs() const {
    return PlainPorts::Get().dialogs.SimpleDialogs();
  }

  QTemporaryDir folder;
  TestHttpServer server;
  CountingHttp http;
  StatePtr game;
  std::string oldSave;
};

TEST_F(MigrationTest, PostsTheDeviceKeyToGetSd) {
  server.SetAnswer(200, "");
  Migrate();
  ASSERT_EQ(server.Requests().size(), 1U);
  const TestHttpServer::Request& request = server.Requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/getSd");
  EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.body.toStdString(), "pid=" + XUtils::GetId2());

  // The flag is now 1, so a second run must not post; `posted` rises at the call itself, so no
  // event loop is needed.
  SaveStore::RunTitleSteps(server.BaseUrl());
  EXPECT_EQ(http.posted, 1) << "tried once per install";
}

// The server error carries a complete save as its body, so that case fails if the status is
// ignored; the half save has status 200 and fails if the text is not checked.
TEST_F(MigrationTest, OnlyAnAnswerThatIsASaveReplacesTheSave) {
  const std::string answerSave = SaveCodec::ToSaveText(*NewGame(99));
  const struct {
    const char* name;
    int status;
    std::string body;
    bool replaces;
  } cases[] = {
      {"empty answer", 200, "", false},
      {"server error", 500, answerSave, false},
      {"not found", 404, "", false},
      {"garbage", 200, "<html>稍后再试</html>", false},
      {"half a save", 200, answerSave.substr(0, answerSave.size() / 2), false},
      {"a save", 200, answerSave, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(AtomicFile::Replace(SaveStore::SavePath(), oldSave).ok());
    // Without this reset the steps would not post again after the first case, and Migrate would
    // wait in vain.
    PlainPorts::Get().settings.SetInt("106", 0);
    PlainPorts::Get().dialogs.Clear();
    server.SetAnswer(c.status, QByteArray::fromStdString(c.body));
    Migrate();

    EXPECT_EQ(SaveText(), c.replaces ? answerSave : oldSave);
    ASSERT_EQ(Dialogs().size(), c.replaces ? 1U : 0U);
    if (c.replaces) {
      EXPECT_EQ(Dialogs()[0].title, "提示");
      EXPECT_EQ(Dialogs()[0].text, "存档转换完成");
    }
    // Compares pointers: the running game is still the object SetUp installed, even when the file
    // was replaced.
    EXPECT_EQ(OrvanGlobal::GetInstance(), game) << "the migration touches only the file";
    EXPECT_TRUE(PlainPorts::Get().toaster.Toasts().empty());
  }
}

}  // namespace
}  // namespace orvan
