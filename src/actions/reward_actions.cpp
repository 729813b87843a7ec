/*
 * Carries out what an advertisement earns: a halved timer, gold, or a general of the special
 * grade. The four halvings share one template, which differs just in the timer it is given.
 */
#include "actions/reward_actions.h"

#include <string>

#include "actions/general_actions.h"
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

template <class Time>
Outcome Halve(Time& time) {
  // Reading, halving and reporting happen under one lock, so the hours returned are what the timer
  // holds: 100 becomes 50, and 50 is reported.
  GameStateLock lock;
  time /= 2;
  Outcome outcome = Outcome::Done();
  outcome.hours = time;
  return outcome;
}

}  // namespace

Outcome HalveCityLevelUp(OrvanGlobal& /*state*/, CityModel& city) { return Halve(city.time); }
Outcome HalvePlotTime(OrvanGlobal& /*state*/, BuildModel& plot) { return Halve(plot.time); }
Outcome HalveTrainingTime(OrvanGlobal& /*state*/, SoldierModel& order) { return Halve(order.time); }
Outcome HalveProductionTime(OrvanGlobal& /*state*/, PropModel& order) { return Halve(order.time); }

Outcome GrantGoldBag(OrvanGlobal& /*state*/, CityModel& city) {
  GameStateLock lock;
  const int gold = XUtils::GetRandomNumInt(kGoldBagMin, kGoldBagMax);
  city.golds += gold;
  return Outcome::Done();
}

Outcome RecruitRewardGeneral(OrvanGlobal& state) {
  GameStateLock lock;
  const CityPtr city = state.CurrentCity();
  if (!city) return Outcome::Refused("没有当前城池");
  const GeneralPtr general = GeneralUtils::createPerson(static_cast<int>(RecruitGrade::kSpecial));
  // Nothing here counts the generals; CheckGeneralRoom has to be asked before the advertisement is
  // shown.
  city->generalList.push_back(general);
  return Outcome::Done("成功招募到" + general->name);
}

}  // namespace orvan::actions
