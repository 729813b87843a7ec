#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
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
  void ShowDoubleDialog(const std::string& title, const std::string& text,
                        std::function<void()> onConfirm) override;
  void ShowBattleReport(const BattleReport& report) override;
  std::vector<SimpleDialog> SimpleDialogs() const;
  // The two-button questions, kept as the simple dialogs are: confirming is calling onConfirm.
  std::vector<SimpleDialog> DoubleDialogs() const;
  std::vector<BattleReport> BattleReports() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<SimpleDialog> simpleDialogs_;
  std::vector<SimpleDialog> doubleDialogs_;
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

// Settings kept in memory for the life of the process.
class MemorySettings : public Settings {
 public:
  int GetInt(const std::string& key) override;
  void SetInt(const std::string& key, int value) override;
  void Clear();

 private:
  std::mutex mutex_;
  std::map<std::string, int> values_;
};

// A data folder the owner names (a test's temporary folder, orvan-cli's working folder). Until
// one is named it is "orvan-data" in the system's temporary folder.
class PlainDataFolder : public DataFolder {
 public:
  std::filesystem::path Path() override;
  void SetPath(std::filesystem::path path);
  void Clear();

 private:
  static std::filesystem::path DefaultPath();
  std::mutex mutex_;
  std::filesystem::path path_ = DefaultPath();
};

// Records form posts and sends nothing; a test answers a request by its index, on its own thread,
// which plays the part of the UI thread.
class RecordingHttpClient : public HttpClient {
 public:
  struct Request {
    std::string url;
    FormFields fields;
  };
  void PostForm(const std::string& url, const FormFields& fields, AnswerHandler onAnswer) override;
  std::vector<Request> Requests() const;
  // Delivers `answer` to request `index` (once; a second answer is ignored).
  void Answer(std::size_t index, const HttpAnswer& answer);
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::vector<AnswerHandler> handlers_;
};

// A device id the owner chooses.
class FixedDeviceId : public DeviceId {
 public:
  static inline const std::string kDefaultId = "0123456789abcdef0123456789abcdef";
  std::string UniqueId() override;
  void SetId(std::string id);
  void Clear();

 private:
  std::mutex mutex_;
  std::string id_ = kDefaultId;
};

// Counts the saves asked for; the game's own saver is installed by whoever wires the save.
class RecordingSaver : public GameSaver {
 public:
  void SaveGame() override;
  int Saves() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  int saves_ = 0;
};

// Records the news of the hours, in the order told.
class RecordingNewsDesk : public NewsDesk {
 public:
  void ShowNews(const HourNews& news) override;
  std::vector<HourNews> News() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<HourNews> news_;
};

// The fallbacks Platform::Get uses for ports nobody installed.
struct PlainPorts {
  QueuedUiQueue uiQueue;
  RecordingToaster toaster;
  RecordingBroadcaster broadcaster;
  RecordingDialogs dialogs;
  RecordingScenes scenes;
  MemorySettings settings;
  PlainDataFolder dataFolder;
  RecordingHttpClient http;
  FixedDeviceId deviceId;
  RecordingSaver saver;
  RecordingLogSink log;
  RecordingNewsDesk news;

  static PlainPorts& Get();
  // Empties every recorder, forgets settings, answers and the named folder, drops queued actions.
  void Clear();
  // Empties every recorder and drops queued actions and answers; the settings, the named folder and
  // the device id stay. Cheap enough to call after every game hour (naming the default folder again
  // asks the file system for the temporary folder).
  void ClearRecordings();
};

}  // namespace orvan
