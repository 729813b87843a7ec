// A city's own hour: construction, defences, income, and the daily meal. The pass over every owned
// city, which also runs the computer players, is the step layer's (TUtils::RunCity).

#include <algorithm>
#include <string>
#include <vector>

#include "engine/rates.h"
#include "engine/t_utils.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/defense_model.h"
#include "model/orvan_global.h"
#include "model/saturating.h"
#include "model/soldier_model.h"
#include "model/x_utils.h"

namespace orvan {
namespace {

// What the city's mines and farms yield in one hour, paid once after every plot has run. It is
// what the plots finished and idle when the hour began yield: one finished in this hour's work
// starts yielding the next. The city keeps the sums of their levels squared, and the share of the
// owner and the difficulty is the same for every plot, so the sums pay exactly what paying plot by
// plot would.
struct HourlyIncome {
  std::int64_t gold = 0;
  std::int64_t food = 0;
  bool farmed = false;

  HourlyIncome(const OrvanGlobal& state, const CityModel& city) {
    const PlotYields yields = city.buildList.Yields();
    const bool computers = city.IsComputers();
    gold = ScaledYield(computers, yields.goldBase, state.difficulty);
    food = ScaledYield(computers, yields.foodBase, state.difficulty);
    farmed = yields.farms > 0;
  }

  void PayInto(CityModel& city) const {
    AddSaturating(city.golds, gold);
    if (farmed) city.AddFood(food);
  }
};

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
  const HourlyIncome income(state, city);
  city.buildList.RunHour(ConstructionStep(city, state.difficulty));
  income.PayInto(city);
}

void TUtils::RunCityDef(CityModel& city) {
  for (DefenseModel& defence : city.defensesList) defence.RunHour(DefenceUpgradeStep());
}

std::int64_t CityModel::SoldierFoods(OrvanGlobal& state) {
  const std::int64_t soldiers = GetSoldierMapCount();
  if (soldiers <= 0) return 0;
  // One food per soldier a day; all or nothing, so a short store is kept and the soldiers starve.
  if (ReduceFood(soldiers)) return 0;
  std::int64_t lost = 0;
  soldierMap.ForEachValue([&](SoldierModel& stack) {
    const std::int64_t before = std::max<std::int64_t>(stack.count, 0);
    stack.count -= StarvedSoldiers(stack.count);
    // A stack of none that the rule takes one from loses no soldier.
    AddSaturating(lost, before - std::max<std::int64_t>(stack.count, 0));
  });
  soldierMap.EraseIf([](const auto& entry) { return entry.second.count <= 0; });
  state.AddMessage(name_ + "发生了饿死兵");
  return lost;
}

}  // namespace orvan
