/*
 * Judges from the game state which of a new player's first goals are met and which one the home
 * screen shows next. FirstGoals gathers the player's cities and expeditions once into Holdings,
 * then Met tests each row of kGoals against them; FirstGoalsPanelOf picks the first unmet row of
 * that result. Met goals are not recorded, so a goal can turn unmet again when the country loses
 * what proved it. The one thing changed here is goalsClosed, set by the CloseFirstGoals command.
 */
#include "actions/first_goals.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

#include "actions/command_body.h"
#include "model/attr_model.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/game_end.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/scout_report.h"
#include "model/soldier_model.h"
#include "model/x_utils.h"

namespace orvan::actions {
namespace {

constexpr std::int64_t kFirstSoldiers = 10;
constexpr char kEquipmentSuffix[] = "装备";

// The pointers lead into state.cityList, so they hold only while the caller keeps the lock and the
// list does not change.
std::vector<const CityModel*> PlayersCities(const OrvanGlobal& state) {
  std::vector<const CityModel*> cities;
  for (auto& city : state.cityList) {
    if (city.IsPlayers()) cities.push_back(&city);
  }
  return cities;
}

std::vector<const AttrModel*> PlayersExpeditions(const OrvanGlobal& state) {
  std::vector<const AttrModel*> expeditions;
  for (const AttrModel& attr : state.attrList) {
    if (attr.countryId == kPlayerCountryId) expeditions.push_back(&attr);
  }
  return expeditions;
}

// A plot bearing the building's name: finished, or under way, which is the player's step done.
bool HasPlot(const CityModel& city, const std::string& building) {
  return std::any_of(city.buildList.begin(), city.buildList.end(),
                     [&](const BuildModel& plot) { return plot.Name() == building; });
}

bool HasFinished(const CityModel& city, const std::string& building) {
  return std::any_of(city.buildList.begin(), city.buildList.end(),
                     [&](const BuildModel& plot) { return plot.Name() == building && plot.IsBuild(); });
}

// An entry left at count 0 proves nothing, and the suffix must end the key, not merely occur in
// it.
bool HoldsEquipment(const CityModel& city) {
  for (const auto& [name, prop] : city.warehouse) {
    if (prop.count > 0 && name.ends_with(kEquipmentSuffix)) return true;
  }
  return false;
}

std::int64_t SoldiersIn(const SoldierMap& stacks) {
  std::int64_t total = 0;
  // A negative count is taken as 0 so that it cannot eat into another stack: 12 and -5 give 12,
  // not 7.
  for (const auto& [name, stack] : stacks) total += std::max<std::int64_t>(stack.count, 0);
  return total;
}

// What the goals read of the player's country, gathered once.
struct Holdings {
  std::vector<const CityModel*> cities;
  std::vector<const AttrModel*> expeditions;
  std::int64_t soldiers = 0;  // stationed and marching
  bool training = false;
  bool generals = false;

