/*
 * Holds the lock across both lookups, so state and city are read together.
 */
#include "ui/kit/current_city.h"

#include "model/game_state_lock.h"
#include "model/orvan_global.h"

namespace orvan::ui {

CityPtr CurrentCity() {
  GameStateLock lock;
  StatePtr state = OrvanGlobal::GetInstance();
  return state ? state->CurrentCity() : nullptr;
}

}  // namespace orvan::ui
