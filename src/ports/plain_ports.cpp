#include "ports/plain_ports.h"

#include <utility>

namespace orvan {

void QueuedUiQueue::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
}

int QueuedUiQueue::Drain() {
  int ran = 0;
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(mutex_);
      if (actions_.empty()) return ran;
      action = std::move(actions_.front());
      actions_.pop_front();
    }
    action();
    ++ran;
  }
}

void QueuedUiQueue::Clear() {
  std::lock_guard lock(mutex_);
  actions_.clear();
}

std::size_t QueuedUiQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return actions_.size();
}

void RecordingToaster::ShowToast(const std::string& text) {
  std::lock_guard lock(mutex_);
  toasts_.push_back(text);
}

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
  simpleDialogs_.push_back({title, text, std::move(onConfirm)});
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
  battleReports_.clear();
}

void RecordingScenes::LoadScene(const std::string& name) {
  std::lock_guard lock(mutex_);
  loaded_.push_back(name);
}

void RecordingScenes::Quit() {
  std::lock_guard lock(mutex_);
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

PlainPorts& PlainPorts::Get() {
  static PlainPorts ports;
  return ports;
}

void PlainPorts::Clear() {
  uiQueue.Clear();
  toaster.Clear();
  broadcaster.Clear();
  dialogs.Clear();
  scenes.Clear();
}

namespace {

Platform WithFallbacks(Platform platform) {
  PlainPorts& plain = PlainPorts::Get();
  if (platform.uiQueue == nullptr) platform.uiQueue = &plain.uiQueue;
  if (platform.toaster == nullptr) platform.toaster = &plain.toaster;
  if (platform.broadcaster == nullptr) platform.broadcaster = &plain.broadcaster;
  if (platform.dialogs == nullptr) platform.dialogs = &plain.dialogs;
  if (platform.scenes == nullptr) platform.scenes = &plain.scenes;
  return platform;
}

Platform& Installed() {
  static Platform platform = WithFallbacks(Platform{});
  return platform;
}

}  // namespace

Platform& Platform::Get() { return Installed(); }

void Platform::Install(const Platform& platform) { Installed() = WithFallbacks(platform); }

void Platform::Reset() {
  Installed() = WithFallbacks(Platform{});
  PlainPorts::Get().Clear();
}

}  // namespace orvan
