// The event log: the short list of dated texts the home screen shows, newest first.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ports/ports.h"

namespace orvan {
namespace {

// The home screen rebuilds its whole log on one notice, so entries added before a queued notice
// has run ride on it: a step that logs several battles rebuilds the log once at most. A notice
// dropped unrun (a test clearing its queue) lets the next entry queue a new one. The mutex and the
// pointer are constant-initialised, so they outlive every loop still stepping at the program's exit.
struct PendingNotice {
  std::atomic<bool> ran{false};
};
std::mutex noticeMutex;
std::weak_ptr<PendingNotice> queuedNotice;

void QueueLogNotice() {
  std::shared_ptr<PendingNotice> pending;
  {
    std::lock_guard lock(noticeMutex);
    if (const auto queued = queuedNotice.lock(); queued && !queued->ran) return;
    pending = std::make_shared<PendingNotice>();
    queuedNotice = pending;
  }
  Platform::Get().uiQueue->Post([pending] {
    {
      // Marked under the lock that a step holds throughout, so every entry of a step still running
      // rides on this notice (whose rebuild waits for that lock anyway), and an entry added after
      // it, even while the screen rebuilds, queues a notice of its own.
      GameStateLock lock;
      pending->ran = true;
    }
    Platform::Get().broadcaster->Broadcast("ShowMessage", "1");
  });
}

constexpr std::string_view kEntryPrefix = "元年 ";
constexpr std::string_view kAfterTheDate = "  ";

}  // namespace

void OrvanGlobal::AddMessage(const std::string& text) {
  // A full log drops its oldest entry before the new one goes in (the same list as dropping it
  // after), and the new entry is written in the room of the dropped one's text.
  std::string entry;
  if (messageList.size() >= kMaxMessages) {
    entry = std::move(messageList.back());
    messageList.pop_back();
  }
  entry.assign(kEntryPrefix);
  entry.append(timeDate.ToLogDate()).append(kAfterTheDate).append(text);
  messageList.insert(messageList.begin(), std::move(entry));
  ++messagesAdded;
  QueueLogNotice();
}

}  // namespace orvan
