#pragma once

#include "model/records_fwd.h"

namespace orvan::ui {

// The city the home screen and every management screen work on, read under the game-state lock;
// nullptr when there is no game or the current city names none.
CityPtr CurrentCity();

}  // namespace orvan::ui
