#pragma once

#include "model/records_fwd.h"

namespace orvan {

// Soldiers, goods and generals that an expedition being assembled has taken out of their city and
// neither sent nor given back yet. They are in no city and no expedition, so the state keeps a
// note of them (OrvanGlobal::heldPicks): a save taken meanwhile counts them in their origin city
// instead of losing them.
struct HeldPicks {
  int originCity = 0;
  SoldierMap soldierMap;
  PropMap propMap;
  GeneralList generalList;

  bool empty() const { return soldierMap.empty() && propMap.empty() && generalList.empty(); }
  // Puts everything back into `city` as a stack, warehouse item and general of its own and empties
  // the picks.
  void GiveBackTo(CityModel& city);
};

}  // namespace orvan
