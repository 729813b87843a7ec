// The home screen's game speed, and the saves made when the app leaves the player's sight.

#include <QGuiApplication>
#include <filesystem>

#include "actions/game_speed.h"
#include "engine/game_clock.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "qtports/qt_leaving_saver.h"
#include "qtports/qt_settings.h"
#include "save/atomic_file.h"
#include "save/save_codec.h"
#include "save/save_store.h"
#include "save/security_util.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

// The speed is static state in GameClock and outlives a single test, so the fixture sets it to 1
// on both sides of each test. Without this, a test that ends at 2 or 5 would change what the next
// one sees.
class GameSpeedScreenTest : public UiHarness {
 protected:
  GameSpeedScreenTest() { GameClock::SetSpeed(1); }
  ~GameSpeedScreenTest() override { GameClock::SetSpeed(1); }
};

TEST_F(GameSpeedScreenTest, TheSpeedButtonTakesTheNextSpeedAtEachPress) {
  StartNewGame("大汉");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // the first-visit hint
  EXPECT_EQ(TextAt("speed/Text"), "1倍速");
  // From 1 the presses step through 2, 5 and 10; the fourth press below wraps round to 1.
  for (const char* next : {"2倍速", "5倍速", "10倍速"}) {
    ASSERT_TRUE(Press("speed"));
    EXPECT_EQ(TextAt("speed/Text"), next);
  }
  EXPECT_EQ(GameClock::Speed(), 10);
  Advance(1);
  Shot("scene_home_speed");
  ASSERT_TRUE(Press("speed"));
  EXPECT_EQ(TextAt("speed/Text"), "1倍速");
  EXPECT_EQ(GameClock::Speed(), 1);

  // The speed shown is the one in force when the home scene opens again.
  ASSERT_TRUE(Press("speed"));
  // The press just above left the speed at 2, so a home scene that opened with a fixed "1倍速" label
  // would fail here.
  Open("Home");
  EXPECT_EQ(TextAt("speed/Text"), "2倍速");
}

// The choice belongs to the device: it outlives the app, and no save holds it.
TEST_F(GameSpeedScreenTest, TheChoiceSurvivesARestartAndIsNotInTheSave) {
  // Two QtSettings objects on the same file play the two runs of the app. The first is destroyed
  // at the end of the inner block, so the second can learn the choice only from the file.
  const QString file = QtSettings::FileIn(dataDir_.path());
  {
    QtSettings stored(file);
    Platform platform = Platform::Get();
    platform.settings = &stored;
    Platform::Install(platform);
    // Two steps from 1 go to 2 and then 5, which is the value expected after the restart.
    actions::GameSpeed::Next();
    actions::GameSpeed::Next();
    // The installed platform holds a plain pointer to `stored`, so it is cleared before the block
    // ends and the object goes away.
    platform.settings = nullptr;
    Platform::Install(platform);
  }
  // Back to the starting speed, so that a 5 afterwards can come only from ApplyStored.
  GameClock::SetSpeed(1);
  QtSettings restarted(file);
  Platform platform = Platform::Get();
  platform.settings = &restarted;
  Platform::Install(platform);
  actions::GameSpeed::ApplyStored();
  EXPECT_EQ(GameClock::Speed(), 5);

  StartNewGame("大汉");
  // The same game is encoded at speed 5 and again at 10; equal texts show that the speed does not
  // enter the save.
  const std::string atFive = SaveCodec::ToSaveText(*State());
  GameClock::SetSpeed(10);
  EXPECT_EQ(SaveCodec::ToSaveText(*State()), atFive);
  EXPECT_EQ(SecurityUtil::DecodeBase64(atFive).value_or("").find("gameSpeed"), std::string::npos);
}

class LeavingSaveTest : public UiHarness {
 protected:
  std::filesystem::path Folder() const { return dataDir_.path().toStdString(); }
  // A missing file reads as an empty string, so tests can compare texts without a separate case
  // for it.
  std::string SaveText() const {
    return AtomicFile::ReadAll(Folder() / SaveStore::kSaveFileName).value_or("");
  }
  bool HasBackup() const { return std::filesystem::exists(Folder() / SaveStore::kBackupFileName); }
  // Emits Qt's signal by hand. Callers read the save file straight afterwards without Drain, so
  // they rely on the saver having written by the time the signal returns.
  static void GoToTheBackground() { emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended); }

  // The window and scenes come from the base class, so they exist before the saver is built and
  // are destroyed after it.
  QtLeavingSaver saver_{stage_.Window(), ports_.scenes};
};

