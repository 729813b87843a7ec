#include "app/script_runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QThread>
#include <algorithm>
#include <charconv>
#include <map>
#include <ostream>
#include <sstream>

#include "model/game_end.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/screens/home_script.h"

namespace orvan::app {

namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// A path as a script writes it: in double quotes when a name in it has a blank ("Scroll View").
std::string AsWord(const std::string& path) {
  return path.find_first_of(" \t") == std::string::npos ? path : '"' + path + '"';
}

bool ReadNumber(const std::string& text, double& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::string Usage(const std::string& command) {
  static const std::map<std::string, std::string> usage = {
      {"click", "click PATH"},  {"type", "type PATH TEXT"}, {"slide", "slide PATH VALUE"},
      {"wait", "wait SECONDS"}, {"hours", "hours N"},       {"texts", "texts"},
      {"toasts", "toasts"},     {"shot", "shot FILE.png"},  {"key", "key Escape|Back|Return"},
      {"echo", "echo TEXT"},    {"dialogs", "dialogs"}};
  auto it = usage.find(command);
  return it == usage.end() ? "unknown command " + command : "usage: " + it->second;
}

// The keys a script can press, by the names Qt gives them.
const std::map<std::string, Qt::Key>& KeysByName() {
  static const std::map<std::string, Qt::Key> keys = {
      {"Escape", Qt::Key_Escape}, {"Back", Qt::Key_Back}, {"Return", Qt::Key_Return}};
  return keys;
}

// After the fall, and after the end that drops the world, there is nothing left to step.
bool NoGameToPlay() {
  StatePtr state = OrvanGlobal::GetInstance();
  GameStateLock lock;
  return !PlayerHoldsACity(*state);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A "#" followed by a blank, or the first thing on a line, starts a comment; "#2" within a path
// ("listBox/tempItem#2") is a number.
bool StartsAComment(const std::string& line, std::size_t at) {
  if (line[at] != '#') return false;
  const bool endsTheWord = at + 1 == line.size() || IsBlank(line[at + 1]);
  const bool firstOnTheLine = line.find_first_not_of(" \t\r") == at;
  return endsTheWord || firstOnTheLine;
}

std::string Joined(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) text += (i == from ? "" : " ") + words[i];
  return text;
}

}  // namespace

RealTime::RealTime() { started_.start(); }

double RealTime::Now() const { return started_.nsecsElapsed() / 1e9; }

void RealTime::Sleep(double seconds) { QThread::usleep(static_cast<unsigned long>(seconds * 1e6)); }

ScriptRunner::ScriptRunner(ui::Stage& stage, ui::SteppedTimers& timers, std::ostream& out, std::ostream& err,
                           RealTime* realTime)
    : stage_(stage),
      timers_(timers),
      driver_(stage),
      out_(out),
      err_(err),
      realTime_(realTime != nullptr ? *realTime : ownRealTime_) {}

std::vector<std::string> ScriptRunner::Words(const std::string& line, std::string* error) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && StartsAComment(line, at)) {
      break;
    } else if (!quoted && IsBlank(c)) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted && error != nullptr) *error = "a double quote is not closed";
  if (inWord) words.push_back(word);
  return words;
}

