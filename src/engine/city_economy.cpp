// A city's own hour: construction, defences, income, and the daily meal. The pass over every owned
// city, which also runs the computer players, is the step layer's (TUtils::RunCity).

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rates.h"
#include "engine/t_utils.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/defense_model.h"
#include "model/orvan_global.h"
#include "model/saturating.h"
#include "model/soldier_model.h"
#include "model/x_utils.h"

namespace orvan {
namespace {

// The name decides what a plot yields (a plot is what it is called, whatever its code says). Every
// building name is two characters, so the test is a compare of six bytes of known length, which
// the compiler does in place instead of calling into the library for every plot every hour.
bool IsNamed(const BuildModel& plot, std::string_view building) {
  return plot.name.size() == building.size() &&
         std::memcmp(plot.name.data(), building.data(), building.size()) == 0;
}

constexpr std::string_view kGoldMine = "金矿";
constexpr std::string_view kFarm = "农田";

// What the city's mines and farms yield in one hour, paid once after every plot has run: the
// warehouse is searched for its food once a city, not once a farm. Yields are never negative, so
// the held sums pay exactly what paying plot by plot would.
struct HourlyIncome {
  std::int64_t gold = 0;
  std::int64_t food = 0;
  bool farmed = false;

  void PayInto(CityModel& city) const {
    AddSaturating(city.golds, gold);
    if (farmed) city.AddProp(Common::kFood, food);
  }
};

// The city's side of its plots' hour, worked out once a city: the plots are written in the loop,
// and a plot's numbers could be the city's as far as the compiler knows, so it would read the
// owner and the difficulty again and work the rates out anew for every plot.
struct PlotHour {
  int constructionStep;
  bool computers;
  int difficulty;

  PlotHour(const OrvanGlobal& state, const CityModel& city)
      : constructionStep(ConstructionStep(city, state.difficulty)),
        computers(city.IsComputers()),
        difficulty(state.difficulty) {}
  std::int64_t Yield(int level) const { return HourlyYield(computers, level, difficulty); }
};

void EarnIncome(const PlotHour& hour, const BuildModel& plot, HourlyIncome& income) {
  if (IsNamed(plot, kGoldMine)) {
    AddSaturating(income.gold, hour.Yield(plot.level));
  } else if (IsNamed(plot, kFarm)) {
    AddSaturating(income.food, hour.Yield(plot.level));
    income.farmed = true;
  }
}

void RunPlot(const PlotHour& hour, BuildModel& plot, HourlyIncome& income) {
  if (plot.isBuild && plot.isUpdate) {
    SubtractSaturating(plot.time, hour.constructionStep);
    if (plot.time <= 0) plot.UpdateSuccess();
  } else if (plot.isBuild) {
    EarnIncome(hour, plot, income);
  } else {
    // An empty plot passes here once too and is marked built; being "空" it never yields.
    SubtractSaturating(plot.time, hour.constructionStep);
    if (plot.time <= 0) plot.BuildSuccess();
  }
}

// Soldiers lost by a starving stack: 1 up to half the stack less one, at least 1.
std::int64_t StarvedSoldiers(std::int64_t count) {
  return XUtils::GetRandomNumInt(std::int64_t{1}, count / 2);
}

}  // namespace

void TUtils::RunCityBuild(const OrvanGlobal& state, CityModel& city) {
  if (city.isUp) {
    SubtractSaturating(city.time, CityLevelUpStep(city, state.difficulty));
    if (city.time <= 0) city.UpSuccess();
  }
  // The plot a level-up has just added is run in the same hour.
  const PlotHour hour(state, city);
  HourlyIncome income;
  for (const BuildPtr& plot : city.buildList) RunPlot(hour, *plot, income);
  income.PayInto(city);
}

void TUtils::RunCityDef(CityModel& city) {
  for (const DefensePtr& defence : city.defensesList) {
    if (defence->isBuild) SubtractSaturating(defence->time, DefenceUpgradeStep());
    if (defence->time <= 0) defence->UpSuccess();
  }
}

std::int64_t CityModel::SoldierFoods(OrvanGlobal& state) {
  const std::int64_t soldiers = GetSoldierMapCount();
  if (soldiers <= 0) return 0;
  // One food per soldier a day; all or nothing, so a short store is kept and the soldiers starve.
  if (ReduceProp(Common::kFood, soldiers)) return 0;
  std::int64_t lost = 0;
  soldierMap.ForEachValue([&](SoldierModel& stack) {
    const std::int64_t before = std::max<std::int64_t>(stack.count, 0);
    stack.count -= StarvedSoldiers(stack.count);
    // A stack of none that the rule takes one from loses no soldier.
    AddSaturating(lost, before - std::max<std::int64_t>(stack.count, 0));
  });
  soldierMap.EraseIf([](const auto& entry) { return entry.second.count <= 0; });
  state.AddMessage(name + "发生了饿死兵");
  return lost;
}

}  // namespace orvan
