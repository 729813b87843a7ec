#pragma once

#include <string>

#include "model/records_fwd.h"

namespace orvan::actions::map_side {

// Checks the map-side actions share. The screens never offer what these refuse; the texts are for
// callers that name cities themselves (orvan-cli act).
inline const std::string kNoSuchCity = "没有这座城池";
inline const std::string kNotPlayersCity = "这不是本国的城池";

// The city with that id, or nullptr when there is none. The caller holds the game-state lock.
CityModel* CityOrNull(OrvanGlobal& state, int cityId);
const CityModel* CityOrNull(const OrvanGlobal& state, int cityId);
// The same, but only a city of the player's country.
CityModel* PlayerCityOrNull(OrvanGlobal& state, int cityId);
const CityModel* PlayerCityOrNull(const OrvanGlobal& state, int cityId);

}  // namespace orvan::actions::map_side
