#pragma once

#include "model/records_fwd.h"

namespace orvan {

// The player's country holds at least one city: there is a game to play. A world dropped at the
// end of a game, or never made, holds none. The caller holds the game-state lock.
bool PlayerHoldsACity(const OrvanGlobal& state);

// The game is lost: there is a world, and the player's country holds no city in it. From the fall
// on the world stands still (its clock stopped at the fall and starts no more) and nothing of it
// is saved or continued. The caller holds the game-state lock.
bool PlayerHasFallen(const OrvanGlobal& state);

}  // namespace orvan
