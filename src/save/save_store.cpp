#include "save/save_store.h"

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "model/city_model.h"
#include "model/common.h"
#include "model/game_end.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/x_utils.h"
#include "ports/ports.h"
#include "save/held_picks_snapshot.h"

namespace orvan {
namespace {

const std::string kTipsTitle = "提示";
const std::string kSavedText = "保存成功";
const std::string kNoSaveText = "暂无存档";
const std::string kBrokenText = "存档已损坏，无法读取";
const std::string kUnreadableText = "读取存档失败";
const std::string kOptimisingText = "正在优化存档，请稍后，请勿关闭游戏";
const std::string kOptimisedText = "优化完成";
const std::string kMigratedText = "存档转换完成";
const std::string kHomeScene = "Home";
const std::string kMigrationPath = "/getSd";
const std::string kMigrationField = "pid";

Platform& Ports() { return Platform::Get(); }

std::filesystem::path DataFile(const std::string& name) { return Ports().dataFolder->Path() / name; }

struct ReadOutcome {
  SaveStore::LoadOutcome outcome;
  StatePtr state;
};

using SaveDecoder = LoadResult (*)(const std::string& saveText);

// The file at `path` read and decoded by `decode`; nobody is told yet.
ReadOutcome ReadSaveFile(const std::filesystem::path& path, SaveDecoder decode) {
  using Outcome = SaveStore::LoadOutcome;
  FileResult read;
  // A file too large to be a save is read no further than that, and then refused as broken.
  const auto text = AtomicFile::ReadAll(path, &read, SaveCodec::kMaxSaveBytes);
  if (!text) return {read.error == ENOENT ? Outcome::kNoSave : Outcome::kUnreadable, nullptr};
  LoadResult loaded = decode(*text);
  if (!loaded) return {Outcome::kBroken, nullptr};
  return {Outcome::kLoaded, std::move(loaded).value()};
}

const std::string& TextOf(SaveStore::LoadOutcome outcome) {
  using Outcome = SaveStore::LoadOutcome;
  switch (outcome) {
    case Outcome::kNoSave:
      return kNoSaveText;
    case Outcome::kUnreadable:
      return kUnreadableText;
    case Outcome::kFallen:
      return SaveStore::kFallenSaveText;
    default:
      return kBrokenText;
  }
}

// "1.save" read and decoded by `decode`, for a load or the optimisation; the player is told when
// there is nothing usable in it.
ReadOutcome ReadTheSave(SaveDecoder decode) {
  ReadOutcome read = ReadSaveFile(SaveStore::SavePath(), decode);
  if (!read.state) Ports().toaster->ShowToast(TextOf(read.outcome));
  return read;
}

// The state and the save text last written to "1.save" or read from it, to tell whether the game
// has changed since. UI thread only, as every save and load is.
struct SavedMark {
  std::weak_ptr<const OrvanGlobal> state;
  std::size_t textHash = 0;
};
SavedMark lastSaved;

std::size_t HashOf(const std::string& text) { return std::hash<std::string>{}(text); }

void MarkSaved(const StatePtr& state, const std::string& text) { lastSaved = {state, HashOf(text)}; }

bool SavedAsItIs(const StatePtr& state, const std::string& text) {
  return lastSaved.state.lock() == state && lastSaved.textHash == HashOf(text);
}

std::string SnapshotText(const OrvanGlobal& state) {
  GameStateLock lock;
  return SaveTextWithHeldPicks(state);
}

// `text` of `state` made "1.save", if it reads back: a state that would not (no world: the game was
// dropped with a save still queued) must not take the place of a save that does.
FileResult WriteTheSave(const StatePtr& state, const std::string& text) {
  if (!SaveCodec::FromSaveText(text)) return {SaveStore::kNotAGameState, "check"};
  const FileResult written = SaveStore::ReplaceTheSave(text);
  if (written.ok()) MarkSaved(state, text);
  return written;
}

// The game `state`, read from a save, becomes the one played.
void Play(StatePtr state) {
  {
    GameStateLock lock;
    OrvanGlobal::SetInstance(std::move(state));
  }
  Ports().scenes->LoadScene(kHomeScene);
}

// Asks whether to load the backup instead of a save that cannot be read; false when the backup is
// no game to play either. A backup loaded is not what "1.save" holds, so the next save writes it.
bool OfferTheBackup() {
  ReadOutcome backup = ReadSaveFile(SaveStore::BackupPath(), &SaveStore::ReadSaveToPlay);
  if (!backup.state || PlayerHasFallen(*backup.state)) return false;
  Ports().dialogs->ShowDoubleDialog(kTipsTitle, SaveStore::kBackupQuestion,
                                    [state = std::move(backup.state)] { Play(state); });
  return true;
}

void ShortenComputerQueues(OrvanGlobal& state) {
  for (auto& city : state.cityList) {
    if (city.Ascription() == kPlayerCountryId) continue;
    city.soldierBuildList.KeepNewest(SaveStore::kComputerQueueLimit);
    city.propBuildList.KeepNewest(SaveStore::kComputerQueueLimit);
  }
}

// The server's answer becomes the save only when it is one: anything else leaves the old save.
void TakeOverMigrationAnswer(const HttpAnswer& answer) {
  if (!answer.ok || answer.body.empty()) return;
  if (!SaveCodec::FromSaveText(answer.body)) return;
  const FileResult written = SaveStore::ReplaceTheSave(answer.body);
  if (!written.ok()) {
    Ports().toaster->ShowToast(SaveStore::SaveFailedText(written));
    return;
  }
  Ports().dialogs->ShowSimpleDialog(kTipsTitle, kMigratedText, nullptr);
}

void RemoveStaleFiles() {
  std::error_code ignored;
  std::filesystem::remove(DataFile(SaveStore::kStaleFileName), ignored);
  for (const auto& path : {SaveStore::SavePath(), SaveStore::BackupPath(), SaveStore::CorruptPath()})
    AtomicFile::RemoveLeftovers(path);
}

// The fall of the player's country ends the game; its last save is the one to keep. (A world
// dropped at the end holds no city at all and is refused as a state that would not read back.)
bool GameIsLost() {
  StatePtr state = OrvanGlobal::GetInstance();
  GameStateLock lock;
  return PlayerHasFallen(*state);
}

}  // namespace

std::filesystem::path SaveStore::SavePath() { return DataFile(kSaveFileName); }

std::filesystem::path SaveStore::BackupPath() { return DataFile(kBackupFileName); }

std::filesystem::path SaveStore::CorruptPath() { return DataFile(kCorruptFileName); }

bool SaveStore::HasSave() {
  std::error_code ignored;
  return std::filesystem::exists(SavePath(), ignored);
}

FileResult SaveStore::WriteSaveFile(const std::filesystem::path& path, const OrvanGlobal& state) {
  const std::string text = SnapshotText(state);
  if (!SaveCodec::FromSaveText(text)) return {kNotAGameState, "check"};
  return AtomicFile::Replace(path, text);
}

FileResult SaveStore::ReplaceTheSave(const std::string& saveText) {
  FileResult read;
  const std::optional<std::string> previous =
      AtomicFile::ReadAll(SavePath(), &read, SaveCodec::kMaxSaveBytes);
  // The same game saved again: the file already holds it, and the backup stays the game before.
  if (previous == saveText) return {};
  const bool hadASave = previous || read.error != ENOENT;
  const bool previousReads = previous && SaveCodec::FromSaveText(*previous);
  if (hadASave && !previousReads) {
    const FileResult keptAside = AtomicFile::KeepAside(SavePath(), CorruptPath());
    if (!keptAside.ok()) return keptAside;
  }
  const FileResult written = AtomicFile::Replace(SavePath(), saveText);
  // Only with the new save on disk does the backup move on to the save before it. Should that fail,
  // the older backup stays, and the save itself is done.
  if (written.ok() && previousReads) AtomicFile::Replace(BackupPath(), *previous);
  return written;
}

bool SaveStore::SaveGame() {
  if (GameIsLost()) {
    Ports().toaster->ShowToast(kGameOverSaveText);
    return false;
  }
  const StatePtr state = OrvanGlobal::GetInstance();
  const FileResult written = WriteTheSave(state, SnapshotText(*state));
  Ports().toaster->ShowToast(written.ok() ? kSavedText : SaveFailedText(written));
  return written.ok();
}

SaveStore::LeavingOutcome SaveStore::SaveOnLeaving() {
  const StatePtr state = OrvanGlobal::GetInstance();
  {
    GameStateLock lock;
    if (state->cityList.empty()) return LeavingOutcome::kNoGame;
    if (PlayerHasFallen(*state)) return LeavingOutcome::kGameOver;
  }
  const std::string text = SnapshotText(*state);
  if (SavedAsItIs(state, text)) return LeavingOutcome::kUnchanged;
  const FileResult written = WriteTheSave(state, text);
  if (written.ok()) return LeavingOutcome::kSaved;
  Ports().toaster->ShowToast(SaveFailedText(written));
  return LeavingOutcome::kFailed;
}

LoadResult SaveStore::ReadSaveToPlay(const std::string& saveText) {
  LoadResult loaded = SaveCodec::FromSaveText(saveText);
  if (loaded) XUtils::CheckSave(*loaded.value());
  return loaded;
}

SaveStore::LoadOutcome SaveStore::LoadGame() {
  ReadOutcome read = ReadSaveFile(SavePath(), &ReadSaveToPlay);
  if (read.state && PlayerHasFallen(*read.state)) read = {LoadOutcome::kFallen, nullptr};
  if (read.state) {
    // What was read is what "1.save" holds: until the game moves on there is nothing new to save.
    MarkSaved(read.state, SnapshotText(*read.state));
    Play(std::move(read.state));
    return LoadOutcome::kLoaded;
  }
  if (read.outcome != LoadOutcome::kFallen && OfferTheBackup()) return LoadOutcome::kBackupOffered;
  Ports().toaster->ShowToast(TextOf(read.outcome));
  return read.outcome;
}

void SaveStore::RunTitleSteps() { RunTitleSteps(Common::URL()); }

void SaveStore::RunTitleSteps(const std::string& serverUrl) {
  Settings& settings = *Ports().settings;
  // The steps below go on all the same, on the defaults: the player is told why they come again.
  if (const std::string refusal = settings.Refusal(); !refusal.empty()) Ports().toaster->ShowToast(refusal);
  if (settings.GetInt(kMigrationStartedKey) == 0) {
    GetSd(serverUrl);
    settings.SetInt(kMigrationStartedKey, 1);
  }
  if (settings.GetInt(kOptimisedKey) == 0 && HasSave()) {
    Ports().dialogs->ShowSimpleDialog(kTipsTitle, kOptimisingText, [] { Optimise(); });
  }
  RemoveStaleFiles();
}

void SaveStore::GetSd(const std::string& serverUrl) {
  if (serverUrl.empty()) return;
  Ports().http->PostForm(serverUrl + kMigrationPath, {{kMigrationField, XUtils::GetId2()}},
                         &TakeOverMigrationAnswer);
}

bool SaveStore::Optimise() {
  // The optimisation keeps the save as it is: CheckSave belongs to the load.
  const StatePtr state = ReadTheSave(&SaveCodec::FromSaveText).state;
  if (!state) return false;
  {
    GameStateLock lock;
    ShortenComputerQueues(*state);
    OrvanGlobal::SetInstance(state);
  }
  const FileResult written = WriteTheSave(state, SnapshotText(*state));
  if (!written.ok()) {
    Ports().toaster->ShowToast(SaveFailedText(written));
    return false;
  }
  Ports().dialogs->ShowSimpleDialog(kTipsTitle, kOptimisedText, nullptr);
  Ports().settings->SetInt(kOptimisedKey, 1);
  return true;
}

std::string SaveStore::SaveFailedText(const FileResult& result) {
  switch (result.error) {
    case ENOSPC:
    case EDQUOT:
      return "保存失败：存储空间不足";
    case EROFS:
    case EACCES:
    case EPERM:
      return "保存失败：没有写入权限";
    case kNotAGameState:
      return "保存失败：游戏数据有误";
    default:
      return "保存失败：无法写入存档文件";
  }
}

void XUtils::SaveGame() { SaveStore::SaveGame(); }

void SaveGameSaver::SaveGame() { XUtils::SaveGame(); }

}  // namespace orvan
