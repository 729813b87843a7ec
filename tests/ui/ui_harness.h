#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/orvan_global.h"
#include "ports/log_sink.h"
#include "qtports/local_ad_network.h"
#include "qtports/qt_ports.h"
#include "ui/kit/rows.h"
#include "ui/kit/stage.h"
#include "ui/kit/ui_timers.h"
#include "ui/testing/ui_driver.h"

namespace orvan::ui {

// The whole of a file as it is on disk, or nothing when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A fresh game window for one test: the Qt ports, the real templates offscreen, a clock for the
// screens' delayed calls that only the test moves, and a game clock whose loop never steps by
// itself (the test steps it). A fresh advertisement manager on the local network, its rewarded
// videos of no length, and its log lines recorded. Everything goes again at the end of the test.
class UiHarness : public ::testing::Test {
 protected:
  UiHarness();
  ~UiHarness() override;

  void Open(const std::string& scene);
  // Lets `seconds` of screen time pass: toasts age, the home screen refreshes, fades move on.
  void Advance(double seconds);
  void StepHours(int hours) { driver_.StepHours(hours); }
  void Drain() { driver_.Settle(); }

  ::testing::AssertionResult Press(const std::string& path);
  ::testing::AssertionResult Type(const std::string& path, const std::string& text);
  ::testing::AssertionResult Slide(const std::string& path, double value);
  std::string TextAt(const std::string& path) const { return driver_.Lookup(path).Text(); }
  // The element at `path`; a list found so has every row made (those out of view from the records
  // of its last rebuild), as the tests read a list whole.
  Node At(const std::string& path) const {
    Node found = driver_.Lookup(path);
    RowsInView::MakeAllBelow(found);
    return found;
  }
  std::vector<std::string> Dialogs() const { return driver_.Dialogs(); }
  std::vector<std::string> Toasts() const { return driver_.Toasts(); }
  // Writes screenshots/NAME.png in the build folder and returns its path.
  std::string Shot(const std::string& name);
  // The same picture at the two phone-sized windows (NAME_450x800.png, NAME_360x640.png); the
  // window is left at its size before.
  void PhoneShots(const std::string& name);

  // The title scene, the new-game dialog filled in and started: the home scene of a new game.
  void StartNewGame(const std::string& name, int difficulty = 1);
  StatePtr State() const { return OrvanGlobal::GetInstance(); }
  // Whether the music's thread carries out what it was asked within a bounded wait (it works on
  // its own time).
  static bool MusicSettles();

  int allowedTemplateProblems_ = 0;
  QTemporaryDir dataDir_;
  QtPorts ports_;
  LocalAdNetwork adNetwork_{{.splashSeconds = 3, .videoSeconds = 0}};
  SteppedTimers timers_;
  Stage stage_{QSize(540, 960)};
  UiDriver driver_{stage_};
};

}  // namespace orvan::ui
