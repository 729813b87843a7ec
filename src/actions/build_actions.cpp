/*
 * Carries out the player's commands on building plots and on the city's level, and supplies the
 * texts, menus and offers that go with them. Each Run finds the player's city, refuses what cannot
 * be done, passes a quote to the step, and changes the city only if the step does not stop there.
 * A Run that is stopped returns an empty Outcome. The functions that only read a plot or city take
 * GameStateLock themselves, sometimes one inside another, so the lock has to allow nesting on one
 * thread.
 */
#include "actions/build_actions.h"

#include <string>

#include "actions/action_rules.h"
#include "actions/command_body.h"
#include "engine/prices.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/x_utils.h"

namespace orvan::actions {
namespace {

using detail::Charged;
using detail::kGoldShort;

// Shared by the list of choices and the Build command, so both ask in the same words.
std::string BuildQuestion(const std::string& buildingName) { return "确认建造" + buildingName + "吗？"; }

std::string RemainingTimeLine(const BuildModel& plot) {
  return "\n剩余时间:" + XUtils::Sec_to_hms(plot.Time());
}

Outcome NotThisCitysPlot() { return Outcome::Refused("该地块不属于此城"); }

}  // namespace

std::vector<BuildingChoice> BuildingChoices() {
  std::vector<BuildingChoice> choices;
  for (const std::string& name : Common::buildList()) choices.push_back({name, BuildQuestion(name)});
  return choices;
}

namespace detail {

Outcome Run(Step& step, OrvanGlobal& state, const Build& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  // Has to come before buildList is indexed with the plot number below.
  if (!city->buildList.Holds(command.plot)) return NotThisCitysPlot();
  if (!Common::buildMap().Contains(command.building))
    return Outcome::Refused("没有名为" + command.building + "的建筑");
  if (!city->buildList[command.plot].IsEmptyPlot()) return Outcome::Refused("该地块已有建筑");
  const std::int64_t price = ConstructionPrice();
  const std::int64_t hours = ConstructionHours();
  // Nothing has changed up to here, so stopping costs nothing. The gold is checked only
  // afterwards, which means a city that is short of it still gets the quote.
  if (step.StopsBeforeChange({BuildQuestion(command.building), price, hours})) return {};
  // Payment comes before the building, so a city that cannot pay keeps its plot empty.
  if (!city->ReduceGolds(price)) return Outcome::Refused(kGoldShort);
  city->buildList.Build(command.plot, command.building);
  return Charged({}, price, hours);
}

}  // namespace detail

std::string PlotLevelText(const BuildModel& plot) {
  GameStateLock lock;
  // Asked before IsBuild, so a plot being upgraded shows that text whatever IsBuild says.
  if (plot.IsUpdate()) return "升级中";
  if (plot.IsBuild()) return "LV" + std::to_string(plot.Level());
  return "建造中";
}

PlotMenu BuildingMenu(const BuildModel& plot) {
  GameStateLock lock;
  // An empty plot gives a menu with no title and no options.
  if (plot.IsEmptyPlot()) return {};
  if (plot.IsUpdate())
    return {plot.Name() + "(升级中)" + RemainingTimeLine(plot), {kSpeedUpOption, kRemoveOption}};
  if (!plot.IsBuild())
    return {plot.Name() + "(建造中)" + RemainingTimeLine(plot), {kSpeedUpOption, kRemoveOption}};
  // Only a finished, idle plot reaches this line, the same condition under which the Upgrade
  // command goes ahead.
  return {plot.Name() + "(LV" + std::to_string(plot.Level()) + ")", {kUpgradeOption, kRemoveOption}};
}

namespace detail {

Quote PlotAdvertisementQuote() { return {"确认观看广告减少一半建筑时间吗?", 0, 0}; }

Outcome Run(Step& step, OrvanGlobal& state, const Upgrade& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  if (!city->buildList.Holds(command.plot)) return NotThisCitysPlot();
  const BuildModel& plot = city->buildList[command.plot];
  // BuildModel::Update ignores a plot that is not finished and idle; charging for it would lose the gold.
  if (plot.IsEmptyPlot()) return Outcome::Refused("空地无法升级");
  if (plot.IsUpdate()) return Outcome::Refused("该建筑正在升级中");
  if (!plot.IsBuild()) return Outcome::Refused("该建筑正在建造中");
  // Must stay ahead of the price and hours, which are worked out from the level.
  if (!IsPricedLevel(plot.Level())) return Outcome::Refused(kBadLevel);
  // Price and hours are fixed before Update runs, so the outcome reports exactly what was quoted
  // and charged.
  const std::int64_t price = BuildingUpgradePrice(plot.Level());
  const std::int64_t hours = BuildingUpgradeHours(plot.Level());
  if (step.StopsBeforeChange(
          {"升级" + plot.Name() + "需\n铜钱x" + std::to_string(price) + " 时间:" + XUtils::Sec_to_hms(hours),
           price, hours}))
    return {};
  if (!city->ReduceGolds(price)) return Outcome::Refused(kGoldShort);
  city->buildList.Update(command.plot);
  return Charged("升级成功", price, hours);
}

Outcome Run(Step& step, OrvanGlobal& state, const Remove& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  if (!city->buildList.Holds(command.plot)) return NotThisCitysPlot();
  const BuildModel& plot = city->buildList[command.plot];
  if (plot.IsEmptyPlot()) return Outcome::Refused("该地块没有建筑");
  // Removal is quoted at no gold and no hours. Only an empty plot is refused, so a building still
  // under construction or upgrade can be removed too.
  if (step.StopsBeforeChange({"确认拆除" + plot.Name() + "吗?", 0, 0})) return {};
  city->buildList.Remove(command.plot);
  return Outcome::Done("拆除成功");
}

}  // namespace detail

PlotMenu BuildingMenu(const CityModel& city, std::size_t plot) {
  GameStateLock lock;
  // A plot number the city does not hold gives the same empty menu as an empty plot. The outer
  // lock covers both the check and the read.
  return city.buildList.Holds(plot) ? BuildingMenu(city.buildList[plot]) : PlotMenu{};
}

std::string CityLevelText(const CityModel& city) {
  GameStateLock lock;
  return "等级:LV" + std::to_string(city.level);
}

std::string CityLevelUpTimeText(const CityModel& city) {
  GameStateLock lock;
  return city.isUp ? "升级中 " + XUtils::Sec_to_hms(city.time) : std::string();
}

CityLevelUpOffer CityLevelUpOfferFor(const CityModel& city) {
  GameStateLock lock;
  // During an upgrade the offer becomes a speed-up with zero price and hours, and the upgrade
  // price is not worked out at all.
  if (city.isUp) return {true, "加速", {"当前正在升级中，是否观看广告缩短50%时间", 0, 0}};
  const std::int64_t price = CityUpgradePrice(city.level);
  return {false,
          "升级",
          {"升级该城市需" + std::to_string(price) + "个铜钱", price, CityUpgradeHours(city.level)}};
}

namespace detail {

Outcome Run(Step& step, OrvanGlobal& state, const RaiseCity& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  // CityModel::Up charges and toasts its own refusals; asking first keeps the toasts to the screen.
  if (city->isUp) return Outcome::Refused("当前正在升级中");
  if (!IsPricedLevel(city->level)) return Outcome::Refused(kBadLevel);
  // Relies on the isUp check above: for a city already upgrading, this offer would hold the
  // speed-up question and a price of 0.
  const CityLevelUpOffer offer = CityLevelUpOfferFor(*city);
  if (step.StopsBeforeChange(offer.quote)) return {};
  // Only compares and takes nothing, because Up does the charging; reducing the gold here as well
  // would charge twice.
  if (city->golds < offer.quote.price) return Outcome::Refused(kGoldShort);
  city->Up();
  return Charged({}, offer.quote.price, offer.quote.hours);
}

}  // namespace detail

}  // namespace orvan::actions
