#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/general_model.h"
#include "model/records_fwd.h"
#include "ports/log_sink.h"

namespace orvan {

// The narrow interfaces through which the core reaches the world outside it. The app installs
// Qt implementations at start-up; tests and orvan-cli install the plain ones of plain_ports.h.
//
// Threads. The clock thread and the UI thread call the ports. Each port says which of them may call
// it, and whether it hands its work to the UI thread itself:
//   - any thread, hands its work over itself: Toaster, Broadcaster, Scenes::LoadScene. Called on
//     the UI thread they act at once; called on another they queue the work to the UiQueue. So a
//     caller need not queue its call to them; one that queues an action of its own around the call
//     (the event log's notice, which it gathers; the reopened home screen, dropped if the game is
//     gone by then) calls them on the UI thread, where they do not queue again.
//   - UI thread only, never hands over: Dialogs, GameSaver, Scenes::Quit. A rule on the clock
//     thread queues the call itself, once (the battle queues its report, the end of the game its
//     dialog, the step the monthly save), and the port shows it when that action runs.
//   - any thread, no work on the UI thread: UiQueue::Post, Settings, DataFolder, DeviceId, LogSink,
//     HttpClient::PostForm (whose answer arrives on the UI thread).
// The plain ports of tests and orvan-cli record at once, whichever thread calls them; the owner's
// draining of the QueuedUiQueue plays the UI thread.

// Runs actions on the UI thread at its next turn, in the order they were posted; the clock never
// waits for them. Any thread may post, the UI thread too (the action then runs at a later turn).
class UiQueue {
 public:
  virtual ~UiQueue() = default;
  virtual void Post(std::function<void()> action) = 0;
};

// Short transient messages ("铜钱不足"). Any thread; hands itself over to the UI thread.
class Toaster {
 public:
  virtual ~Toaster() = default;
  virtual void ShowToast(const std::string& text) = 0;
};

// A named message sent to the scene object "Canvas" and everything beneath it. Any thread; hands
// itself over to the UI thread.
class Broadcaster {
 public:
  virtual ~Broadcaster() = default;
  virtual void Broadcast(const std::string& message, const std::string& argument) = 0;
};

// Saves the game. UI thread only: the clock queues the monthly save to the UI thread, which calls
// this there.
class GameSaver {
 public:
  virtual ~GameSaver() = default;
  virtual void SaveGame() = 0;
};

// What a battle report shows: stacks before and losses of both sides (decimal texts), the two
// general lists as they stood after the fight and before the capture, and the outcome.
// Each side's stacks are listed in the order of its own map, as the report shows them.
using StackTexts = OrderedMap<std::string, std::string>;
struct BattleReport {
  StackTexts attackerBefore;
  StackTexts attackerLosses;
  StackTexts defenderBefore;
  StackTexts defenderLosses;
  std::vector<GeneralModel> attackerGenerals;
  std::vector<GeneralModel> defenderGenerals;
  bool win = false;
  // Where and between whom, as they stood before the fight (a captured city is renamed after it):
  // the city's name and the two countries (an ownerless city's owner has no country: id -1, no name).
  std::string cityName;
  int attackerCountryId = 0;
  std::string attackerCountryName;
  int defenderCountryId = 0;
  std::string defenderCountryName;
};

// What an hour brought that the player is told of at once. The hourly step gathers it as data (the
// rules below it only return what they did); the clock loop hands it over with the step's report.
// Names are taken in the hour itself, so a later rename or capture does not change what is told.
struct HostileDeparture {
  int countryId = 0;
  std::string countryName;
  int fromCity = 0;
  int toCity = 0;
  std::string toCityName;
  int hoursToArrival = 0;
  std::int64_t soldiers = 0;
  std::size_t generals = 0;
  bool operator==(const HostileDeparture&) const = default;
};
struct Starvation {
  int cityId = 0;
  std::string cityName;
  // What the rule took from the city's stacks, summed over them.
  std::int64_t soldiersLost = 0;
  bool operator==(const Starvation&) const = default;
};
enum class WorkKind { kBuilding, kUpgrade, kCityLevel, kDefence, kTraining, kProduction };
struct FinishedWork {
  WorkKind kind = WorkKind::kBuilding;
  int cityId = 0;
  std::string cityName;
  // The building, defence, stack or goods ("金矿", "城墙", "一级步兵"); empty for the city itself.
  std::string name;
  // The level reached (buildings, defences, the city); the count delivered (orders).
  int level = 0;
  std::int64_t count = 0;
  bool operator==(const FinishedWork&) const = default;
};
struct HourNews {
  std::vector<HostileDeparture> hostileDepartures;
  std::vector<Starvation> starvations;
  std::vector<FinishedWork> finishedWork;
  // The clock stopped for this news, as the player chose (the pause switches of the device).
  bool clockStopped = false;
  bool Empty() const { return hostileDepartures.empty() && starvations.empty() && finishedWork.empty(); }
};

// Tells the player the news of an hour (toasts). UI thread only: the clock loop queues the call.
class NewsDesk {
 public:
  virtual ~NewsDesk() = default;
  virtual void ShowNews(const HourNews& news) = 0;
};

// Dialogs the rules open: a message with one confirming button, a question with two, and the battle
// report. UI thread
// only. The battle and the end of the game queue their calls to the UiQueue themselves, so an
// implementation does not hand them over again: both are built at once, on top of whatever is
// shown (the Qt port uses the dialog kit's immediate builders, not its queued operations).
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowSimpleDialog(const std::string& title, const std::string& text,
                                std::function<void()> onConfirm) = 0;
  // A question with a confirming and a cancelling button; cancelling does nothing.
  virtual void ShowDoubleDialog(const std::string& title, const std::string& text,
                                std::function<void()> onConfirm) = 0;
  virtual void ShowBattleReport(const BattleReport& report) = 0;
};

