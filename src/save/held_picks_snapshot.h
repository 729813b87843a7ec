#pragma once

#include <string>

#include "model/records_fwd.h"

namespace orvan {

// The save text of `state` with every pick held by an expedition being assembled counted in its
// origin city, as if the player had given it back: a game killed while the picks are held then
// loses nothing. The running state itself is left as it is. The caller holds the game-state lock.
std::string SaveTextWithHeldPicks(const OrvanGlobal& state);

}  // namespace orvan
