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

bool ReadNumber(const std::string& text, double& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::string Usage(const std::string& command) {
  static const std::map<std::string, std::string> usage = {
      {"click", "click PATH"},  {"type", "type PATH TEXT"}, {"slide", "slide PATH VALUE"},
      {"wait", "wait SECONDS"}, {"hours", "hours N"},       {"texts", "texts"},
      {"toasts", "toasts"},     {"shot", "shot FILE.png"},  {"key", "key Escape|Back|Return"},
      {"echo", "echo TEXT"}};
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

std::string Joined(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) text += (i == from ? "" : " ") + words[i];
  return text;
}

}  // namespace

ScriptRunner::ScriptRunner(ui::Stage& stage, ui::SteppedTimers& timers, std::ostream& out, std::ostream& err)
    : stage_(stage), timers_(timers), driver_(stage), out_(out), err_(err) {}

std::vector<std::string> ScriptRunner::Words(const std::string& line, std::string* error) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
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

std::string ScriptRunner::RunLine(const std::string& rawLine) {
  const std::size_t hash = rawLine.find('#');
  const std::string line = hash == std::string::npos ? rawLine : rawLine.substr(0, hash);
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

  if (command == "click" && count == 2) return driver_.Click(words[1]).why;
  if (command == "type" && count == 3) return driver_.Type(words[1], words[2]).why;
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
  if (command == "toasts" && count == 1) return Toasts();
  if (command == "shot" && count == 2) {
    return driver_.Shot(words[1]) ? std::string() : "could not write " + words[1];
  }
  return Usage(command);
}

std::string ScriptRunner::Wait(double seconds) {
  QElapsedTimer clock;
  clock.start();
  double done = 0;
  while (done < seconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(10);
    const double now = std::min(seconds, clock.elapsed() / 1000.0);
    timers_.Advance(now - done);
    done = now;
  }
  driver_.Settle();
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
  for (const auto& shown : driver_.Texts()) out_ << shown.path << '\t' << Escaped(shown.text) << '\n';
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
