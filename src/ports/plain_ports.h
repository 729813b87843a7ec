#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ports/ports.h"

namespace orvan {

// A UI queue that the owner drains itself: tests and orvan-cli run the queued actions when they
// choose, on their own thread, which plays the part of the UI thread.
class QueuedUiQueue : public UiQueue {
 public:
  void Post(std::function<void()> action) override;
  // Runs every queued action, also those queued while draining; returns how many ran.
  int Drain();
  std::size_t Pending() const;
  // Drops every queued action unrun.
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> actions_;
};

class RecordingToaster : public Toaster {
 public:
  void ShowToast(const std::string& text) override;
  std::vector<std::string> Toasts() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> toasts_;
};

class RecordingBroadcaster : public Broadcaster {
 public:
  struct Message {
    std::string name;
    std::string argument;
  };
  void Broadcast(const std::string& message, const std::string& argument) override;
  std::vector<Message> Messages() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Message> messages_;
};

// Records dialogs; a simple dialog's confirmation is kept so a test can press it.
class RecordingDialogs : public Dialogs {
 public:
  struct SimpleDialog {
    std::string title;
    std::string text;
    std::function<void()> onConfirm;
  };
  void ShowSimpleDialog(const std::string& title, const std::string& text,
                        std::function<void()> onConfirm) override;
  void ShowBattleReport(const BattleReport& report) override;
  std::vector<SimpleDialog> SimpleDialogs() const;
  std::vector<BattleReport> BattleReports() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<SimpleDialog> simpleDialogs_;
  std::vector<BattleReport> battleReports_;
};

class RecordingScenes : public Scenes {
 public:
  void LoadScene(const std::string& name) override;
  void Quit() override;
  std::vector<std::string> Loaded() const;
  bool QuitRequested() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> loaded_;
  bool quit_ = false;
};

// The fallbacks Platform::Get uses for ports nobody installed.
struct PlainPorts {
  QueuedUiQueue uiQueue;
  RecordingToaster toaster;
  RecordingBroadcaster broadcaster;
  RecordingDialogs dialogs;
  RecordingScenes scenes;

  static PlainPorts& Get();
  // Empties every recorder and drops queued actions.
  void Clear();
};

}  // namespace orvan
