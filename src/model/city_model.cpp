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
    : id(cityId), name_(std::move(cityName)), ascription_(owner) {
  NameChanged();
  defensesList.resize(2);
  for (int i = 0; i < kStartingPlots; ++i) buildList.Add();
  MakeRoomForTheHours();
}

void CityModel::MakeRoomForTheHours() {
  propBuildList.Reserve(std::max(propBuildList.size(), kWorkshopOrdersRoom));
  warehouse.KeepRoomForNewEntries();
}

void CityModel::Rename(std::string newName) {
  name_ = std::move(newName);
  NameChanged();
}

void CityModel::NameChanged() { capitalName_ = Contains(name_, "主城"); }

void CityModel::CleanCity() {
  soldierMap.clear();
  generalList.clear();
}

std::int64_t CityModel::GetFoods() const {
  const PropModel* food = FoodEntry();
  return food == nullptr ? 0 : food->count;
}

// A warehouse holds one food entry at most (its keys are unique), so the place it was last found
// at is it while the facts there still say food; otherwise the entries moved and it is looked for.
std::size_t CityModel::FoodPlace() const {
  const bool stillThere = foodPlace_ < warehouse.size() && warehouse.FactsAt(foodPlace_).food;
  if (!stillThere) foodPlace_ = warehouse.FirstWhere([](const GoodsKey& key) { return key.food; });
  return foodPlace_;
}

const PropModel* CityModel::FoodEntry() const {
  const std::size_t at = FoodPlace();
  return at == warehouse.size() ? nullptr : &warehouse.At(at).second;
}

PropModel* CityModel::FoodEntry() {
  const std::size_t at = FoodPlace();
  return at == warehouse.size() ? nullptr : &warehouse.ValueAt(at);
}

std::int64_t CityModel::GetSoldierMapCount() const {
  std::int64_t total = 0;
  for (const auto& [key, soldier] : soldierMap) AddSaturating(total, soldier.count);
  return total;
}

bool CityModel::HasMoreSoldiersThan(std::int64_t limit) const {
  std::int64_t total = 0;
  for (const auto& [key, soldier] : soldierMap) {
    AddSaturating(total, soldier.count);
    if (total > limit) return true;
  }
  return total > limit;
}

}  // namespace orvan

namespace orvan {

bool CityModel::ReduceGolds(std::int64_t price) {
  // A price equal to the gold is accepted and leaves 0.
  if (golds < price) return false;
  golds -= price;
  return true;
}

void CityModel::AddSoldier(SoldierModel soldier) {
  if (SoldierModel* stack = soldierMap.Find(soldier.Name())) {
    AddSaturating(stack->count, soldier.count);
  } else {
    const std::string stackName = soldier.Name();
    soldierMap.AppendNew(stackName, std::move(soldier));
  }
}

void CityModel::AddSoldiers(const std::string& stackName, int stackLevel, std::int64_t count) {
  if (SoldierModel* stack = soldierMap.Find(stackName)) {
    AddSaturating(stack->count, count);
    return;
  }
  SoldierModel soldier(stackName, stackLevel);
  soldier.count = count;
  soldierMap.AppendNew(stackName, std::move(soldier));
}

void CityModel::AddSoldiersLike(const SoldierModel& newOrder, std::int64_t count) {
  if (SoldierModel* stack = soldierMap.Find(newOrder.Name())) {
    AddSaturating(stack->count, count);
    return;
  }
  SoldierModel soldier = newOrder;
  soldier.count = count;
  soldierMap.AppendNew(newOrder.Name(), std::move(soldier));
}

namespace {

// A full training queue grows to hold at least as many orders as a player may queue at once: a
// queue read from a save has no room to spare, and a computer city's queue fills and empties every
// few days, so it grows once instead of step by step.
constexpr std::size_t kTrainingQueueRoom = 8;

}  // namespace

std::uint64_t CityModel::QueueSoldiers(SoldierModel order) {
  if (soldierBuildList.size() == soldierBuildList.capacity()) {
    soldierBuildList.reserve(std::max(2 * soldierBuildList.capacity(), kTrainingQueueRoom));
  }
  order.NumberAsOrder();
  soldierBuildList.push_back(std::move(order));
  return std::as_const(soldierBuildList).back().OrderSerial();
}

SoldierModel* CityModel::FindTrainingOrder(std::uint64_t orderSerial) {
  // Looked for read-only: only the order found is handed out to be changed.
  const TrainingQueue& queue = soldierBuildList;
  for (std::size_t place = 0; place < queue.size(); ++place) {
    if (queue[place].OrderSerial() == orderSerial) return &soldierBuildList[place];
  }
  return nullptr;
}

bool CityModel::DropTrainingOrder(std::uint64_t orderSerial) {
  return soldierBuildList.EraseIf(
             [&](const SoldierModel& order) { return order.OrderSerial() == orderSerial; }) > 0;
}

void CityModel::NumberTrainingOrders() {
  soldierBuildList.ForEach([](SoldierModel& order) { order.NumberAsOrder(); });
}

void CityModel::AddProp(const std::string& propName, std::int64_t count) {
  if (PropModel* entry = warehouse.Find(propName)) {
    AddSaturating(entry->count, count);
    return;
  }
  warehouse.AppendNew(propName, PropModel(propName, count));
}

void CityModel::AddFood(std::int64_t count) {
  if (PropModel* food = FoodEntry()) {
    AddSaturating(food->count, count);
    return;
  }
  AddProp(Common::kFood, count);
}

bool CityModel::ReduceFood(std::int64_t count) {
  PropModel* food = FoodEntry();
  if (food == nullptr || food->count < count) return false;
  food->count -= count;
  if (food->count <= 0) warehouse.Erase(Common::kFood);
  return true;
}

bool CityModel::ReduceProp(const std::string& propName, std::int64_t count) {
  PropModel* entry = warehouse.Find(propName);
  if (entry == nullptr || entry->count < count) return false;
  entry->count -= count;
  if (entry->count <= 0) warehouse.Erase(propName);
  return true;
}

}  // namespace orvan
