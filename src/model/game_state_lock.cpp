/*
 * Pairs one shared recursive mutex with a per-thread count of guards.
 */
#include "model/game_state_lock.h"

namespace orvan {

constinit thread_local int GameStateLock::heldGuards_ = 0;

// The member guard locks before this body runs, so the count rises only once the lock is held.
GameStateLock::GameStateLock() : guard_(Mutex()) { ++heldGuards_; }

GameStateLock::~GameStateLock() { --heldGuards_; }

std::recursive_mutex& GameStateLock::Mutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace orvan
