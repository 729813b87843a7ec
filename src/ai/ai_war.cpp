// The daily war decision of a computer-run city: strike back at a hostile player, take an ownerless
// neighbour, attack a neighbour of another owner. No coordination, no memory, no look at the target.

#include <memory>
#include <vector>

#include "ai/random_pick.h"
#include "engine/t_utils.h"
#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/orvan_global.h"
#include "model/soldier_model.h"
#include "model/x_utils.h"

namespace orvan {
namespace {

// An ownerless city falls to an army of more than 200; an owned one needs more than 1000.
constexpr std::int64_t kArmyForOwnerless = 200;
constexpr std::int64_t kArmyForOwned = 1000;
constexpr int kHoursPerStep = 24;

std::vector<int> NeighbourIds(const CityModel& city) {
  std::vector<int> ids;
  for (int number : XUtils::GetCityList(city.id)) {
    if (number != -1) ids.push_back(number - 1);
  }
  return ids;
}

bool AtWarWithThePlayer(const OrvanGlobal& state, const CityModel& city) {
  const CountryPtr country = state.FindCountry(city.ascription);
  return country != nullptr && country->enemy;
}

// Against an ownerless city half of the generals go (chosen at random, none with fewer than 3);
// against an owned one all of them.
GeneralList TakeGenerals(CityModel& city, bool isEmpty) {
  GeneralList marching;
  if (!isEmpty) {
    marching.swap(city.generalList);
    return marching;
  }
  if (city.generalList.size() < 3) return marching;
  const std::size_t leaving = city.generalList.size() / 2;
  while (marching.size() < leaving) {
    const auto pick =
        city.generalList.begin() + XUtils::GetRandomNumInt(0, static_cast<int>(city.generalList.size()) - 1);
    marching.push_back(*pick);
    city.generalList.erase(pick);
  }
  return marching;
}

// Every stack is halved, rounded down on both sides (a stack of 7 keeps 3 and sends 3); a stack of
// 1 or 2 stays whole and sends an empty stack.
SoldierMap TakeHalfOfEveryStack(CityModel& city) {
  SoldierMap marching;
  marching.reserve(city.soldierMap.size());
  for (const auto& [name, stack] : city.soldierMap) {
    auto half = std::make_shared<SoldierModel>(stack->name, stack->level);
    if (stack->count > 2) {
      stack->count /= 2;
      half->count = stack->count;
    }
    // The names of one map are its own: each is new to the marching map.
    marching.AppendNew(name, half);
  }
  return marching;
}

}  // namespace

void TUtils::RunAiAttr(OrvanGlobal& state, CityModel& city) {
  const std::vector<int> neighbours = NeighbourIds(city);
  std::vector<int> candidates;

  if (AtWarWithThePlayer(state, city)) {
    const std::vector<CityPtr> playersCities = state.GetCityForCountry(kPlayerCountryId);
    if (!playersCities.empty()) AIAttr(state, city, PickAtRandom(playersCities)->id, false);
  }

  if (XUtils::GetRandomNumInt(1, 10) == 10) return;
  for (int id : neighbours) {
    if (state.City(id).ascription < 1) candidates.push_back(id);
  }
  if (!candidates.empty()) AIAttr(state, city, PickAtRandom(candidates), true);

  if (XUtils::GetRandomNumInt(1, 10) > 2 * state.difficulty) return;
  // The ownerless neighbours are still on the list and go on again, so they weigh double.
  for (int id : neighbours) {
    if (state.City(id).ascription != city.ascription) candidates.push_back(id);
  }
  if (!candidates.empty()) AIAttr(state, city, PickAtRandom(candidates), false);
}

void TUtils::AIAttr(OrvanGlobal& state, CityModel& city, int endId, bool isEmpty) {
  const std::int64_t soldiers = city.GetSoldierMapCount();
  if (soldiers <= (isEmpty ? kArmyForOwnerless : kArmyForOwned)) return;

  auto attr = std::make_shared<AttrModel>();
  attr->generalList = TakeGenerals(city, isEmpty);
  attr->soldierList = TakeHalfOfEveryStack(city);
  attr->startCity = city.id;
  attr->endCity = endId;
  attr->countryId = city.ascription;
  attr->time = XUtils::GetPostion(city.id, endId) * kHoursPerStep;
  state.attrList.push_back(attr);
}

}  // namespace orvan
