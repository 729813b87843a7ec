/*
 * Resolves the selected city while the lock is held and hands back its id with the state pointer,
 * not the CityModel pointer.
 */
#include "ui/kit/current_city.h"

#include <utility>

#include "model/game_state_lock.h"
#include "model/orvan_global.h"

namespace orvan::ui {

CityHandle CurrentCity() {
  GameStateLock lock;
  StatePtr state = OrvanGlobal::GetInstance();
  if (!state) return nullptr;
  const CityModel* city = state->CurrentCity();
  if (city == nullptr) return nullptr;
  return {std::move(state), city->id};
}

}  // namespace orvan::ui
