#pragma once

#include "model/records_fwd.h"

namespace orvan {

// An expedition at a city of another owner: the battle, its report and log, and a won city's capture.
// True when the player takes part: the report is queued to the UI thread, and the clock gives the
// player a moment for it after this step.
bool FightForCity(OrvanGlobal& state, AttrModel& attr, CityModel& city);

}  // namespace orvan
