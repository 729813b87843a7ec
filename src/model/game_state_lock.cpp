#include "model/game_state_lock.h"

namespace orvan {
namespace {

// Guards the calling thread holds; only that thread reads or writes its own count.
thread_local int heldGuards = 0;

}  // namespace

GameStateLock::GameStateLock() : guard_(Mutex()) { ++heldGuards; }

GameStateLock::~GameStateLock() { --heldGuards; }

std::recursive_mutex& GameStateLock::Mutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

bool GameStateLock::HeldByThisThread() { return heldGuards > 0; }

}  // namespace orvan
