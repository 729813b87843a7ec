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
using detail::kGoldShort;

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

Quote BuildQuote(const std::string& buildingName) {
  return {BuildQuestion(buildingName), ConstructionPrice(), ConstructionHours()};
}

Outcome Build(OrvanGlobal& /*state*/, CityModel& city, std::size_t plot, const std::string& buildingName) {
  GameStateLock lock;
  if (!city.IsPlayers()) return detail::NotPlayersCity();
  if (!city.buildList.Holds(plot)) return NotThisCitysPlot();
  if (!Common::buildMap().Contains(buildingName))
    return Outcome::Refused("没有名为" + buildingName + "的建筑");
  if (!city.buildList[plot].IsEmptyPlot()) return Outcome::Refused("该地块已有建筑");
  if (!city.ReduceGolds(ConstructionPrice())) return Outcome::Refused(kGoldShort);
  city.buildList.Build(plot, buildingName);
  return Charged({}, ConstructionPrice(), city.buildList[plot].Time());
}

std::string PlotLevelText(const BuildModel& plot) {
  GameStateLock lock;
  if (plot.IsUpdate()) return "升级中";
  if (plot.IsBuild()) return "LV" + std::to_string(plot.Level());
  return "建造中";
}

PlotMenu BuildingMenu(const BuildModel& plot) {
  GameStateLock lock;
  if (plot.IsEmptyPlot()) return {};
  if (plot.IsUpdate())
    return {plot.Name() + "(升级中)" + RemainingTimeLine(plot), {kSpeedUpOption, kRemoveOption}};
  if (!plot.IsBuild())
    return {plot.Name() + "(建造中)" + RemainingTimeLine(plot), {kSpeedUpOption, kRemoveOption}};
  return {plot.Name() + "(LV" + std::to_string(plot.Level()) + ")", {kUpgradeOption, kRemoveOption}};
}

Quote PlotSpeedUpQuote() { return {"确认观看广告减少一半建筑时间吗?", 0, 0}; }

Quote UpgradeQuote(const BuildModel& plot) {
  GameStateLock lock;
  const std::int64_t price = BuildingUpgradePrice(plot.Level());
  const int hours = BuildingUpgradeHours(plot.Level());
  return {"升级" + plot.Name() + "需\n铜钱x" + std::to_string(price) + " 时间:" + XUtils::Sec_to_hms(hours),
          price, hours};
}

Outcome Upgrade(OrvanGlobal& /*state*/, CityModel& city, std::size_t index) {
  GameStateLock lock;
  if (!city.IsPlayers()) return detail::NotPlayersCity();
  if (!city.buildList.Holds(index)) return NotThisCitysPlot();
  const BuildModel& plot = city.buildList[index];
  // BuildModel::Update ignores a plot that is not finished and idle; charging for it would lose the gold.
  if (plot.IsEmptyPlot()) return Outcome::Refused("空地无法升级");
  if (plot.IsUpdate()) return Outcome::Refused("该建筑正在升级中");
  if (!plot.IsBuild()) return Outcome::Refused("该建筑正在建造中");
  if (!detail::IsPricedLevel(plot.Level())) return Outcome::Refused(detail::kBadLevel);
  const std::int64_t price = BuildingUpgradePrice(plot.Level());
  if (!city.ReduceGolds(price)) return Outcome::Refused(kGoldShort);
  city.buildList.Update(index);
  return Charged("升级成功", price, plot.Time());
}

Quote RemoveQuote(const BuildModel& plot) {
  GameStateLock lock;
  return {"确认拆除" + plot.Name() + "吗?", 0, 0};
}

Outcome Remove(OrvanGlobal& /*state*/, CityModel& city, std::size_t plot) {
  GameStateLock lock;
  if (!city.IsPlayers()) return detail::NotPlayersCity();
  if (!city.buildList.Holds(plot)) return NotThisCitysPlot();
  if (city.buildList[plot].IsEmptyPlot()) return Outcome::Refused("该地块没有建筑");
  city.buildList.Remove(plot);
  return Outcome::Done("拆除成功");
}

PlotMenu BuildingMenu(const CityModel& city, std::size_t plot) {
  GameStateLock lock;
  return city.buildList.Holds(plot) ? BuildingMenu(city.buildList[plot]) : PlotMenu{};
}

Quote UpgradeQuote(const CityModel& city, std::size_t plot) {
  GameStateLock lock;
  return city.buildList.Holds(plot) ? UpgradeQuote(city.buildList[plot]) : Quote{};
}

Quote RemoveQuote(const CityModel& city, std::size_t plot) {
  GameStateLock lock;
  return city.buildList.Holds(plot) ? RemoveQuote(city.buildList[plot]) : Quote{};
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
