#include "actions/build_actions.h"

#include <string>

#include "actions/action_rules.h"
#include "engine/prices.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/game_state_lock.h"
#include "model/x_utils.h"

namespace orvan::actions {
namespace {

using detail::Charged;
using detail::Holds;
using detail::kGoldShort;

std::string BuildQuestion(const std::string& buildingName) { return "确认建造" + buildingName + "吗？"; }

std::string RemainingTimeLine(const BuildModel& plot) {
  return "\n剩余时间:" + XUtils::Sec_to_hms(plot.time);
}

Outcome NotThisCitysPlot() { return Outcome::Refused("该地块不属于此城"); }

}  // namespace

std::vector<BuildingChoice> BuildingChoices() {
  std::vector<BuildingChoice> choices;
  for (const std::string& name : Common::buildList()) choices.push_back({name, BuildQuestion(name)});
  return choices;
}

Quote BuildQuote(const std::string& buildingName) {
  return {BuildQuestion(buildingName), ConstructionPrice(), ConstructionHours()};
}

Outcome Build(OrvanGlobal& /*state*/, CityModel& city, BuildModel& plot, const std::string& buildingName) {
  GameStateLock lock;
  if (!city.IsPlayers()) return detail::NotPlayersCity();
  if (!Holds(city.buildList, plot)) return NotThisCitysPlot();
  if (!Common::buildMap().Contains(buildingName))
    return Outcome::Refused("没有名为" + buildingName + "的建筑");
  if (!plot.IsEmptyPlot()) return Outcome::Refused("该地块已有建筑");
  if (!city.ReduceGolds(ConstructionPrice())) return Outcome::Refused(kGoldShort);
  plot.Build(buildingName);
  return Charged({}, ConstructionPrice(), plot.time);
}

std::string PlotLevelText(const BuildModel& plot) {
  GameStateLock lock;
  if (plot.isUpdate) return "升级中";
  if (plot.isBuild) return "LV" + std::to_string(plot.level);
  return "建造中";
}

PlotMenu BuildingMenu(const BuildModel& plot) {
  GameStateLock lock;
  if (plot.IsEmptyPlot()) return {};
  if (plot.isUpdate)
    return {plot.name + "(升级中)" + RemainingTimeLine(plot), {kSpeedUpOption, kRemoveOption}};
  if (!plot.isBuild)
    return {plot.name + "(建造中)" + RemainingTimeLine(plot), {kSpeedUpOption, kRemoveOption}};
  return {plot.name + "(LV" + std::to_string(plot.level) + ")", {kUpgradeOption, kRemoveOption}};
}

Quote PlotSpeedUpQuote() { return {"确认观看广告减少一半建筑时间吗?", 0, 0}; }

Quote UpgradeQuote(const BuildModel& plot) {
  GameStateLock lock;
  const std::int64_t price = BuildingUpgradePrice(plot.level);
  const int hours = BuildingUpgradeHours(plot.level);
  return {"升级" + plot.name + "需\n铜钱x" + std::to_string(price) + " 时间:" + XUtils::Sec_to_hms(hours),
          price, hours};
}

Outcome Upgrade(OrvanGlobal& /*state*/, CityModel& city, BuildModel& plot) {
  GameStateLock lock;
  if (!city.IsPlayers()) return detail::NotPlayersCity();
  if (!Holds(city.buildList, plot)) return NotThisCitysPlot();
  // BuildModel::Update ignores a plot that is not finished and idle; charging for it would lose the gold.
  if (plot.IsEmptyPlot()) return Outcome::Refused("空地无法升级");
  if (plot.isUpdate) return Outcome::Refused("该建筑正在升级中");
  if (!plot.isBuild) return Outcome::Refused("该建筑正在建造中");
  if (!detail::IsPricedLevel(plot.level)) return Outcome::Refused(detail::kBadLevel);
  const std::int64_t price = BuildingUpgradePrice(plot.level);
  if (!city.ReduceGolds(price)) return Outcome::Refused(kGoldShort);
  plot.Update();
  return Charged("升级成功", price, plot.time);
}

Quote RemoveQuote(const BuildModel& plot) {
  GameStateLock lock;
  return {"确认拆除" + plot.name + "吗?", 0, 0};
}

Outcome Remove(OrvanGlobal& /*state*/, CityModel& city, BuildModel& plot) {
  GameStateLock lock;
  if (!city.IsPlayers()) return detail::NotPlayersCity();
  if (!Holds(city.buildList, plot)) return NotThisCitysPlot();
  if (plot.IsEmptyPlot()) return Outcome::Refused("该地块没有建筑");
  plot.Remove();
  return Outcome::Done("拆除成功");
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
  if (city.isUp) return {true, "加速", {"当前正在升级中，是否观看广告缩短50%时间", 0, 0}};
  const std::int64_t price = CityUpgradePrice(city.level);
  return {false,
          "升级",
          {"升级该城市需" + std::to_string(price) + "个铜钱", price, CityUpgradeHours(city.level)}};
}

Outcome RaiseCity(OrvanGlobal& /*state*/, CityModel& city) {
  GameStateLock lock;
  if (!city.IsPlayers()) return detail::NotPlayersCity();
  // CityModel::Up charges and toasts its own refusals; asking first keeps the toasts to the screen.
  if (city.isUp) return Outcome::Refused("当前正在升级中");
  if (!detail::IsPricedLevel(city.level)) return Outcome::Refused(detail::kBadLevel);
  const std::int64_t price = CityUpgradePrice(city.level);
  if (city.golds < price) return Outcome::Refused(kGoldShort);
  city.Up();
  return Charged({}, price, city.time);
}

}  // namespace orvan::actions