std::string ScriptRunner::RunLine(const std::string& line) {
  std::string error;
  std::vector<std::string> words = Words(line, &error);
  if (!error.empty()) return error;
  if (words.empty()) return {};
  // Work queued for the UI thread (a dialog the title steps open, a reopened scene) runs before the
  // line acts, so every command sees what a player would see.
  driver_.Settle();
  const std::string& command = words[0];
  const std::size_t count = words.size();
  double number = 0;

  if (command == "click" && count == 2) return Click(words[1]);
  if (command == "type" && count == 3) return Type(words[1], words[2]);
  if (command == "slide" && count == 3) {
    if (!ReadNumber(words[2], number)) return "not a number: " + words[2];
    return driver_.Slide(words[1], number).why;
  }
  if (command == "wait" && count == 2) {
    if (!ReadNumber(words[1], number) || number < 0) return "not a number of seconds: " + words[1];
    return Wait(number);
  }
  if (command == "hours" && count == 2) {
    if (!ReadNumber(words[1], number) || number < 0 || number != static_cast<int>(number)) {
      return "not a whole number of hours: " + words[1];
    }
    if (NoGameToPlay()) return "no game to play on: the player's country holds no city (the game has ended)";
    driver_.StepHours(static_cast<int>(number));
    // One turn of the screens' refresh, so what the hours changed is on screen.
    timers_.Advance(ui::HomeScript::kRefreshSeconds);
    driver_.Settle();
    return {};
  }
  if (command == "key" && count == 2) return Key(words[1]);
  if (command == "echo") {
    out_ << Joined(words, 1) << '\n';
    return {};
  }
  if (command == "texts" && count == 1) return Texts();
  if (command == "dialogs" && count == 1) return Dialogs();
  if (command == "toasts" && count == 1) return Toasts();
  if (command == "shot" && count == 2) {
    return driver_.Shot(words[1]) ? std::string() : "could not write " + words[1];
  }
  return Usage(command);
}

std::string ScriptRunner::Wait(double seconds) {
  PassRealTime(seconds);
  driver_.Settle();
  return {};
}

void ScriptRunner::PassRealTime(double seconds) {
  constexpr double kTurnSeconds = 0.01;
  const double start = realTime_.Now();
  double done = 0;
  // Below a microsecond the rest is rounding.
  while (seconds - done > 1e-6) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double turn = std::min(kTurnSeconds, seconds - done);
    realTime_.Sleep(turn);
    // A sleep takes at least its time; a clock that reads less has rounded.
    const double now = std::min(seconds, std::max(done + turn, realTime_.Now() - start));
    timers_.Advance(now - done);
    done = now;
  }
}

template <typename Ready>
std::string ScriptRunner::AwaitReady(Ready&& ready) {
  constexpr double kPollSeconds = 0.05;
  const double start = realTime_.Now();
  for (;;) {
    ui::UiDriver::Result result = ready();
    if (result.ok || realTime_.Now() - start >= kPatienceSeconds) return result.why;
    PassRealTime(kPollSeconds);
    driver_.Settle();
  }
}

std::string ScriptRunner::Click(const std::string& path) {
  // Nothing is pressed while the element is missing or covered: a press on what covers it (the
  // splash) would be a press on that. Once the patience is spent, the press is made all the same,
  // so the reason given is what the press met.
  AwaitReady([&] { return driver_.ReadyToClick(path); });
  return driver_.Click(path).why;
}

std::string ScriptRunner::Type(const std::string& path, const std::string& text) {
  AwaitReady([&] { return driver_.ReadyToType(path); });
  return driver_.Type(path, text).why;
}

std::string ScriptRunner::Dialogs() {
  for (const std::string& dialog : driver_.Dialogs()) out_ << dialog << '\n';
  return {};
}

std::string ScriptRunner::Key(const std::string& name) {
  const auto key = KeysByName().find(name);
  if (key == KeysByName().end()) return "unknown key " + name + " (Escape, Back or Return)";
  QKeyEvent press(QEvent::KeyPress, key->second, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key->second, Qt::NoModifier);
  QCoreApplication::sendEvent(&stage_.Window(), &press);
  QCoreApplication::sendEvent(&stage_.Window(), &release);
  driver_.Settle();
  return {};
}

std::string ScriptRunner::Texts() {
  for (const auto& shown : driver_.Texts()) out_ << AsWord(shown.path) << '\t' << Escaped(shown.text) << '\n';
  return {};
}

std::string ScriptRunner::Toasts() {
  for (const std::string& toast : driver_.Toasts()) out_ << Escaped(toast) << '\n';
  return {};
}

int ScriptRunner::RunText(const std::string& script) {
  std::istringstream lines(script);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::string why = RunLine(line);
    if (!why.empty()) {
      err_ << "line " << number << ": " << line << "\n  " << why << '\n';
      return 1;
    }
  }
  return 0;
}

int ScriptRunner::RunFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    err_ << "cannot read the script " << path.toStdString() << '\n';
    return 1;
  }
  return RunText(file.readAll().toStdString());
}

}  // namespace orvan::app
