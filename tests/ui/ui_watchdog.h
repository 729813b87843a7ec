#pragma once

#include <QObject>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace orvan::ui {

// Watches the UI thread from a thread of its own: it pings the UI thread's event loop over and over,
// and when a ping goes unanswered for `limit` it prints the step in progress and aborts the test
// program, so that a hang fails at once and names itself instead of sitting until CTest's timeout.
// Made and ended on the UI thread.
class UiWatchdog {
 public:
  explicit UiWatchdog(std::chrono::milliseconds limit);
  ~UiWatchdog();
  UiWatchdog(const UiWatchdog&) = delete;
  UiWatchdog& operator=(const UiWatchdog&) = delete;

  // Names the step about to run: the call that the report names if the UI thread sticks in it.
  void Step(std::string name);

 private:
  void Watch();
  // Whether the UI thread answered a ping within the limit (or the watch is ending).
  bool PingAnswered();
  [[noreturn]] void Bark();

  const std::chrono::milliseconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string step_ = "the watch's start";
  bool answered_ = false;
  bool ending_ = false;
  // On the UI thread: the pings still queued when the watch ends go with it, unanswered.
  std::unique_ptr<QObject> pingTarget_;
  std::thread watcher_;
};

}  // namespace orvan::ui
