#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace orvan {

// Where the debug lines of the advertising code go (the game's only text log besides the event log).
// A port like the others: Platform::Get().log.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Info(const std::string& line) = 0;
  virtual void Error(const std::string& line) = 0;
};

class RecordingLogSink : public LogSink {
 public:
  struct Line {
    bool error;
    std::string text;
  };
  void Info(const std::string& line) override;
  void Error(const std::string& line) override;
  std::vector<Line> Lines() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace orvan
