#include "save/save_store.h"

#include <cerrno>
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

// "1.save" read and decoded by `decode`, for a load or the optimisation; the player is told when
// there is nothing usable in it.
ReadOutcome ReadTheSave(SaveDecoder decode) {
  using Outcome = SaveStore::LoadOutcome;
  FileResult read;
  // A file too large to be a save is read no further than that, and then refused as broken.
  const auto text = AtomicFile::ReadAll(SaveStore::SavePath(), &read, SaveCodec::kMaxSaveBytes);
  if (!text) {
    const bool missing = read.error == ENOENT;
    Ports().toaster->ShowToast(missing ? kNoSaveText : kUnreadableText);
    return {missing ? Outcome::kNoSave : Outcome::kUnreadable, nullptr};
  }
  LoadResult loaded = decode(*text);
  if (!loaded) {
    Ports().toaster->ShowToast(kBrokenText);
    return {Outcome::kBroken, nullptr};
  }
  return {Outcome::kLoaded, std::move(loaded).value()};
}

// Drops the oldest orders until at most `limit` are left.
template <class Order>
void KeepNewest(std::vector<Order>& queue, std::size_t limit) {
  if (queue.size() > limit) queue.erase(queue.begin(), queue.end() - static_cast<std::ptrdiff_t>(limit));
}

void ShortenComputerQueues(OrvanGlobal& state) {
  for (const CityPtr& city : state.cityList) {
    if (city->ascription == kPlayerCountryId) continue;
    KeepNewest(city->soldierBuildList, SaveStore::kComputerQueueLimit);
    KeepNewest(city->propBuildList, SaveStore::kComputerQueueLimit);
  }
}

// The server's answer becomes the save only when it is one: anything else leaves the old save.
void TakeOverMigrationAnswer(const HttpAnswer& answer) {
  if (!answer.ok || answer.body.empty()) return;
  if (!SaveCodec::FromSaveText(answer.body)) return;
  const FileResult written = AtomicFile::Replace(SaveStore::SavePath(), answer.body);
  if (!written.ok()) {
    Ports().toaster->ShowToast(SaveStore::SaveFailedText(written));
    return;
  }
  Ports().dialogs->ShowSimpleDialog(kTipsTitle, kMigratedText, nullptr);
}

void RemoveStaleFiles() {
  std::error_code ignored;
  std::filesystem::remove(DataFile(SaveStore::kStaleFileName), ignored);
  AtomicFile::RemoveLeftovers(SaveStore::SavePath());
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

bool SaveStore::HasSave() {
  std::error_code ignored;
  return std::filesystem::exists(SavePath(), ignored);
}

FileResult SaveStore::WriteSaveFile(const std::filesystem::path& path, const OrvanGlobal& state) {
  std::string text;
  {
    GameStateLock lock;
    text = SaveTextWithHeldPicks(state);
  }
  // A state that would not read back (no world: the game was dropped with a save still queued)
  // must not take the place of a save that does.
  if (!SaveCodec::FromSaveText(text)) return {kNotAGameState, "check"};
  return AtomicFile::Replace(path, text);
}

bool SaveStore::SaveGame() {
  if (GameIsLost()) {
    Ports().toaster->ShowToast(kGameOverSaveText);
    return false;
  }
  const FileResult written = WriteSaveFile(SavePath(), *OrvanGlobal::GetInstance());
  Ports().toaster->ShowToast(written.ok() ? kSavedText : SaveFailedText(written));
  return written.ok();
}

LoadResult SaveStore::ReadSaveToPlay(const std::string& saveText) {
  LoadResult loaded = SaveCodec::FromSaveText(saveText);
  if (loaded) XUtils::CheckSave(*loaded.value());
  return loaded;
}

SaveStore::LoadOutcome SaveStore::LoadGame() {
  ReadOutcome read = ReadTheSave(&ReadSaveToPlay);
  if (!read.state) return read.outcome;
  if (PlayerHasFallen(*read.state)) {
    Ports().toaster->ShowToast(kFallenSaveText);
    return LoadOutcome::kFallen;
  }
  {
    GameStateLock lock;
    OrvanGlobal::SetInstance(std::move(read.state));
  }
  Ports().scenes->LoadScene(kHomeScene);
  return LoadOutcome::kLoaded;
}

void SaveStore::RunTitleSteps() { RunTitleSteps(Common::URL()); }

void SaveStore::RunTitleSteps(const std::string& serverUrl) {
  Settings& settings = *Ports().settings;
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
  const FileResult written = WriteSaveFile(SavePath(), *state);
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
