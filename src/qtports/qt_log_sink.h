#pragma once

#include "ports/log_sink.h"

namespace orvan {

// The debug lines of the advertising code on Qt's log, category "orvan.log": info lines at info
// level, error lines at critical level.
class QtLogSink : public LogSink {
 public:
  void Info(const std::string& line) override;
  void Error(const std::string& line) override;
};

}  // namespace orvan
