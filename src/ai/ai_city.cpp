// The hourly development of a computer-run city.

#include "engine/t_utils.h"
#include "model/city_model.h"
#include "model/orvan_global.h"

namespace orvan {

// Computer cities only run their economy for now; their own decisions come with the computer players.
void TUtils::RunAI(OrvanGlobal& /*state*/, CityModel& /*city*/) {}

}  // namespace orvan
