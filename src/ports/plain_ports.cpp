/*
 * Implements the plain ports, which keep what they are asked to do in memory, and the table
 * through which the game reaches its ports. A call on a recording port is stored under that
 * object's mutex and read back later as a copy. Queued UI actions wait for Drain, and HTTP
 * handlers wait for Answer; both run with the lock released. Platform::Install puts a set of ports
 * in place and fills its gaps from the one shared PlainPorts, so a port of the installed table is
 * not null.
 */
#include "ports/plain_ports.h"

#include <utility>

namespace orvan {

void QueuedUiQueue::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
}

// Runs the waiting actions in the order they were posted and returns how many ran. The queue is
// looked at afresh each round, so an action posted by a running action runs in the same call; one
// that reposts itself without end would keep Drain from returning.
int QueuedUiQueue::Drain() {
  int ran = 0;
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(mutex_);
      if (actions_.empty()) return ran;
      // Taken out of the queue before it runs, so a Clear or a nested Drain inside the action does
      // not meet it again.
      action = std::move(actions_.front());
      actions_.pop_front();
    }
    // Runs outside the lock: the mutex is not recursive, and an action that calls Post would
    // otherwise lock it twice.
    action();
    ++ran;
  }
}

void QueuedUiQueue::Clear() {
  std::lock_guard lock(mutex_);
  actions_.clear();
}

// A snapshot: another thread may post or drain as soon as the lock is released.
std::size_t QueuedUiQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return actions_.size();
}

void RecordingToaster::ShowToast(const std::string& text) {
  std::lock_guard lock(mutex_);
  toasts_.push_back(text);
}

// Returned by value, so the copy is made under the lock and later toasts do not touch it.
std::vector<std::string> RecordingToaster::Toasts() const {
  std::lock_guard lock(mutex_);
  return toasts_;
}

void RecordingToaster::Clear() {
  std::lock_guard lock(mutex_);
  toasts_.clear();
}

void RecordingBroadcaster::Broadcast(const std::string& message, const std::string& argument) {
  std::lock_guard lock(mutex_);
  messages_.push_back({message, argument});
}

std::vector<RecordingBroadcaster::Message> RecordingBroadcaster::Messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

void RecordingBroadcaster::Clear() {
  std::lock_guard lock(mutex_);
  messages_.clear();
}

void RecordingDialogs::ShowSimpleDialog(const std::string& title, const std::string& text,
                                        std::function<void()> onConfirm) {
  std::lock_guard lock(mutex_);
  // The confirm handler is only stored; it runs when someone takes it from the returned list and
  // calls it.
  simpleDialogs_.push_back({title, text, std::move(onConfirm)});
}

void RecordingDialogs::ShowDoubleDialog(const std::string& title, const std::string& text,
                                        std::function<void()> onConfirm) {
  std::lock_guard lock(mutex_);
  doubleDialogs_.push_back({title, text, std::move(onConfirm)});
}

std::vector<RecordingDialogs::SimpleDialog> RecordingDialogs::DoubleDialogs() const {
  std::lock_guard lock(mutex_);
  return doubleDialogs_;
}

void RecordingDialogs::ShowBattleReport(const BattleReport& report) {
  std::lock_guard lock(mutex_);
  battleReports_.push_back(report);
}

std::vector<RecordingDialogs::SimpleDialog> RecordingDialogs::SimpleDialogs() const {
  std::lock_guard lock(mutex_);
  return simpleDialogs_;
}

std::vector<BattleReport> RecordingDialogs::BattleReports() const {
  std::lock_guard lock(mutex_);
  return battleReports_;
}

void RecordingDialogs::Clear() {
  std::lock_guard lock(mutex_);
  simpleDialogs_.clear();
  doubleDialogs_.clear();
  battleReports_.clear();
}

void RecordingScenes::LoadScene(const std::string& name) {
  std::lock_guard lock(mutex_);
  loaded_.push_back(name);
}

void RecordingScenes::Quit() {
  std::lock_guard lock(mutex_);
  // Only noted, and stays set until Clear; the program keeps running.
  quit_ = true;
}

std::vector<std::string> RecordingScenes::Loaded() const {
  std::lock_guard lock(mutex_);
  return loaded_;
}

bool RecordingScenes::QuitRequested() const {
  std::lock_guard lock(mutex_);
  return quit_;
}

void RecordingScenes::Clear() {
  std::lock_guard lock(mutex_);
  loaded_.clear();
  quit_ = false;
}

int MemorySettings::GetInt(const std::string& key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  // A key never set reads as 0, just like one set to 0, and the lookup adds no entry.
  return it == values_.end() ? 0 : it->second;
}

void MemorySettings::SetInt(const std::string& key, int value) {
  std::lock_guard lock(mutex_);
  values_[key] = value;
}

void MemorySettings::Clear() {
  std::lock_guard lock(mutex_);
  values_.clear();
}

std::filesystem::path PlainDataFolder::DefaultPath() {
  return std::filesystem::temp_directory_path() / "orvan-data";
}

std::filesystem::path PlainDataFolder::Path() {
  std::lock_guard lock(mutex_);
  return path_;
}

