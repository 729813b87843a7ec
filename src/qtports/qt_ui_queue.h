#pragma once

#include <atomic>
#include <memory>

#include "ports/ports.h"

namespace orvan {

// Runs posted actions on the GUI thread at its next turn of the event loop.
class QtUiQueue : public UiQueue {
 public:
  void Post(std::function<void()> action) override;
  // Actions posted and not yet run.
  int Pending() const { return pending_->load(); }

 private:
  // Shared with the queued actions, which may outlive the queue in the event loop.
  std::shared_ptr<std::atomic<int>> pending_ = std::make_shared<std::atomic<int>>(0);
};

// True on the thread that runs the window.
bool OnGuiThread();

}  // namespace orvan
