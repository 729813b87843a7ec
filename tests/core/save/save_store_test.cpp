/*
 * Checks the way of one game to "1.save" and back: what is written, which outcome a load returns,
 * and what the player sees. The tests put a valid, edited or broken text in the folder, load it,
 * and then look at the singleton, the toasts, the opened scenes and the file. A load that works
 * replaces the singleton by a new state, while a failed one leaves the running game and the file
 * as they were. The last tests tie this to the clock, which a load stops for the old game and
 * which queues the monthly save.
 */
#include "save_store_test.h"

#include <gmock/gmock.h>

#include <optional>

#include "model/x_utils.h"

namespace orvan::test {
namespace {

using Outcome = SaveStore::LoadOutcome;
using Json = nlohmann::ordered_json;

TEST_F(SaveStoreTest, ASavedGameLoadsBackAsTheSingletonAndOpensHome) {
  game->City(game->selectId).golds = 4321;
  XUtils::SaveGame();
  EXPECT_EQ(Ports().toaster.Toasts(), std::vector<std::string>{"保存成功"});
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"1.save"});
  const std::string written = SaveCodec::ToSaveText(*game);
  EXPECT_EQ(SaveText(), written);

  Ports().toaster.Clear();
  EXPECT_EQ(SaveStore::LoadGame(), Outcome::kLoaded);
  const StatePtr loaded = OrvanGlobal::GetInstance();
  // Compares pointers, not contents: the load builds a new state, and the equal save texts below
  // show that it holds the same game.
  EXPECT_NE(loaded, game);
  EXPECT_EQ(loaded->City(loaded->selectId).golds, 4321);
  EXPECT_EQ(SaveCodec::ToSaveText(*loaded), written);
  EXPECT_EQ(Ports().scenes.Loaded(), std::vector<std::string>{"Home"});
  EXPECT_TRUE(Ports().toaster.Toasts().empty());
  EXPECT_EQ(SaveText(), written);
}

// The end of the game drops the singleton; a monthly save still queued then meets an empty state.
TEST_F(SaveStoreTest, AStateThatWouldNotLoadNeverReplacesTheSave) {
  WriteSave(*game);
  const std::string before = SaveText();
  OrvanGlobal::DropInstance();
  EXPECT_FALSE(SaveStore::SaveGame());
  EXPECT_EQ(Ports().toaster.Toasts(), std::vector<std::string>{"保存失败：游戏数据有误"});
  EXPECT_EQ(SaveText(), before);
  // A refused save must not rotate the files either, so no backup appears.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"1.save"});
}

TEST_F(SaveStoreTest, WithoutASaveTheGameStaysAndThePlayerIsTold) {
  EXPECT_EQ(SaveStore::LoadGame(), Outcome::kNoSave);
  EXPECT_EQ(Ports().toaster.Toasts(), std::vector<std::string>{"暂无存档"});
  EXPECT_EQ(OrvanGlobal::GetInstance(), game);
  EXPECT_TRUE(Ports().scenes.Loaded().empty());
  EXPECT_FALSE(SaveStore::HasSave());
}

TEST_F(SaveStoreTest, ABrokenSaveIsNeverHalfLoaded) {
  const std::string valid = SaveCodec::ToSaveText(*game);
  Json noCities = SaveCodec::ToDocument(*game);
  // Still well-formed JSON, so this case and the wrong type below get past the parser and must be
  // caught when the records are read.
  noCities["key"]["cityList"] = Json::array();
  Json wrongType = SaveCodec::ToDocument(*game);
  wrongType["key"]["cityList"][5]["golds"] = "many";
  // The cases fail at different stages: text that is not Base64, JSON that is cut off, a document
  // that is an array, a number too large for a double, wrong contents, and a valid save that is
  // damaged. The last one swaps a single character for "!", which is outside the Base64 alphabet,
  // and keeps the length.
  const std::string broken[] = {
      "",
      "not a save at all",
      SecurityUtil::EncodeBase64("{\"key\": "),
      SecurityUtil::EncodeBase64("[1, 2, 3]"),
      SecurityUtil::EncodeBase64("{\"key\": 4e4444}"),
      SaveTextOf(noCities),
      SaveTextOf(wrongType),
      valid.substr(0, valid.size() / 2),
      valid.substr(0, valid.size() / 3) + "!" + valid.substr(valid.size() / 3 + 1),
  };
  for (const std::string& text : broken) {
    WriteSave(text);
    Ports().toaster.Clear();
    EXPECT_EQ(SaveStore::LoadGame(), Outcome::kBroken) << text.substr(0, 40);
    EXPECT_EQ(Ports().toaster.Toasts(), std::vector<std::string>{"存档已损坏，无法读取"});
    EXPECT_EQ(OrvanGlobal::GetInstance(), game);
    // Loading leaves the broken file where it is; moving it aside is left to the next save.
    EXPECT_EQ(SaveText(), text);
  }
  EXPECT_TRUE(Ports().scenes.Loaded().empty());
}

TEST_F(SaveStoreTest, AFolderInPlaceOfTheSaveIsReportedAsUnreadable) {
  // A directory of that name exists but cannot be read as a file, which sets this outcome apart
  // from a missing save and from a broken one.
  std::filesystem::create_directory(SavePath());
  EXPECT_EQ(SaveStore::LoadGame(), Outcome::kUnreadable);
  EXPECT_EQ(Ports().toaster.Toasts(), std::vector<std::string>{"读取存档失败"});
  EXPECT_EQ(OrvanGlobal::GetInstance(), game);
}

