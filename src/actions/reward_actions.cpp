/*
 * Applies the rewards of a watched advertisement: halving a running timer, granting gold, or
 * adding a general to the current city. Each Run overload follows the same order: find the target,
 * refuse with a text if it does not qualify, ask the step whether to stop before the change, and
 * only then alter the state. The refusals must stay ahead of that question, and the change after
 * it, so that a dry run reports the same refusals yet leaves the game untouched.
 */
#include "actions/reward_actions.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actions/action_rules.h"
#include "actions/build_actions.h"
#include "actions/command_body.h"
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
  // `hours` carries the time still left after halving, not the time taken off.
  Outcome outcome = Outcome::Done(HalvedText(before, after));
  outcome.hours = after;
  return outcome;
}

// A template because the timers need not share one integer type. The old value is copied before
// the division, as `time` refers to the live field: 72 becomes 36, and the text needs both.
template <class Time>
Outcome Halve(Time& time) {
  const Time before = time;
  time /= 2;
  return Halved(before, time);
}

}  // namespace

namespace detail {

Outcome Run(Step& step, OrvanGlobal& state, const HalveCityLevelUp& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  if (!city->isUp) return Outcome::Refused(kNoCityLevelUp);
  if (step.StopsBeforeChange(CityLevelUpOfferFor(*city).quote)) return {};
  return Halve(city->time);
}

Outcome Run(Step& step, OrvanGlobal& state, const HalvePlotTime& command) {
  CityModel* city = CommandCity(state, command.city);
  if (city == nullptr) return Outcome::Refused(kNoSuchCity);
  // Holds comes before any indexing of `buildList` with the plot number, which arrives from the
  // caller. A plot the city does not hold gets the same refusal as a foreign city.
  if (!city->IsPlayers() || !city->buildList.Holds(command.plot)) return Outcome::Refused(kNotPlayersCity);
  if (city->buildList[command.plot].IsEmptyPlot()) return Outcome::Refused(kNoBuilding);
  // Only a construction or an upgrade has a time to halve.
  if (city->buildList[command.plot].IsIdle()) return Outcome::Refused(kNoBuildingWork);
  if (step.StopsBeforeChange(PlotAdvertisementQuote())) return {};
  // HalveTime returns the time before halving, and the new one is read back from the plot for the
  // text.
  const int before = city->buildList.HalveTime(command.plot);
  return Halved(before, city->buildList[command.plot].Time());
}

// The command names only the order, so the cities are searched for it. Ownership is checked on the
// city where it turns up, and an order found in no city is refused as already finished.
Outcome Run(Step& step, OrvanGlobal& state, const HalveTrainingTime& command) {
  for (auto& city : state.cityList) {
    SoldierModel* queued = city.FindTrainingOrder(command.order);
    if (queued == nullptr) continue;
    if (!city.IsPlayers()) return Outcome::Refused(kNotPlayersCity);
    if (step.StopsBeforeChange(TrainingAdvertisementQuote())) return {};
    return Halve(queued->time);
  }
  return Outcome::Refused(kOrderGone);
}

// Same search as for training, over each city's production queue.
Outcome Run(Step& step, OrvanGlobal& state, const HalveProductionTime& command) {
  for (auto& city : state.cityList) {
    PropModel* order = city.propBuildList.Find(command.order);
    if (order == nullptr) continue;
    if (!city.IsPlayers()) return Outcome::Refused(kNotPlayersCity);
    if (step.StopsBeforeChange(ProductionAdvertisementQuote())) return {};
    return Halve(order->time);
  }
  return Outcome::Refused(kOrderGone);
}

Outcome Run(Step& step, OrvanGlobal& state, const GrantGoldBag& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  // The bag is drawn only when it is granted: a dry run draws nothing from the game's random source.
  if (step.StopsBeforeChange()) return {};
  const int gold = XUtils::GetRandomNumInt(kGoldBagMin, kGoldBagMax);
  city->golds += gold;
  return Outcome::Done(GoldBagText(gold));
}

// The general goes to the current city, not to one named by the command, which is why the
// parameter is unused. The name in the text is read from the list after the general has been
// added.
Outcome Run(Step& step, OrvanGlobal& state, const RecruitRewardGeneral& /*command*/) {
  CityModel* city = state.CurrentCity();
  if (city == nullptr) return Outcome::Refused("没有当前城池");
  if (!city->IsPlayers()) return Outcome::Refused(kNotPlayersCity);
  if (step.StopsBeforeChange()) return {};
  city->generalList.push_back(GeneralUtils::createPerson(static_cast<int>(RecruitGrade::kSpecial)));
  return Outcome::Done("成功招募到" + city->generalList.back().name);
}

}  // namespace detail

}  // namespace orvan::actions
