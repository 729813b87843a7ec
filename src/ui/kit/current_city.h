#pragma once

#include "model/city_handle.h"

namespace orvan::ui {

// The city the home screen and every management screen work on, read under the game-state lock;
// none when there is no game or the current city names none.
CityHandle CurrentCity();

}  // namespace orvan::ui
