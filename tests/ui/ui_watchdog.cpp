/*
 * A watcher thread queues a ping on the UI thread, then waits on changed_ until it is answered,
 * the limit passes or the destructor sets ending_. Both threads use step_, answered_ and ending_,
 * so each access holds mutex_.
 */
#include "ui_watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace orvan::ui {

namespace {

// How often the UI thread is pinged while it answers.
constexpr std::chrono::milliseconds kPingInterval{50};

}  // namespace

// watcher_ is declared last, so all that Watch uses exists before its thread starts.
UiWatchdog::UiWatchdog(std::chrono::milliseconds limit)
    : limit_(limit), pingTarget_(std::make_unique<QObject>()), watcher_([this] { Watch(); }) {}

UiWatchdog::~UiWatchdog() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  watcher_.join();
}

void UiWatchdog::Step(std::string name) {
  std::lock_guard lock(mutex_);
  step_ = std::move(name);
}

void UiWatchdog::Watch() {
  while (PingAnswered()) {
    std::unique_lock lock(mutex_);
    if (changed_.wait_for(lock, kPingInterval, [this] { return ending_; })) return;
  }
  Bark();
}

bool UiWatchdog::PingAnswered() {
  std::unique_lock lock(mutex_);
  answered_ = false;
  QMetaObject::invokeMethod(
      pingTarget_.get(),
      [this] {
        {
          std::lock_guard answer(mutex_);
          answered_ = true;
        }
        changed_.notify_all();
      },
      Qt::QueuedConnection);
  // The wait releases mutex_, which the ping needs to answer. Ending counts as answered, so Watch
  // returns from its own wait instead of barking.
  return changed_.wait_for(lock, limit_, [this] { return answered_ || ending_; });
}

void UiWatchdog::Bark() {
  std::string step;
  {
    std::lock_guard lock(mutex_);
    step = step_;
  }
  std::fprintf(stderr, "watchdog: the UI thread has not answered for %lld ms; stuck in: %s\n",
               static_cast<long long>(limit_.count()), step.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace orvan::ui