  bool Any(const std::function<bool(const CityModel&)>& test) const {
    return std::any_of(cities.begin(), cities.end(), [&](const CityModel* city) { return test(*city); });
  }
};

Holdings HoldingsOf(const OrvanGlobal& state) {
  // The two lists fill the first two members by position, so cities and expeditions must stay
  // first and in this order; the rest keep their defaults.
  Holdings held{PlayersCities(state), PlayersExpeditions(state)};
  for (const CityModel* city : held.cities) {
    held.soldiers += SoldiersIn(city->soldierMap);
    held.training = held.training || !city->soldierBuildList.empty();
    held.generals = held.generals || !city->generalList.empty();
  }
  // What marches counts as well, so sending the only general or the last soldiers out does not
  // undo a goal.
  for (const AttrModel* attr : held.expeditions) {
    held.soldiers += SoldiersIn(attr->soldierList);
    held.generals = held.generals || !attr->generalList.empty();
  }
  return held;
}

// Judged by cities held at this moment: with two it is true, and back at one it is false again.
bool TookACity(const Holdings& held) { return held.cities.size() >= 2; }

bool Adjacent(int cityId, const CityModel& city) {
  // The neighbour list counts ids from 1, so the city with id 7 is looked for as 8; comparing
  // without the + 1 would match the wrong city.
  const std::array<int, 4> neighbours = XUtils::GetCityList(city.id);  // ids + 1
  return std::find(neighbours.begin(), neighbours.end(), cityId + 1) != neighbours.end();
}

// A report of a city beside one of the player's: the look before an attack the map can make.
bool ScoutedANeighbour(const OrvanGlobal& state, const Holdings& held) {
  return std::any_of(state.scoutReports.begin(), state.scoutReports.end(), [&](const ScoutReport& report) {
    return held.Any([&](const CityModel& city) { return Adjacent(report.cityId, city); });
  });
}

// Equipment stays in the warehouse only until it is trained; soldiers and orders show it was made.
bool MadeEquipment(const Holdings& held) {
  // Any one trace is enough: equipment in store, a training under way, a soldier at home or
  // marching, or a second city, which still counts after the soldiers are lost.
  return held.Any(HoldsEquipment) || held.training || held.soldiers > 0 || TookACity(held);
}

bool Met(FirstGoalKind kind, const OrvanGlobal& state, const Holdings& held) {
  switch (kind) {
    case FirstGoalKind::kMine:
      return held.Any([](const CityModel& city) { return HasPlot(city, "金矿"); });
    case FirstGoalKind::kFarm:
      return held.Any([](const CityModel& city) { return HasPlot(city, "农田"); });
    case FirstGoalKind::kWorkshop:
      // The finished building and the trace of equipment may belong to different cities, as each
      // is asked of the whole country.
      return held.Any([](const CityModel& city) { return HasFinished(city, "工部"); }) && MadeEquipment(held);
    case FirstGoalKind::kBarracks:
      // The ten are summed over all cities and expeditions: 6 at home and 4 marching meet the
      // goal. A second city stands in for them, since its capture may have cost the soldiers.
      return held.Any([](const CityModel& city) { return HasFinished(city, "兵营"); }) &&
             (held.soldiers >= kFirstSoldiers || TookACity(held));
    case FirstGoalKind::kGeneral:
      return held.generals;
    case FirstGoalKind::kScoutedNeighbour:
      return ScoutedANeighbour(state, held);
    case FirstGoalKind::kCityTaken:
      return TookACity(held);
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new kind lacks its case.
  return false;
}

struct GoalText {
  FirstGoalKind kind;
  const char* title;
  const char* why;
};

// The order a new player meets them in: gold first, food before the first soldiers.
constexpr GoalText kGoals[] = {
    {FirstGoalKind::kMine, "建一座金矿", "金矿每个时辰产出铜钱，建造、练兵、招将都靠铜钱"},
    {FirstGoalKind::kFarm, "建一座农田", "士兵每日寅时食粮，无粮则饿死：先有农田，再练士兵"},
    {FirstGoalKind::kWorkshop, "建工部，造出第一批装备", "工部在仓库里生产装备，一件装备练一名士兵"},
    {FirstGoalKind::kBarracks, "建兵营，练成十名士兵", "三块地已满时，先在建筑里升级城池，多得一块地"},
    {FirstGoalKind::kGeneral, "招募一名武将", "武将随军出征，加成全军的攻守"},
    {FirstGoalKind::kScoutedNeighbour, "侦察一座相邻的城池", "出征之前先侦察：看清守军，出征时便知胜算"},
    {FirstGoalKind::kCityTaken, "攻下一座城池", "在地图上选一座相邻的城池出征，胜则城归我有"},
};

}  // namespace

std::vector<FirstGoal> FirstGoals(const OrvanGlobal& state) {
  GameStateLock lock;
  const Holdings held = HoldingsOf(state);
  std::vector<FirstGoal> goals;
  for (const GoalText& goal : kGoals)
    goals.push_back({goal.kind, goal.title, goal.why, Met(goal.kind, state, held)});
  return goals;
}

FirstGoalsPanel FirstGoalsPanelOf(const OrvanGlobal& state) {
  // FirstGoals takes the lock again inside this one, so it must allow nesting on one thread;
  // holding it here keeps the checks and the list on the same state.
  GameStateLock lock;
  // The default panel has both shown and allMet false, which keeps a closed list or a lost country
  // apart from a completed one.
  if (state.goalsClosed.set || !PlayerHoldsACity(state)) return {};
  const std::vector<FirstGoal> goals = FirstGoals(state);
  const auto next = std::find_if(goals.begin(), goals.end(), [](const FirstGoal& goal) { return !goal.met; });
  if (next == goals.end()) {
    FirstGoalsPanel allMet;
    allMet.allMet = true;
    return allMet;
  }
  // Filled by position, in the order of the panel's members. With the first goal met and the
  // second open, next is at index 1, so the place is 2 out of 7.
  return {true,         false,       static_cast<std::size_t>(next - goals.begin()) + 1,
          goals.size(), next->title, next->why};
}

namespace detail {

Outcome Run(Step& step, OrvanGlobal& state, const CloseFirstGoals& /*command*/) {
  // The change must stay below this line: a step that stops here leaves the goals as they were.
  if (step.StopsBeforeChange()) return {};
  state.goalsClosed.set = true;
  return Outcome::Done();
}

}  // namespace detail

}  // namespace orvan::actions
