#include "actions/reward_actions.h"

#include <algorithm>
#include <optional>
#include <string>

#include "actions/action_rules.h"
#include "actions/general_actions.h"
#include "actions/map_side_checks.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/general_utils.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"
#include "model/x_utils.h"

namespace orvan::actions {
namespace {

using detail::Holds;
using map_side::kNotPlayersCity;

template <class Time>
Outcome Halve(Time& time) {
  time /= 2;
  Outcome outcome = Outcome::Done();
  outcome.hours = time;
  return outcome;
}

// The city that holds `record` in the list `of` picks from a city, or nullptr: an order the clock
// finished has left its queue.
template <class Record, class List>
const CityModel* Holder(const OrvanGlobal& state, const Record& record, List of) {
  const auto held = std::find_if(state.cityList.begin(), state.cityList.end(),
                                 [&](const CityPtr& city) { return Holds(of(*city), record); });
  return held == state.cityList.end() ? nullptr : held->get();
}

// Why an order of a queue gets no reward: it has left its queue, or its city is no longer the
// player's; empty when it gets one.
template <class Order, class List>
std::optional<Outcome> RefusedOrder(const OrvanGlobal& state, const Order& order, List of) {
  const CityModel* city = Holder(state, order, of);
  if (city == nullptr) return Outcome::Refused(kOrderGone);
  if (!city->IsPlayers()) return Outcome::Refused(kNotPlayersCity);
  return std::nullopt;
}

}  // namespace

Outcome HalveCityLevelUp(OrvanGlobal& /*state*/, CityModel& city) {
  GameStateLock lock;
  if (!city.IsPlayers()) return Outcome::Refused(kNotPlayersCity);
  if (!city.isUp) return Outcome::Refused(kNoCityLevelUp);
  return Halve(city.time);
}

Outcome HalvePlotTime(OrvanGlobal& state, BuildModel& plot) {
  GameStateLock lock;
  const CityModel* city = Holder(
      state, plot, [](const CityModel& held) -> auto& { return held.buildList; });
  if (city == nullptr || !city->IsPlayers()) return Outcome::Refused(kNotPlayersCity);
  if (plot.IsEmptyPlot()) return Outcome::Refused(kNoBuilding);
  // Only a construction or an upgrade has a time to halve.
  if (plot.isBuild && !plot.isUpdate) return Outcome::Refused(kNoBuildingWork);
  return Halve(plot.time);
}

Outcome HalveTrainingTime(OrvanGlobal& state, SoldierModel& order) {
  GameStateLock lock;
  if (auto refused = RefusedOrder(
          state, order, [](const CityModel& city) -> auto& { return city.soldierBuildList; }))
    return *refused;
  return Halve(order.time);
}

Outcome HalveProductionTime(OrvanGlobal& state, PropModel& order) {
  GameStateLock lock;
  if (auto refused = RefusedOrder(
          state, order, [](const CityModel& city) -> auto& { return city.propBuildList; }))
    return *refused;
  return Halve(order.time);
}

Outcome GrantGoldBag(OrvanGlobal& /*state*/, CityModel& city) {
  GameStateLock lock;
  if (!city.IsPlayers()) return Outcome::Refused(kNotPlayersCity);
  const int gold = XUtils::GetRandomNumInt(kGoldBagMin, kGoldBagMax);
  city.golds += gold;
  return Outcome::Done();
}

Outcome RecruitRewardGeneral(OrvanGlobal& state) {
  GameStateLock lock;
  const CityPtr city = state.CurrentCity();
  if (!city) return Outcome::Refused("没有当前城池");
  if (!city->IsPlayers()) return Outcome::Refused(kNotPlayersCity);
  const GeneralPtr general = GeneralUtils::createPerson(static_cast<int>(RecruitGrade::kSpecial));
  city->generalList.push_back(general);
  return Outcome::Done("成功招募到" + general->name);
}

}  // namespace orvan::actions
