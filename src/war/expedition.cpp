// Expeditions under way and their arrival.

#include "engine/t_utils.h"
#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/saturating.h"
#include "war/hostile_arrival.h"
#include "war/strike_budget.h"

namespace orvan {
namespace {

// Ids outside the map (saved games may hold them) land on its nearest end.
void KeepTargetOnTheMap(AttrModel& attr) {
  if (attr.endCity >= kCityCount) attr.endCity = kCityCount - 1;
  if (attr.endCity < 0) attr.endCity = 0;
}

// An expedition reaching a city of its own country joins it; nothing is logged.
void Reinforce(AttrModel& attr, CityModel& city) {
  city.generalList.insert(city.generalList.end(), attr.generalList.begin(), attr.generalList.end());
  for (const auto& [name, stack] : attr.soldierList) city.AddSoldier(stack);
  for (const auto& [name, prop] : attr.propList) city.AddProp(name, prop.count);
  if (attr.cost >= 1) AddSaturating(city.golds, attr.cost);
}

// An expedition at its target; true when it fought a battle the player takes part in.
bool Arrive(OrvanGlobal& state, AttrModel& attr) {
  KeepTargetOnTheMap(attr);
  CityModel& city = state.City(attr.endCity);
  // The owner is compared only now: a target taken meanwhile by the sender's own country is
  // reinforced, and a city lost meanwhile is attacked with whatever the expedition carries.
  if (city.Ascription() == attr.countryId) {
    Reinforce(attr, city);
    return false;
  }
  return FightForCity(state, attr, city);
}

}  // namespace

int TUtils::RunAttr(OrvanGlobal& state) {
  int battlesSeen = 0;
  const StrikeBudget::ForThisHour budget;
  // From the newest to the oldest: of two expeditions arriving in one hour, the later one arrives
  // first and the earlier one meets the city as the later one left it. An arrival changes cities,
  // never the list of expeditions, so the entry stays put until it is erased.
  for (std::size_t index = state.attrList.size(); index-- > 0;) {
    AttrModel& attr = state.attrList[index];
    SubtractSaturating(attr.time, 1);
    if (attr.time > 0) continue;
    if (Arrive(state, attr)) ++battlesSeen;
    state.attrList.erase(state.attrList.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return battlesSeen;
}

bool TUtils::Attr(OrvanGlobal& state, AttrModel& attr) {
  if (attr.time > 0) return false;
  Arrive(state, attr);
  return true;
}

}  // namespace orvan
