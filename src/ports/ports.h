#pragma once

#include <functional>
#include <map>
#include <string>

#include <vector>

#include "model/general_model.h"
#include "model/records_fwd.h"

namespace orvan {

// The narrow interfaces through which the core reaches the world outside it. The app installs
// Qt implementations at start-up; tests and orvan-cli install the plain ones of plain_ports.h.

// Runs actions on the UI thread at its next turn; the clock never waits for them.
class UiQueue {
 public:
  virtual ~UiQueue() = default;
  virtual void Post(std::function<void()> action) = 0;
};

// Short transient messages ("铜钱不足").
class Toaster {
 public:
  virtual ~Toaster() = default;
  virtual void ShowToast(const std::string& text) = 0;
};

// A named message sent to the scene object "Canvas" and everything beneath it.
class Broadcaster {
 public:
  virtual ~Broadcaster() = default;
  virtual void Broadcast(const std::string& message, const std::string& argument) = 0;
};

// What a battle report shows: stacks before and losses of both sides (decimal texts), the two
// general lists as they stood after the fight and before the capture, and the outcome.
struct BattleReport {
  std::map<std::string, std::string> attackerBefore;
  std::map<std::string, std::string> attackerLosses;
  std::map<std::string, std::string> defenderBefore;
  std::map<std::string, std::string> defenderLosses;
  std::vector<GeneralModel> attackerGenerals;
  std::vector<GeneralModel> defenderGenerals;
  bool win = false;
};

// Dialogs the rules open: a message with one confirming button, and the battle report.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowSimpleDialog(const std::string& title, const std::string& text,
                                std::function<void()> onConfirm) = 0;
  virtual void ShowBattleReport(const BattleReport& report) = 0;
};

// Scene changes and the end of the application.
class Scenes {
 public:
  virtual ~Scenes() = default;
  virtual void LoadScene(const std::string& name) = 0;
  virtual void Quit() = 0;
};

// The ports in force. Installed once by whoever builds the program (main, a test, the CLI); every
// port left unset falls back to a plain implementation that records what it was asked.
struct Platform {
  UiQueue* uiQueue = nullptr;
  Toaster* toaster = nullptr;
  Broadcaster* broadcaster = nullptr;
  Dialogs* dialogs = nullptr;
  Scenes* scenes = nullptr;

  static Platform& Get();
  static void Install(const Platform& platform);
  // Back to the plain implementations (tests call it between cases).
  static void Reset();
};

}  // namespace orvan
