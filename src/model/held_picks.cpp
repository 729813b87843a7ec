/*
 * Keeps the picks of open drafts in a list searched by serial, and returns their contents to a
 * city. Giving back and closing are separate steps.
 */
#include "model/held_picks.h"

#include <iterator>

#include "model/city_model.h"
#include "model/prop_model.h"

namespace orvan {

std::uint64_t HeldPicksList::Open(int originCity) {
  const std::uint64_t serial = nextSerial_++;
  Entry& entry = held_.emplace_back();
  entry.serial = serial;
  entry.picks.originCity = originCity;
  return serial;
}

HeldPicks* HeldPicksList::Find(std::uint64_t serial) {
  for (Entry& entry : held_) {
    if (entry.serial == serial) return &entry.picks;
  }
  return nullptr;
}

void HeldPicksList::Close(std::uint64_t serial) {
  // Whatever the entry still holds goes with it, so goods to be kept must be moved out first; an
  // unknown serial changes nothing.
  std::erase_if(held_, [serial](const Entry& entry) { return entry.serial == serial; });
}

void HeldPicks::GiveBackTo(CityModel& city) {
  soldierMap.ForEachValue([&city](SoldierModel& stack) { city.AddSoldier(std::move(stack)); });
  for (const auto& [name, prop] : propMap) city.AddProp(name, prop.count);
  city.generalList.insert(city.generalList.end(), std::make_move_iterator(generalList.begin()),
                          std::make_move_iterator(generalList.end()));
  // The stacks and generals were moved from; clearing keeps a second call from adding anything
  // again.
  soldierMap.clear();
  propMap.clear();
  generalList.clear();
}

}  // namespace orvan
