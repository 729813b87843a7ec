// Starting the clock: a loop of the engine's clock that runs the hourly step of this layer.

#include <memory>
#include <stdexcept>

#include "engine/game_clock.h"
#include "model/game_end.h"
#include "model/orvan_global.h"

namespace orvan {

void OrvanGlobal::StartGame() {
  if (PlayerHasFallen(*this)) return;  // a lost game's clock starts no more
  const StatePtr self = weak_from_this().lock();
  if (!self)
    throw std::logic_error("OrvanGlobal::StartGame: the clock runs only on a state held by shared_ptr");
  GameClock::StartLoop(self, &GameClock::Step);
}

void OrvanGlobal::GameThread(int id) { GameClock::RunLoop(*this, id, &GameClock::Step); }

}  // namespace orvan
