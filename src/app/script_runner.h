#pragma once

#include <QElapsedTimer>
#include <QString>
#include <iosfwd>
#include <string>
#include <vector>

#include "ui/kit/ui_timers.h"
#include "ui/testing/ui_driver.h"

namespace orvan::app {

// Real time as a script lets it pass (`wait`, and a click or typing waiting for its element).
class RealTime {
 public:
  RealTime();
  virtual ~RealTime() = default;
  // Seconds since the clock was made.
  virtual double Now() const;
  virtual void Sleep(double seconds);

 private:
  QElapsedTimer started_;
};

// Runs a script of UI commands against the game, one a line:
//   click PATH | type PATH TEXT | slide PATH VALUE | wait SECONDS | hours N | key NAME | texts |
//   dialogs | toasts | shot FILE.png | echo TEXT
// ("# " starts a comment; double quotes group words with blanks.) The screens' delayed calls run
// on `timers`, which moves on with real time (`wait`, a click waiting for its element) and with
// `hours`.
class ScriptRunner {
 public:
  // What comes and goes on its own clock (the splash, the title's one-time dialogs, a toast over a
  // button) gets this long before a click or typing gives up on its element.
  static constexpr double kPatienceSeconds = 5.0;

  // `realTime` is the runner's own real clock unless given (tests give one that never sleeps).
  ScriptRunner(ui::Stage& stage, ui::SteppedTimers& timers, std::ostream& out, std::ostream& err,
               RealTime* realTime = nullptr);

  // 0 when every line was done, 1 at the first line that could not be (its reason on `err`).
  int RunFile(const QString& path);
  int RunText(const std::string& script);
  // Empty when the line was done, else why not.
  std::string RunLine(const std::string& line);

  static std::vector<std::string> Words(const std::string& line, std::string* error);

 private:
  std::string Wait(double seconds);
  // Lets `seconds` of real time pass, events processed and the screens' timers moved on with it.
  void PassRealTime(double seconds);
  std::string Click(const std::string& path);
  std::string Type(const std::string& path, const std::string& text);
  // Waits until `ready` holds, for kPatienceSeconds at most; its last reason when it never did.
  template <typename Ready>
  std::string AwaitReady(Ready&& ready);
  std::string Dialogs();
  std::string Key(const std::string& name);
  std::string Texts();
  std::string Toasts();

  ui::Stage& stage_;
  ui::SteppedTimers& timers_;
  ui::UiDriver driver_;
  std::ostream& out_;
  std::ostream& err_;
  RealTime ownRealTime_;
  RealTime& realTime_;
};

}  // namespace orvan::app
