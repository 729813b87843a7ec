#pragma once

#include <QString>
#include <iosfwd>
#include <string>
#include <vector>

#include "ui/kit/ui_timers.h"
#include "ui/testing/ui_driver.h"

namespace orvan::app {

// Runs a script of UI commands against the game, one a line:
//   click PATH | type PATH TEXT | slide PATH VALUE | wait SECONDS | hours N | key NAME | texts |
//   toasts | shot FILE.png | echo TEXT  ("#" starts a comment; double quotes group words with blanks)
// The screens' delayed calls run on `timers`, which moves on with `wait` and with `hours`.
class ScriptRunner {
 public:
  ScriptRunner(ui::Stage& stage, ui::SteppedTimers& timers, std::ostream& out, std::ostream& err);

  // 0 when every line was done, 1 at the first line that could not be (its reason on `err`).
  int RunFile(const QString& path);
  int RunText(const std::string& script);
  // Empty when the line was done, else why not.
  std::string RunLine(const std::string& line);

  static std::vector<std::string> Words(const std::string& line, std::string* error);

 private:
  std::string Wait(double seconds);
  std::string Key(const std::string& name);
  std::string Texts();
  std::string Toasts();

  ui::Stage& stage_;
  ui::SteppedTimers& timers_;
  ui::UiDriver driver_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace orvan::app