// Scene changes and the end of the application.
class Scenes {
 public:
  virtual ~Scenes() = default;
  // Any thread; hands itself over to the UI thread.
  virtual void LoadScene(const std::string& name) = 0;
  // UI thread only (a dialog's button); the application ends after the current turn.
  virtual void Quit() = 0;
};

// Stored integer settings by key ("106", "108"); a key never set reads as 0. They outlive a game:
// they belong to the installation, not to the save. Any thread.
class Settings {
 public:
  virtual ~Settings() = default;
  virtual int GetInt(const std::string& key) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  // What the player is told when the stored settings could not be used (their file is not the
  // game's own, so it is neither read nor written) and the defaults hold instead; empty otherwise.
  virtual std::string Refusal() { return {}; }
};

// Where the app keeps its private files ("1.save"). Only says where; the core does the file work.
// Any thread.
class DataFolder {
 public:
  virtual ~DataFolder() = default;
  virtual std::filesystem::path Path() = 0;
};

// What came back from an HTTP request: `ok` is false when there is no usable answer (no network,
// a timeout, an error status); `error` then says why, for logs, never for the player.
struct HttpAnswer {
  bool ok = false;
  int status = 0;
  std::string body;
  std::string error;
};

// Form posts. Any thread; the call returns at once and `onAnswer` runs later on the UI thread,
// exactly once.
class HttpClient {
 public:
  using FormFields = std::vector<std::pair<std::string, std::string>>;
  using AnswerHandler = std::function<void(const HttpAnswer&)>;
  virtual ~HttpClient() = default;
  virtual void PostForm(const std::string& url, const FormFields& fields, AnswerHandler onAnswer) = 0;
};

// The device's unique identifier, plain ASCII, the same at every start of the app. Any thread.
class DeviceId {
 public:
  virtual ~DeviceId() = default;
  virtual std::string UniqueId() = 0;
};

// The ports in force. Installed once by whoever builds the program (main, a test, the CLI), before
// the clock starts; every port left unset falls back to a plain implementation that records what it
// was asked.
struct Platform {
  UiQueue* uiQueue = nullptr;
  Toaster* toaster = nullptr;
  Broadcaster* broadcaster = nullptr;
  Dialogs* dialogs = nullptr;
  Scenes* scenes = nullptr;
  Settings* settings = nullptr;
  DataFolder* dataFolder = nullptr;
  HttpClient* http = nullptr;
  DeviceId* deviceId = nullptr;
  GameSaver* saver = nullptr;
  LogSink* log = nullptr;
  NewsDesk* news = nullptr;

  static Platform& Get();
  static void Install(const Platform& platform);
  // Back to the plain implementations (tests call it between cases).
  static void Reset();
};

}  // namespace orvan