TEST_F(LeavingSaveTest, GoingToTheBackgroundSavesAGameThatChanged) {
  Open("Main");
  GoToTheBackground();
  EXPECT_FALSE(SaveStore::HasSave()) << "no game on the title scene";

  StartNewGame("大汉");
  GoToTheBackground();
  const std::string saved = SaveText();
  ASSERT_TRUE(SaveStore::ReadSaveToPlay(saved));
  EXPECT_EQ(saved, SaveCodec::ToSaveText(*State()));
  EXPECT_TRUE(Toasts().empty()) << "a save the player does not watch is silent";

  // Nothing changed: nothing is written (a write would have kept the save before as the backup).
  GoToTheBackground();
  emit qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
  EXPECT_FALSE(HasBackup());
  EXPECT_EQ(SaveText(), saved);

  // Focus lost to another window is not leaving.
  StepHours(3);
  // Three hours have passed, so the game differs from the file and a write here would show. The
  // suspension that follows does write, and moves the earlier save to the backup.
  emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_EQ(SaveText(), saved);
  GoToTheBackground();
  EXPECT_NE(SaveText(), saved);
  EXPECT_TRUE(HasBackup());
}

TEST_F(LeavingSaveTest, MinimisingOrClosingTheWindowSaves) {
  StartNewGame("大汉");
  stage_.Window().showMinimized();
  Drain();
  const std::string minimised = SaveText();
  ASSERT_TRUE(SaveStore::ReadSaveToPlay(minimised));

  stage_.Window().show();
  // Moves the game on, so the save made at closing must differ from the one made at minimising.
  StepHours(2);
  stage_.Window().close();
  Drain();
  EXPECT_NE(SaveText(), minimised);
  EXPECT_EQ(SaveText(), SaveCodec::ToSaveText(*State()));
  stage_.Window().show();
}

TEST_F(LeavingSaveTest, NothingIsSavedAfterThePlayersOwnQuitOrTheFall) {
  StartNewGame("大汉");
  {
    GameStateLock lock;
    // Taking every city from the player is what makes the country fallen; the lock is released
    // before the signal is sent.
    for (auto& city : State()->cityList) {
      if (city.IsPlayers()) city.ChangeOwner(0);
    }
  }
  GoToTheBackground();
  EXPECT_FALSE(SaveStore::HasSave()) << "the fallen country's game is not saved";
  {
    GameStateLock lock;
    // With a city back in the player's hands the fall no longer blocks saving, so the missing file
    // below is due to Quit alone.
    State()->City(State()->selectId).ChangeOwner(kPlayerCountryId);
  }
  ports_.scenes.Quit();
  GoToTheBackground();
  stage_.Window().close();
  Drain();
  EXPECT_FALSE(SaveStore::HasSave()) << "the player chose to quit without saving";
  stage_.Window().show();
}

// A save that does not read, with a backup that does: continue asks, and loads the backup.
TEST_F(LeavingSaveTest, ContinueOffersTheBackupOfASaveThatDoesNotRead) {
  StartNewGame("大魏");
  ASSERT_TRUE(SaveStore::SaveGame());
  // The good text must be copied to the backup before the next line overwrites the save file it is
  // read from.
  ASSERT_TRUE(AtomicFile::Replace(Folder() / SaveStore::kBackupFileName, SaveText()).ok());
  ASSERT_TRUE(AtomicFile::Replace(Folder() / SaveStore::kSaveFileName, "not a save=").ok());
  // Drops the game in memory, so the one that continues has to come from disk.
  OrvanGlobal::DropInstance();
  // With these two flags set the title scene opens without its optimisation dialog, so the backup
  // question is the only dialog after "load".
  Platform::Get().settings->SetInt(SaveStore::kMigrationStartedKey, 1);
  Platform::Get().settings->SetInt(SaveStore::kOptimisedKey, 1);

  Open("Main");
  ASSERT_TRUE(Press("load"));
  ASSERT_EQ(Dialogs(), std::vector<std::string>{"dialog/alert/DoubleDialog"});
  EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "提示");
  EXPECT_EQ(TextAt("Holder/Message/Text"), SaveStore::kBackupQuestion);
  // Asking does not leave the title scene; the game loads only once the question is confirmed.
  EXPECT_EQ(stage_.SceneName(), "Main");
  Shot("dialog_backup_offer");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(stage_.SceneName(), "Home");
  EXPECT_EQ(TextAt("countryName"), "大魏");

  // The next save moves the unreadable file aside instead of overwriting it.
  ASSERT_TRUE(SaveStore::SaveGame());
  EXPECT_EQ(AtomicFile::ReadAll(Folder() / SaveStore::kCorruptFileName), "not a save=");
  EXPECT_TRUE(SaveStore::ReadSaveToPlay(SaveText()));
}

}  // namespace
}  // namespace orvan::ui
