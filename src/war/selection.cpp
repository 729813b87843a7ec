// Changing the player's current city.

#include <memory>

#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ports/ports.h"

namespace orvan {

// The new city is selected at once, so a later rule of the same hour already sees it: when several
// of the player's cities fall in one hour, a city picked for the fallen selected one that then falls
// too is itself replaced, and the player is never left on a lost city. Reopening the home screen is
// the UI thread's work, and the clock thread asks for it too, so that part is queued; it is dropped if
// the game is gone by then.
void OrvanGlobal::ChangeSelectId(int id) {
  {
    GameStateLock lock;
    selectId = id;
  }
  Platform::Get().uiQueue->Post([game = weak_from_this()] {
    if (game.expired()) return;
    Platform::Get().scenes->LoadScene("Home");
  });
}

}  // namespace orvan
