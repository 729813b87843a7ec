/*
 * Holds the process's one game state behind a mutex and answers lookups over the cities and
 * expeditions inside it. The mutex covers only fetching, swapping or dropping the shared pointer,
 * not the contents of the state. Expeditions sent out and expeditions renumbered draw serials from
 * one rising counter, which is what lets a serial stand for an entry while the list shifts.
 */
#include "model/orvan_global.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/country_model.h"

namespace orvan {
namespace {

std::mutex& InstanceMutex() {
  static std::mutex mutex;
  return mutex;
}

// Null until first filled and again after a drop; the reference is to the shared pointer itself,
// so callers take InstanceMutex first.
StatePtr& Instance() {
  static StatePtr orvan;
  return orvan;
}

}  // namespace

StatePtr OrvanGlobal::GetInstance() {
  std::lock_guard lock(InstanceMutex());
  if (!Instance()) Instance() = std::make_shared<OrvanGlobal>();
  return Instance();
}

void OrvanGlobal::SetInstance(StatePtr state) {
  std::lock_guard lock(InstanceMutex());
  // Setting the state that is already current leaves its token alone, so its clock is not stopped.
  if (Instance() && Instance() != state) Instance()->threadId = kStoppedToken;
  Instance() = std::move(state);
}

void OrvanGlobal::DropInstance() {
  std::lock_guard lock(InstanceMutex());
  if (Instance()) Instance()->threadId = kStoppedToken;
  Instance().reset();
}

namespace {

template <class City, class Cities>
std::vector<City*> CitiesOf(Cities& cities, int country) {
  std::vector<City*> held;
  for (City& city : cities) {
    if (city.Ascription() == country) held.push_back(&city);
  }
  return held;
}

template <class City, class Cities>
City* CityAt(Cities& cities, int id) {
  // With 100 cities, ids 0 to 99 pass, while -1 and 100 give nullptr.
  if (id < 0 || static_cast<std::size_t>(id) >= cities.size()) return nullptr;
  return &cities[static_cast<std::size_t>(id)];
}

}  // namespace

std::vector<CityModel*> OrvanGlobal::GetCityForCountry(int id) { return CitiesOf<CityModel>(cityList, id); }

std::vector<const CityModel*> OrvanGlobal::GetCityForCountry(int id) const {
  return CitiesOf<const CityModel>(cityList, id);
}

std::vector<const AttrModel*> OrvanGlobal::GetMyAttrList() const {
  std::vector<const AttrModel*> mine;
  for (const AttrModel& attr : attrList) {
    if (attr.countryId == kPlayerCountryId) mine.push_back(&attr);
  }
  return mine;
}

AttrModel& OrvanGlobal::SendExpedition(AttrModel expedition) {
  expedition.serial = ++lastExpeditionSerial_;
  return attrList.emplace_back(std::move(expedition));
}

AttrModel* OrvanGlobal::FindExpedition(std::uint64_t serial) {
  return const_cast<AttrModel*>(std::as_const(*this).FindExpedition(serial));
}

const AttrModel* OrvanGlobal::FindExpedition(std::uint64_t serial) const {
  // The counter is raised before use, so numbering starts at 1 and 0 matches no expedition.
  if (serial == 0) return nullptr;
  const auto found = std::find_if(attrList.begin(), attrList.end(),
                                  [serial](const AttrModel& attr) { return attr.serial == serial; });
  return found == attrList.end() ? nullptr : &*found;
}

void OrvanGlobal::NumberExpeditions() {
  // The counter runs on instead of restarting: after 5, three entries become 6, 7 and 8, so an
  // older serial cannot find a different expedition.
  for (AttrModel& attr : attrList) attr.serial = ++lastExpeditionSerial_;
}

CityModel* OrvanGlobal::CurrentCity() { return CityAt<CityModel>(cityList, selectId); }

const CityModel* OrvanGlobal::CurrentCity() const { return CityAt<const CityModel>(cityList, selectId); }

}  // namespace orvan
