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

std::string HalvedText(std::int64_t before, std::int64_t after) {
  return kHalvedText + XUtils::Sec_to_hms(before) + "→" + XUtils::Sec_to_hms(after);
}

std::string GoldBagText(std::int64_t gold) { return "获得" + std::to_string(gold) + "铜钱"; }

namespace {

// "剩余时间减半:00:01:12→00:00:36", the timer as it was and as it is now.
template <class Time>
Outcome Halve(Time& time) {
  GameStateLock lock;
  const Time before = time;
  time /= 2;
  Outcome outcome = Outcome::Done(HalvedText(before, time));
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
  return Outcome::Done(GoldBagText(gold));
}

Outcome RecruitRewardGeneral(OrvanGlobal& state) {
  GameStateLock lock;
  const CityPtr city = state.CurrentCity();
  if (!city) return Outcome::Refused("没有当前城池");
  const GeneralPtr general = GeneralUtils::createPerson(static_cast<int>(RecruitGrade::kSpecial));
  city->generalList.push_back(general);
  return Outcome::Done("成功招募到" + general->name);
}

}  // namespace orvan::actions
