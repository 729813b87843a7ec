/*
 * Keeps log lines in memory in order of arrival, each marked as error or not, under a mutex, and
 * hands readers a copy.
 */
#include "ports/log_sink.h"

namespace orvan {

void RecordingLogSink::Info(const std::string& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back({false, line});
}

void RecordingLogSink::Error(const std::string& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back({true, line});
}

std::vector<RecordingLogSink::Line> RecordingLogSink::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void RecordingLogSink::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace orvan
