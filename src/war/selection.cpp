// Changing the player's current city.

#include <memory>

#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ports/ports.h"

namespace orvan {

// Reopening the home screen is the UI thread's work, and the clock thread asks for it too (a
// selected city falling), so the change is queued; it is dropped if the game is gone by then.
void OrvanGlobal::ChangeSelectId(int id) {
  Platform::Get().uiQueue->Post([game = weak_from_this(), id] {
    const StatePtr state = game.lock();
    if (!state) return;
    {
      GameStateLock lock;
      state->selectId = id;
    }
    Platform::Get().scenes->LoadScene("Home");
  });
}

}  // namespace orvan
