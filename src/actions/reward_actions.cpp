#include "actions/reward_actions.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

std::string HalvedText(std::int64_t before, std::int64_t after) {
  return kHalvedText + XUtils::Sec_to_hms(before) + "→" + XUtils::Sec_to_hms(after);
}

std::string GoldBagText(std::int64_t gold) { return "获得" + std::to_string(gold) + "铜钱"; }

namespace {

using map_side::kNotPlayersCity;

// "剩余时间减半:00:01:12→00:00:36", the timer as it was and as it is now.
Outcome Halved(std::int64_t before, std::int64_t after) {
  Outcome outcome = Outcome::Done(HalvedText(before, after));
  outcome.hours = after;
  return outcome;
}

template <class Time>
Outcome Halve(Time& time) {
  const Time before = time;
  time /= 2;
  return Halved(before, time);
}

}  // namespace

Outcome HalveCityLevelUp(OrvanGlobal& /*state*/, CityModel& city) {
  GameStateLock lock;
  if (!city.IsPlayers()) return Outcome::Refused(kNotPlayersCity);
  if (!city.isUp) return Outcome::Refused(kNoCityLevelUp);
  return Halve(city.time);
}

Outcome HalvePlotTime(OrvanGlobal& /*state*/, CityModel& city, std::size_t plot) {
  GameStateLock lock;
  if (!city.IsPlayers() || !city.buildList.Holds(plot)) return Outcome::Refused(kNotPlayersCity);
  if (city.buildList[plot].IsEmptyPlot()) return Outcome::Refused(kNoBuilding);
  // Only a construction or an upgrade has a time to halve.
  if (city.buildList[plot].IsIdle()) return Outcome::Refused(kNoBuildingWork);
  const int before = city.buildList.HalveTime(plot);
  return Halved(before, city.buildList[plot].Time());
}

Outcome HalveTrainingTime(OrvanGlobal& state, std::uint64_t order) {
  GameStateLock lock;
  for (auto& city : state.cityList) {
    SoldierModel* queued = city.FindTrainingOrder(order);
    if (queued == nullptr) continue;
    if (!city.IsPlayers()) return Outcome::Refused(kNotPlayersCity);
    return Halve(queued->time);
  }
  return Outcome::Refused(kOrderGone);
}

Outcome HalveProductionTime(OrvanGlobal& state, std::uint64_t orderSerial) {
  GameStateLock lock;
  for (auto& city : state.cityList) {
    PropModel* order = city.propBuildList.Find(orderSerial);
    if (order == nullptr) continue;
    if (!city.IsPlayers()) return Outcome::Refused(kNotPlayersCity);
    return Halve(order->time);
  }
  return Outcome::Refused(kOrderGone);
}

Outcome GrantGoldBag(OrvanGlobal& /*state*/, CityModel& city) {
  GameStateLock lock;
  if (!city.IsPlayers()) return Outcome::Refused(kNotPlayersCity);
  const int gold = XUtils::GetRandomNumInt(kGoldBagMin, kGoldBagMax);
  city.golds += gold;
  return Outcome::Done(GoldBagText(gold));
}

Outcome RecruitRewardGeneral(OrvanGlobal& state) {
  GameStateLock lock;
  CityModel* city = state.CurrentCity();
  if (city == nullptr) return Outcome::Refused("没有当前城池");
  if (!city->IsPlayers()) return Outcome::Refused(kNotPlayersCity);
  city->generalList.push_back(GeneralUtils::createPerson(static_cast<int>(RecruitGrade::kSpecial)));
  return Outcome::Done("成功招募到" + city->generalList.back().name);
}

}  // namespace orvan::actions