// Saves from before the difficulty setting are repaired; later saves keep their hostilities.
TEST_F(SaveStoreTest, LoadingRepairsOnlySavesWithoutADifficulty) {
  struct Case {
    const char* name;
    bool writeDifficulty;
    int difficulty;
    int expectedDifficulty;
    bool expectedEnemy;
  };
  // A missing difficulty and a 0 both become 1 and clear the hostilities, while 2 and 3 keep both
  // values.
  const Case cases[] = {
      {"no difficulty", false, 0, 1, false},
      {"difficulty 0", true, 0, 1, false},
      {"difficulty 2", true, 2, 2, true},
      {"difficulty 3", true, 3, 3, true},
  };
  for (const Case& c : cases) {
    Json document = SaveCodec::ToDocument(*game);
    // With each country hostile beforehand, a cleared flag can only come from the repair.
    for (auto& [id, country] : document["key"]["countryMap"].items()) country["enemy"] = true;
    if (c.writeDifficulty) {
      document["key"]["difficulty"] = c.difficulty;
    } else {
      document["key"].erase("difficulty");
    }
    WriteSave(SaveTextOf(document));
    ASSERT_EQ(SaveStore::LoadGame(), Outcome::kLoaded) << c.name;
    const StatePtr loaded = OrvanGlobal::GetInstance();
    EXPECT_EQ(loaded->difficulty, c.expectedDifficulty) << c.name;
    for (const auto& [id, country] : loaded->countryMap) EXPECT_EQ(country.enemy, c.expectedEnemy) << c.name;
  }
}

// The tools read a save through ReadSaveToPlay: it gives exactly the game the load makes of the same
// file, and on its own reaches no port, no file and not the singleton.
TEST_F(SaveStoreTest, ReadingASaveToPlayGivesTheGameTheLoadMakes) {
  // The empty optional removes the key from the document, which is not the same input as a stored
  // 0.
  for (const std::optional<int> difficulty :
       {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{3}}) {
    SCOPED_TRACE(difficulty ? std::to_string(*difficulty) : "none");
    Json document = SaveCodec::ToDocument(*game);
    for (auto& [id, country] : document["key"]["countryMap"].items()) country["enemy"] = true;
    if (difficulty) {
      document["key"]["difficulty"] = *difficulty;
    } else {
      document["key"].erase("difficulty");
    }
    const std::string text = SaveTextOf(document);
    // The load at the end of the round before replaced the singleton, so it is put back for the
    // check that reading leaves it alone.
    OrvanGlobal::SetInstance(game);
    Ports().scenes.Clear();

    const LoadResult read = SaveStore::ReadSaveToPlay(text);
    ASSERT_TRUE(read) << read.error();
    // None and 0 give 1, and 3 stays 3; the optional is dereferenced only when it holds a value
    // other than 0.
    EXPECT_EQ(read.value()->difficulty, difficulty.value_or(0) == 0 ? 1 : *difficulty);
    EXPECT_EQ(OrvanGlobal::GetInstance(), game);
    EXPECT_TRUE(Ports().scenes.Loaded().empty());
    EXPECT_TRUE(folder.Names().empty());

    WriteSave(text);
    ASSERT_EQ(SaveStore::LoadGame(), Outcome::kLoaded);
    EXPECT_EQ(SaveCodec::ToSaveText(*read.value()), SaveCodec::ToSaveText(*OrvanGlobal::GetInstance()));
    // The next round expects an empty folder after its read, so the file has to go.
    std::filesystem::remove(SavePath());
  }
  const LoadResult broken = SaveStore::ReadSaveToPlay("not a save");
  EXPECT_FALSE(broken);
  EXPECT_THAT(broken.error(), testing::HasSubstr("not a save"));
  // The failed read reports through error() and leaves telling the player to its caller.
  EXPECT_TRUE(Ports().toaster.Toasts().empty());
}

TEST_F(SaveStoreTest, LoadingEndsTheClockOfTheReplacedGame) {
  WriteSave(*game);
  game->StartGame();
  ASSERT_NE(game->threadId, OrvanGlobal::kStoppedToken);
  ASSERT_EQ(SaveStore::LoadGame(), Outcome::kLoaded);
  // The test's own pointer keeps the replaced game alive, so its token can still be read after the
  // load.
  EXPECT_EQ(game->threadId, OrvanGlobal::kStoppedToken);
  EXPECT_NE(OrvanGlobal::GetInstance(), game);
}

// The clock queues the save at 01:00 on the 15th; installed as the saver, it writes "1.save".
TEST_F(SaveStoreTest, TheMonthlySaveOfTheClockWritesTheSave) {
  SaveGameSaver saver;
  Platform platform;
  platform.saver = &saver;
  Platform::Install(platform);
  // One hour before the monthly save, so a single step reaches 01:00.
  game->timeDate = GameDate::Of(700, 1, 15, 0, 0, 0);
  GameClock::Step(*game);
  EXPECT_FALSE(SaveStore::HasSave()) << "the clock thread itself never saves";
  // Runs the queued save on this thread. The game has not changed since the step, so the file must
  // match its present text.
  Ports().uiQueue.Drain();
  EXPECT_EQ(Ports().toaster.Toasts(), std::vector<std::string>{"保存成功"});
  EXPECT_EQ(SaveText(), SaveCodec::ToSaveText(*game));
}

}  // namespace
}  // namespace orvan::test
