#include "model/country_model.h"
#include "model/orvan_global.h"
#include "model/x_utils.h"

namespace orvan {

// Saves from before the difficulty setting read it as 0: they become difficulty 1 and are at peace.
void XUtils::CheckSave(OrvanGlobal& state) {
  if (state.difficulty != 0) return;
  state.difficulty = 1;
  state.countryMap.ForEachValue([](CountryModel& country) { country.enemy = false; });
}

}  // namespace orvan
