#pragma once

#include "model/records_fwd.h"

namespace orvan {

// An expedition at a city of another owner: the battle, its report and log, and a won city's capture.
void FightForCity(OrvanGlobal& state, AttrModel& attr, CityModel& city);

}  // namespace orvan
