// The daily war decision of a computer-run city: strike back at a hostile player, take an ownerless
// neighbour, attack a neighbour of another owner. No coordination, no memory, no look at the target.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// The cities an army may march on: at most the four neighbours, the ownerless ones twice, kept
// in place since every computer city draws up its list every day.
class Targets {
 public:
  void Add(int id) { ids_.at(size_++) = id; }
  bool empty() const { return size_ == 0; }
  // One of them, drawn as PickAtRandom draws from a list.
  int Pick() const {
    return ids_[static_cast<std::size_t>(XUtils::GetRandomNumInt(0, static_cast<int>(size_) - 1))];
  }

 private:
  std::array<int, 8> ids_{};
  std::size_t size_ = 0;
};

// The neighbours on the grid (above, below, left, right), each passed to `visit` by its id.
template <class Visit>
void ForEachNeighbour(const CityModel& city, Visit visit) {
  for (int number : XUtils::GetCityList(city.id)) {
    if (number != -1) visit(number - 1);
  }
}

bool AtWarWithThePlayer(const OrvanGlobal& state, const CityModel& city) {
  const CountryModel* country = state.FindCountry(city.Ascription());
  return country != nullptr && country->enemy;
}

// Against an ownerless city half of the generals go (chosen at random, none with fewer than 3);
// against an owned one all of them.
GeneralList TakeGenerals(CityModel& city, bool isEmpty) {
  // The city's list keeps its room for the generals it recruits after: the army's list is made
  // to size.
  GeneralList marching;
  if (!isEmpty) {
    marching.assign(std::make_move_iterator(city.generalList.begin()),
                    std::make_move_iterator(city.generalList.end()));
    city.generalList.clear();
    return marching;
  }
  if (city.generalList.size() < 3) return marching;
  const std::size_t leaving = city.generalList.size() / 2;
  marching.reserve(leaving);
  while (marching.size() < leaving) {
    const auto pick =
        city.generalList.begin() + XUtils::GetRandomNumInt(0, static_cast<int>(city.generalList.size()) - 1);
    marching.push_back(std::move(*pick));
    city.generalList.erase(pick);
  }
  return marching;
}

// Every stack is halved, rounded down on both sides (a stack of 7 keeps 3 and sends 3); a stack of
// 1 or 2 stays whole and sends an empty stack.
SoldierMap TakeHalfOfEveryStack(CityModel& city) {
  SoldierMap marching;
  marching.reserve(city.soldierMap.size());
  for (std::size_t index = 0; index < city.soldierMap.size(); ++index) {
    SoldierModel& stack = city.soldierMap.ValueAt(index);
    SoldierModel half(stack.Name(), stack.level);
    if (stack.count > 2) {
      stack.count /= 2;
      half.count = stack.count;
    }
    // The names of one map are its own: each is new to the marching map.
    marching.AppendNewFrom(city.soldierMap, index, std::move(half));
  }
  return marching;
}

// Sends an army when the garrison is large enough for the target.
void MarchIfStrongEnough(OrvanGlobal& state, CityModel& city, int endId, bool isEmpty) {
  if (!city.HasMoreSoldiersThan(isEmpty ? kArmyForOwnerless : kArmyForOwned)) return;

  AttrModel attr;
  attr.generalList = TakeGenerals(city, isEmpty);
  attr.soldierList = TakeHalfOfEveryStack(city);
  attr.startCity = city.id;
  attr.endCity = endId;
  attr.countryId = city.Ascription();
  attr.time = XUtils::GetPostion(city.id, endId) * kHoursPerStep;
  state.SendExpedition(std::move(attr));
}

}  // namespace

void TUtils::RunAiAttr(OrvanGlobal& state, CityModel& city) {
  if (AtWarWithThePlayer(state, city)) {
    const std::vector<CityModel*> playersCities = state.GetCityForCountry(kPlayerCountryId);
    if (!playersCities.empty()) MarchIfStrongEnough(state, city, PickAtRandom(playersCities)->id, false);
  }

  if (XUtils::GetRandomNumInt(1, 10) == 10) return;
  Targets candidates;
  ForEachNeighbour(city, [&](int id) {
    if (state.City(id).Ascription() < 1) candidates.Add(id);
  });
  if (!candidates.empty()) MarchIfStrongEnough(state, city, candidates.Pick(), true);

  if (XUtils::GetRandomNumInt(1, 10) > 2 * state.difficulty) return;
  // The ownerless neighbours are still on the list and go on again, so they weigh double.
  ForEachNeighbour(city, [&](int id) {
    if (state.City(id).Ascription() != city.Ascription()) candidates.Add(id);
  });
  if (!candidates.empty()) MarchIfStrongEnough(state, city, candidates.Pick(), false);
}

void TUtils::AIAttr(OrvanGlobal& state, CityModel& city, int endId, bool isEmpty) {
  MarchIfStrongEnough(state, city, endId, isEmpty);
}

}  // namespace orvan
