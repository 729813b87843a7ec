#include "model/orvan_global.h"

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
  if (Instance() && Instance() != state) Instance()->threadId = kStoppedToken;
  Instance() = std::move(state);
}

void OrvanGlobal::DropInstance() {
  std::lock_guard lock(InstanceMutex());
  if (Instance()) Instance()->threadId = kStoppedToken;
  Instance().reset();
}

std::vector<CityPtr> OrvanGlobal::GetCityForCountry(int id) const {
  std::vector<CityPtr> cities;
  for (const CityPtr& city : cityList) {
    if (city->ascription == id) cities.push_back(city);
  }
  return cities;
}

std::vector<AttrPtr> OrvanGlobal::GetMyAttrList() const {
  std::vector<AttrPtr> mine;
  for (const AttrPtr& attr : attrList) {
    if (attr->countryId == kPlayerCountryId) mine.push_back(attr);
  }
  return mine;
}

CityPtr OrvanGlobal::CurrentCity() const {
  if (selectId < 0 || static_cast<std::size_t>(selectId) >= cityList.size()) return nullptr;
  return cityList[static_cast<std::size_t>(selectId)];
}

}  // namespace orvan
