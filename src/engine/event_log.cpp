// The event log: the short list of dated texts the home screen shows, newest first.

#include <atomic>
#include <memory>
#include <mutex>

#include "model/orvan_global.h"
#include "ports/ports.h"

namespace orvan {
namespace {

// The home screen rebuilds its whole log on one notice, so entries added before a queued notice
// has run ride on it: a step that logs several battles rebuilds the log once. A notice dropped unrun
// (a test clearing its queue) lets the next entry queue a new one. Both are constant-initialised,
// so they outlive every loop still stepping at the program's exit.
struct PendingNotice {
  std::atomic<bool> ran{false};
};
std::mutex noticeMutex;
std::weak_ptr<PendingNotice> queuedNotice;

void QueueLogNotice() {
  auto pending = std::make_shared<PendingNotice>();
  {
    std::lock_guard lock(noticeMutex);
    if (const auto queued = queuedNotice.lock(); queued && !queued->ran) return;
    queuedNotice = pending;
  }
  Platform::Get().uiQueue->Post([pending] {
    // Marked first: an entry added while the screen rebuilds queues a notice of its own.
    pending->ran = true;
    Platform::Get().broadcaster->Broadcast("ShowMessage", "1");
  });
}

}  // namespace

void OrvanGlobal::AddMessage(const std::string& text) {
  messageList.insert(messageList.begin(), "元年 " + timeDate.ToLogDate() + "  " + text);
  if (messageList.size() > kMaxMessages) messageList.pop_back();
  ++messagesAdded;
  QueueLogNotice();
}

}  // namespace orvan