void PlainDataFolder::SetPath(std::filesystem::path path) {
  std::lock_guard lock(mutex_);
  path_ = std::move(path);
}

// Takes no lock here, because SetPath locks the same mutex itself.
void PlainDataFolder::Clear() { SetPath(DefaultPath()); }

void RecordingHttpClient::PostForm(const std::string& url, const FormFields& fields, AnswerHandler onAnswer) {
  std::lock_guard lock(mutex_);
  requests_.push_back({url, fields});
  // Pushed together with its request, so a request and its handler share one index, the one Answer
  // takes.
  handlers_.push_back(std::move(onAnswer));
}

std::vector<RecordingHttpClient::Request> RecordingHttpClient::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Answers the request at `index`, counted from the last Clear. An index past the end does nothing.
void RecordingHttpClient::Answer(std::size_t index, const HttpAnswer& answer) {
  AnswerHandler handler;
  {
    std::lock_guard lock(mutex_);
    if (index >= handlers_.size()) return;
    // Leaves an empty handler behind, so a second answer to the same request calls nothing, while
    // the places of the others stay as they were.
    handler = std::exchange(handlers_[index], nullptr);
  }
  // Called with the lock released, so the handler may post a further request.
  if (handler) handler(answer);
}

void RecordingHttpClient::Clear() {
  std::lock_guard lock(mutex_);
  requests_.clear();
  handlers_.clear();
}

std::string FixedDeviceId::UniqueId() {
  std::lock_guard lock(mutex_);
  return id_;
}

void FixedDeviceId::SetId(std::string id) {
  std::lock_guard lock(mutex_);
  id_ = std::move(id);
}

// Locks through SetId, as the data folder's Clear does through SetPath.
void FixedDeviceId::Clear() { SetId(kDefaultId); }

void RecordingSaver::SaveGame() {
  std::lock_guard lock(mutex_);
  ++saves_;
}

int RecordingSaver::Saves() const {
  std::lock_guard lock(mutex_);
  return saves_;
}

void RecordingSaver::Clear() {
  std::lock_guard lock(mutex_);
  saves_ = 0;
}

void RecordingNewsDesk::ShowNews(const HourNews& news) {
  std::lock_guard lock(mutex_);
  news_.push_back(news);
}

std::vector<HourNews> RecordingNewsDesk::News() const {
  std::lock_guard lock(mutex_);
  return news_;
}

void RecordingNewsDesk::Clear() {
  std::lock_guard lock(mutex_);
  news_.clear();
}

// Built on first use and shared by the whole program.
PlainPorts& PlainPorts::Get() {
  static PlainPorts ports;
  return ports;
}

// Also brings settings, data folder and device id back to their starting values, which
// ClearRecordings leaves alone.
void PlainPorts::Clear() {
  ClearRecordings();
  settings.Clear();
  dataFolder.Clear();
  deviceId.Clear();
}

void PlainPorts::ClearRecordings() {
  // Drops the waiting actions without running them.
  uiQueue.Clear();
  toaster.Clear();
  broadcaster.Clear();
  dialogs.Clear();
  scenes.Clear();
  http.Clear();
  saver.Clear();
  log.Clear();
  news.Clear();
}

namespace {

// Works on a copy, so the caller's table keeps its null entries. With only `log` given, that one
// stays and the other ports come from PlainPorts.
Platform WithFallbacks(Platform platform) {
  PlainPorts& plain = PlainPorts::Get();
  if (platform.uiQueue == nullptr) platform.uiQueue = &plain.uiQueue;
  if (platform.toaster == nullptr) platform.toaster = &plain.toaster;
  if (platform.broadcaster == nullptr) platform.broadcaster = &plain.broadcaster;
  if (platform.dialogs == nullptr) platform.dialogs = &plain.dialogs;
  if (platform.scenes == nullptr) platform.scenes = &plain.scenes;
  if (platform.settings == nullptr) platform.settings = &plain.settings;
  if (platform.dataFolder == nullptr) platform.dataFolder = &plain.dataFolder;
  if (platform.http == nullptr) platform.http = &plain.http;
  if (platform.deviceId == nullptr) platform.deviceId = &plain.deviceId;
  if (platform.saver == nullptr) platform.saver = &plain.saver;
  if (platform.log == nullptr) platform.log = &plain.log;
  if (platform.news == nullptr) platform.news = &plain.news;
  return platform;
}

// Starts out with plain ports throughout, so Get works before any Install.
Platform& Installed() {
  static Platform platform = WithFallbacks(Platform{});
  return platform;
}

}  // namespace

Platform& Platform::Get() { return Installed(); }

// Replaces the whole table: a port left null falls back to the plain one, not to the one installed
// before. Only pointers are kept, so the given ports must outlive their use here.
void Platform::Install(const Platform& platform) { Installed() = WithFallbacks(platform); }

void Platform::Reset() {
  Installed() = WithFallbacks(Platform{});
  // The plain ports outlive a change of table, so what they recorded has to be cleared separately.
  PlainPorts::Get().Clear();
}

}  // namespace orvan
