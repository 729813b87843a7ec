#include "model/city_model.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/common.h"
#include "model/prop_model.h"
#include "model/saturating.h"
#include "model/soldier_model.h"
#include "model/text_utils.h"

namespace orvan {

CityModel::CityModel(int cityId, std::string cityName, int owner)
    : id(cityId), name(std::move(cityName)), ascription(owner) {
  NameChanged();
  defensesList.resize(2);
  for (int i = 0; i < kStartingPlots; ++i) buildList.Add();
}

void CityModel::Rename(std::string newName) {
  name = std::move(newName);
  NameChanged();
}

void CityModel::NameChanged() { capitalName_ = Contains(name, "主城"); }

void CityModel::CleanCity() {
  soldierMap.clear();
  generalList.clear();
}

std::int64_t CityModel::GetFoods() const {
  const PropPtr* food = warehouse.Find(Common::kFood);
  return food == nullptr ? 0 : (*food)->count;
}

std::int64_t CityModel::GetSoldierMapCount() const {
  std::int64_t total = 0;
  for (const auto& [key, soldier] : soldierMap) AddSaturating(total, soldier->count);
  return total;
}

bool CityModel::HasMoreSoldiersThan(std::int64_t limit) const {
  std::int64_t total = 0;
  for (const auto& [key, soldier] : soldierMap) {
    AddSaturating(total, soldier->count);
    if (total > limit) return true;
  }
  return total > limit;
}

}  // namespace orvan

namespace orvan {

bool CityModel::ReduceGolds(std::int64_t price) {
  if (golds < price) return false;
  golds -= price;
  return true;
}

void CityModel::AddSoldier(const SoldierPtr& soldier) {
  if (SoldierPtr* stack = soldierMap.Find(soldier->name)) {
    AddSaturating((*stack)->count, soldier->count);
  } else {
    soldierMap.Set(soldier->name, soldier);
  }
}

void CityModel::AddSoldiers(const std::string& stackName, int stackLevel, std::int64_t count) {
  if (SoldierPtr* stack = soldierMap.Find(stackName)) {
    AddSaturating((*stack)->count, count);
    return;
  }
  auto soldier = std::make_shared<SoldierModel>(stackName, stackLevel);
  soldier->count = count;
  soldierMap.Set(stackName, soldier);
}

void CityModel::AddProp(const std::string& propName, std::int64_t count) {
  if (PropPtr* entry = warehouse.Find(propName)) {
    AddSaturating((*entry)->count, count);
    return;
  }
  auto prop = std::make_shared<PropModel>(propName);
  prop->count = count;
  warehouse.Set(propName, prop);
}

bool CityModel::ReduceProp(const std::string& propName, std::int64_t count) {
  PropPtr* entry = warehouse.Find(propName);
  if (entry == nullptr || (*entry)->count < count) return false;
  (*entry)->count -= count;
  if ((*entry)->count <= 0) warehouse.Erase(propName);
  return true;
}

}  // namespace orvan
