#include "model/game_end.h"

#include <algorithm>

#include "model/city_model.h"
#include "model/orvan_global.h"

namespace orvan {

bool PlayerHasFallen(const OrvanGlobal& state) {
  return std::none_of(state.cityList.begin(), state.cityList.end(),
                      [](const CityPtr& city) { return city->IsPlayers(); });
}

}  // namespace orvan
