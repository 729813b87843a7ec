#include "model/game_state_lock.h"

namespace orvan {

std::recursive_mutex& GameStateLock::Mutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace orvan
