/*
 * Runs real saves and loads in a test folder and checks the files they leave: the save, the backup
 * of the game before it, and an unreadable save moved aside. The tests change a game, call the
 * store, then compare the file texts with the codec's text of a known game. One test forks a child
 * that ends itself partway through a save, and the parent judges what is left in the folder. The
 * remaining tests follow the offer of the backup on loading and the save on leaving the app,
 * through the returned outcomes and what the ports recorded.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "model/city_model.h"
#include "model/x_utils.h"
#include "save_store_test.h"

namespace orvan::test {
namespace {

using Outcome = SaveStore::LoadOutcome;
using Leaving = SaveStore::LeavingOutcome;

// Exit codes by which the child reports to its parent. 42 differs from 0, a finished save, and
// from 1, a save that returned false, so a planned death is not mistaken for either.
constexpr int kDiedAtStep = 42;
constexpr int kFinished = 0;
const std::string kGarbage = "not a save at all";

class SaveRotationTest : public SaveStoreTest {
 protected:
  // A missing backup reads as an empty string, so a match with a real save's text also shows that
  // the file exists.
  std::string BackupText() const {
    return AtomicFile::ReadAll(folder / SaveStore::kBackupFileName).value_or("");
  }
  std::string CorruptText() const {
    return AtomicFile::ReadAll(folder / SaveStore::kCorruptFileName).value_or("");
  }
  // The ASSERT returns from this helper alone; the calling test runs on after a failed write.
  void WriteBackup(const std::string& text) const {
    ASSERT_TRUE(AtomicFile::Replace(folder / SaveStore::kBackupFileName, text).ok());
  }
  static bool Loads(const std::string& text) { return static_cast<bool>(SaveStore::ReadSaveToPlay(text)); }

  // Saves `next` in a child process that ends itself at the `n`th step of the file work (counted
  // from 1); kFinished when the save was done before it got there.
  static int SaveInChildDyingAtStep(const StatePtr& next, int n) {
    // The child works on a copy of the memory but on the same folder: the hook and the singleton
    // set below stay in the child, while its files remain for the parent to read.
    const pid_t child = ::fork();
    if (child == 0) {
      std::atomic<int> steps{0};
      AtomicFile::SetStepHook([n, &steps](AtomicFile::Step) {
        // _exit runs no destructors or exit handlers, so the child cannot clean up the folder or
        // go on into the test. With n = 3, two steps pass and the third ends it.
        if (++steps == n) ::_exit(kDiedAtStep);
      });
      OrvanGlobal::SetInstance(next);
      ::_exit(SaveStore::SaveGame() ? kFinished : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // -1 stands for a child that did not exit by itself, such as one ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(SaveRotationTest, EachSaveKeepsTheOneBeforeItAsTheBackup) {
  ASSERT_TRUE(SaveStore::SaveGame());
  const std::string first = SaveText();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"1.save"}) << "nothing to keep before the first save";

  // A different amount of gold makes each text distinct, so the backup can be traced to one save:
  // after 777 it holds the first text, after 778 the text with 777.
  game->City(game->selectId).golds = 777;
  ASSERT_TRUE(SaveStore::SaveGame());
  const std::string second = SaveText();
  EXPECT_EQ(BackupText(), first);
  game->City(game->selectId).golds = 778;
  ASSERT_TRUE(SaveStore::SaveGame());
  EXPECT_EQ(BackupText(), second);
  // Saving the same game again keeps the backup the game before it.
  ASSERT_TRUE(SaveStore::SaveGame());
  EXPECT_EQ(BackupText(), second);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"1.save", "1.save.bak"}));
}

TEST_F(SaveRotationTest, AnUnreadableSaveIsMovedAsideNotOverwritten) {
  WriteBackup(SaveCodec::ToSaveText(*NewGame(5)));
  const std::string backup = BackupText();
  WriteSave(kGarbage);
  ASSERT_TRUE(SaveStore::SaveGame());
  EXPECT_EQ(CorruptText(), kGarbage);
  EXPECT_EQ(SaveText(), SaveCodec::ToSaveText(*game));
  EXPECT_EQ(BackupText(), backup) << "an unreadable save is no backup";

  // The newest unreadable save is the one kept.
  WriteSave("another broken save");
  ASSERT_TRUE(SaveStore::SaveGame());
  EXPECT_EQ(CorruptText(), "another broken save");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"1.save", "1.save.bak", "1.save.corrupt"}));
}

// Killed at every step of a save with its rotation, for a readable save and for an unreadable one
// in place: there is always a save or a backup that loads, and once the child gets past the
// replacement "1.save" is the new game.
TEST_F(SaveRotationTest, AKillAtAnyStepLeavesASaveOrABackupThatLoads) {
  const std::string olderText = SaveCodec::ToSaveText(*NewGame(5));
  const std::string oldText = SaveCodec::ToSaveText(*game);
  const StatePtr next = NewGame(77);
  const std::string newText = SaveCodec::ToSaveText(*next);
  ASSERT_GT(newText.size(), AtomicFile::kChunkBytes) << "too small to be caught half-written";

  for (const std::string& inPlace : {oldText, kGarbage}) {
    const bool readable = inPlace != kGarbage;
    int steps = 0;
    // The number of steps is not known beforehand, so n grows until a child finishes before
    // reaching its step.
    for (int n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << (readable ? "readable" : "unreadable") << " save, step " << n);
      // Each round starts from the same three files, because the child before it may have replaced
      // or moved them.
      std::filesystem::remove(folder / SaveStore::kCorruptFileName);
      WriteSave(inPlace);
      WriteBackup(olderText);
      const int exit = SaveInChildDyingAtStep(next, n);
      // A failed save (1) or a signal (-1) must stop the test here, since the loop ends only on
      // kFinished.
      ASSERT_TRUE(exit == kDiedAtStep || exit == kFinished) << exit;

      const std::string save = SaveText();
      const std::string backup = BackupText();
      EXPECT_TRUE(Loads(save) || Loads(backup));
      EXPECT_TRUE(save == inPlace || save == newText) << "never torn, never missing";
      // The backup may already be the old save when that one was readable; garbage must not get
      // there at any step.
      EXPECT_TRUE(backup == olderText || (readable && backup == oldText));
      // The new save in place means the move aside is already done, or the replacement would have
      // destroyed the garbage.
      if (!readable && save == newText) {
        EXPECT_EQ(CorruptText(), kGarbage);
      }
      if (readable) {
        EXPECT_TRUE(Loads(save));
      }
      if (exit == kFinished) {
        EXPECT_EQ(save, newText);
        EXPECT_EQ(backup, readable ? oldText : olderText);
        // The child told to die at step n finished first, so the save has n - 1 steps: finishing
        // at n = 9 means 8.
        steps = n - 1;
        break;
      }
    }
    // The save's replacement and the backup's (tmp, part, written, renamed), plus the move aside.
    EXPECT_GE(steps, readable ? 8 : 6);
  }
}

TEST_F(SaveRotationTest, TheBackupIsOfferedForASaveThatDoesNotReadAndLoadsOnConfirmation) {
  const StatePtr older = NewGame(5);
  older->City(older->selectId).golds = 4242;
  WriteBackup(SaveCodec::ToSaveText(*older));
  // The empty entry means no save file at all; both cases must lead to the same offer.
  for (const std::string& save : {kGarbage, std::string()}) {
    Ports().dialogs.Clear();
    Ports().toaster.Clear();
    if (save.empty()) {
      std::filesystem::remove(SavePath());
    } else {
      WriteSave(save);
    }
    EXPECT_EQ(SaveStore::LoadGame(), Outcome::kBackupOffered);
    EXPECT_TRUE(Ports().toaster.Toasts().empty());
    const auto questions = Ports().dialogs.DoubleDialogs();
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0].title, "提示");
    EXPECT_EQ(questions[0].text, SaveStore::kBackupQuestion);
    EXPECT_EQ(OrvanGlobal::GetInstance(), game) << "nothing changes before the player confirms";
    EXPECT_TRUE(Ports().scenes.Loaded().empty());
  }

  // Confirms the question of the last round, in which "1.save" was missing; the 4242 golds show
  // that the backup's game is now the one in play.
  Ports().dialogs.DoubleDialogs()[0].onConfirm();
  EXPECT_EQ(OrvanGlobal::GetInstance()->City(older->selectId).golds, 4242);
  EXPECT_EQ(Ports().scenes.Loaded(), std::vector<std::string>{"Home"});
  // The backup's game is not what "1.save" holds: leaving the app writes it there.
  EXPECT_EQ(SaveStore::SaveOnLeaving(), Leaving::kSaved);
  EXPECT_TRUE(Loads(SaveText()));
}

TEST_F(SaveRotationTest, WithoutAReadableBackupThePlayerIsToldAsBefore) {
  WriteSave(kGarbage);
  // The missing backup has to come first, as nothing here removes the broken one once it is
  // written.
  for (const std::string& backup : {std::string(), std::string("broken backup")}) {
    Ports().toaster.Clear();
    if (!backup.empty()) WriteBackup(backup);
    EXPECT_EQ(SaveStore::LoadGame(), Outcome::kBroken);
    EXPECT_EQ(Ports().toaster.Toasts(), std::vector<std::string>{"存档已损坏，无法读取"});
    EXPECT_TRUE(Ports().dialogs.DoubleDialogs().empty());
  }
}

TEST_F(SaveRotationTest, LeavingTheAppSavesOnlyAGameThatChangedAndLives) {
  EXPECT_EQ(SaveStore::SaveOnLeaving(), Leaving::kSaved) << "a new game was never saved";
  const std::string saved = SaveText();
  EXPECT_EQ(SaveCodec::ToSaveText(*game), saved);
  EXPECT_TRUE(Ports().toaster.Toasts().empty()) << "the player is not looking";

  EXPECT_EQ(SaveStore::SaveOnLeaving(), Leaving::kUnchanged);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"1.save"}) << "nothing written";

  GameClock::Step(*game);
  EXPECT_EQ(SaveStore::SaveOnLeaving(), Leaving::kSaved);
  EXPECT_NE(SaveText(), saved);
  EXPECT_EQ(BackupText(), saved);

  // A game just loaded is the save itself.
  ASSERT_EQ(SaveStore::LoadGame(), Outcome::kLoaded);
  const std::string afterLoad = SaveText();
  const std::string backupAfterLoad = BackupText();
  EXPECT_EQ(SaveStore::SaveOnLeaving(), Leaving::kUnchanged);
  EXPECT_EQ(SaveText(), afterLoad);
  EXPECT_EQ(BackupText(), backupAfterLoad);

  // No save after the fall of the player's country.
  const StatePtr lost = OrvanGlobal::GetInstance();
  // The game now differs from the save, so only the loss of the country explains why nothing is
  // written.
  for (auto& city : lost->cityList) {
    if (city.Ascription() == kPlayerCountryId) city.ChangeOwner(0);
  }
  EXPECT_EQ(SaveStore::SaveOnLeaving(), Leaving::kGameOver);
  EXPECT_EQ(SaveText(), afterLoad);

  // The pointer held in `lost` keeps the state alive, but the outcome depends on the singleton
  // alone.
  OrvanGlobal::DropInstance();
  EXPECT_EQ(SaveStore::SaveOnLeaving(), Leaving::kNoGame);
  EXPECT_EQ(SaveText(), afterLoad);
  EXPECT_TRUE(Ports().toaster.Toasts().empty());
}

}  // namespace
}  // namespace orvan::test
