#include "model/held_picks.h"

#include <iterator>

#include "model/city_model.h"
#include "model/prop_model.h"

namespace orvan {

void HeldPicks::GiveBackTo(CityModel& city) {
  soldierMap.ForEachValue([&city](SoldierModel& stack) { city.AddSoldier(std::move(stack)); });
  for (const auto& [name, prop] : propMap) city.AddProp(name, prop->count);
  city.generalList.insert(city.generalList.end(), std::make_move_iterator(generalList.begin()),
                          std::make_move_iterator(generalList.end()));
  soldierMap.clear();
  propMap.clear();
  generalList.clear();
}

}  // namespace orvan
