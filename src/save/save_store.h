#pragma once

#include <cerrno>
#include <filesystem>
#include <string>

#include "model/records_fwd.h"
#include "ports/ports.h"
#include "save/atomic_file.h"
#include "save/save_codec.h"

namespace orvan {

// The player's save, "1.save" in the app's data folder, and the one-time save steps of the title
// screen. Everything here runs on the UI thread and reaches the world through the ports: the data
// folder, the stored settings, the HTTP client, toasts, dialogs and scenes.
//
// A save is replaced only by a complete new file that is already on disk, and only by a state that
// reads back; a save that does not read leaves the running game and the file as they were.
//
// Beside "1.save" the save before it is kept as "1.save.bak", replaced only once the new "1.save"
// is on disk, so a process killed at any moment of a save leaves a save or a backup that loads. A
// "1.save" that does not read is never overwritten: the next save first moves it to
// "1.save.corrupt" (the newest such file kept), where it can still be recovered by hand.
class SaveStore {
 public:
  static inline const std::string kSaveFileName = "1.save";
  static inline const std::string kBackupFileName = "1.save.bak";
  static inline const std::string kCorruptFileName = "1.save.corrupt";
  static inline const std::string kStaleFileName = "2.save";
  // Stored settings: the migration request has been started / the optimisation has finished.
  static inline const std::string kMigrationStartedKey = "106";
  static inline const std::string kOptimisedKey = "108";
  // Orders a computer city keeps in each production queue after the optimisation.
  static constexpr std::size_t kComputerQueueLimit = 8;

  // kFallen: a save of a game already lost (the player's country holds no city). kBackupOffered:
  // "1.save" could not be read, and the player is asked whether to load the backup instead.
  enum class LoadOutcome { kLoaded, kNoSave, kUnreadable, kBroken, kFallen, kBackupOffered };
  static inline const std::string kFallenSaveText = "这个存档里的国家已经灭亡，无法继续游戏";
  static inline const std::string kGameOverSaveText = "游戏已结束，不再存档";
  static inline const std::string kBackupQuestion = "存档无法读取，是否读取上一次的备份存档?";

  static std::filesystem::path SavePath();
  static std::filesystem::path BackupPath();
  static std::filesystem::path CorruptPath();
  static bool HasSave();

  // Writes a snapshot of `state`, taken under the game-state lock, to `path`. The snapshot must read
  // back before it replaces anything; the error is kNotAGameState when it does not.
  static FileResult WriteSaveFile(const std::filesystem::path& path, const OrvanGlobal& state);
  static constexpr int kNotAGameState = EINVAL;

  // A save text as the game continues it: decoded, checked and repaired by CheckSave. The game-state
  // part of LoadGame, and the only way a front end (orvan-cli too) should turn a save into a game to
  // play; no files, no ports, no singleton.
  static LoadResult ReadSaveToPlay(const std::string& saveText);

  // Makes `saveText` "1.save", keeping the save before it as the backup, or aside when it does not
  // read. Fails, with everything as it was, when the unreadable save cannot be moved aside.
  static FileResult ReplaceTheSave(const std::string& saveText);

  // XUtils::SaveGame: the singleton to "1.save", then "保存成功" or why it failed. Once the game
  // is over nothing is written: the save stays as the living game left it.
  static bool SaveGame();

  // The save made when the app leaves the player's sight (sent to the background, minimised,
  // hidden) or its window closes. Silent when it works: the player is not looking.
  enum class LeavingOutcome { kSaved, kUnchanged, kNoGame, kGameOver, kFailed };
  // Writes the singleton to "1.save" if it is a game (a world is loaded), it changed since it was
  // last saved or loaded, and the player's country has not fallen. A failure is toasted, for the
  // player's return.
  static LeavingOutcome SaveOnLeaving();

  // The title screen's continue and the settings dialog's reload: "1.save" read by ReadSaveToPlay
  // becomes the singleton, and "Home" opens. When "1.save" is missing or does not read but the
  // backup does, the player is asked (a two-button dialog) and the backup loads on confirmation.
  // Otherwise, without a save, or with one that does not read or whose game is already lost, the
  // player is told and nothing else changes.
  static LoadOutcome LoadGame();

  // The title screen's one-time steps, in their order, after telling the player when the stored
  // settings could not be used (Settings::Refusal): the migration request (once per install),
  // the offer of the optimisation (until it has finished once), the removal of "2.save". The
  // overload names the server; the other uses the build's Common::URL().
  static void RunTitleSteps();
  static void RunTitleSteps(const std::string& serverUrl);

  // The migration request: asks the server for a save to take over and, if its answer is a save
  // that reads, makes it "1.save". No server configured: no request.
  static void GetSd(const std::string& serverUrl);
  // The optimisation, run when the player confirms its dialog: the save becomes the singleton with
  // every computer city's queues cut to their newest orders, and is written back. False (and
  // "108" left at 0) when the save does not read or cannot be written.
  static bool Optimise();

  // The toast for a failed save, with a short reason the player can act on.
  static std::string SaveFailedText(const FileResult& result);
};

// The saver the app installs: the clock's monthly save ends in XUtils::SaveGame, as the settings
// dialog's save button does.
class SaveGameSaver : public GameSaver {
 public:
  void SaveGame() override;
};

}  // namespace orvan
