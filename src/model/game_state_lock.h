#pragma once

#include <mutex>

namespace orvan {

// The one lock that keeps the clock thread and the UI thread apart. The clock holds it for each
// hourly step (never while it sleeps); every UI handler that changes records or copies what it
// draws holds it for the whole handler. Recursive, so a handler may call rule code that locks too.
class GameStateLock {
 public:
  GameStateLock();
  ~GameStateLock();
  GameStateLock(const GameStateLock&) = delete;
  GameStateLock& operator=(const GameStateLock&) = delete;

  static std::recursive_mutex& Mutex();
  // Whether the calling thread holds the lock (through any number of nested guards). Every random
  // draw asks, so the answer is read in place.
  static bool HeldByThisThread() { return heldGuards_ > 0; }

 private:
  std::lock_guard<std::recursive_mutex> guard_;
  // Guards the calling thread holds; only that thread reads or writes its own count. Constant
  // initialised, so reading it needs no call to set it up.
  static constinit thread_local int heldGuards_;
};

}  // namespace orvan
