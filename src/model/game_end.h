#pragma once

#include "model/records_fwd.h"

namespace orvan {

// A game is over once the player's country holds no city: its last city fell (the clock stops
// there), or a save was written that way, or the world was dropped at the end. Nothing of such a
// game is stepped, saved or continued. The caller holds the game-state lock.
bool PlayerHasFallen(const OrvanGlobal& state);

}  // namespace orvan
