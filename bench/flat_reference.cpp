/*
 * Copies the owned cities into three flat arrays and then advances their numbers hour by hour in
 * place. Flatten works out every step and yield once, so FlatHour calls nothing of the model and
 * only adds and subtracts. A city finds its plots and defences by a start index and a count into
 * the shared arrays, so their order must not change after flattening.
 */
#include "flat_reference.h"

#include "engine/rates.h"
#include "model/common.h"
#include "model/records.h"

namespace orvan::bench {
namespace {

std::int64_t FoodOf(const CityModel& city) {
  const PropModel* food = city.warehouse.Find(Common::kFood);
  return food ? food->count : 0;
}

}  // namespace

FlatWorld Flatten(const OrvanGlobal& world) {
  FlatWorld flat;
  for (auto& city : world.cityList) {
    if (!city.IsOwned()) continue;
    const int difficulty = world.difficulty;
    // The two array sizes are read before this city's rows are added, so they are its start
    // indexes: after a first city with 4 plots, the second starts at 4. An empty queue is stored
    // as -1, which FlatHour leaves alone.
    FlatCity row{city.golds,
                 FoodOf(city),
                 city.time,
                 city.isUp,
                 CityLevelUpStep(city, difficulty),
                 ConstructionStep(city, difficulty),
                 TrainingStep(city, difficulty),
                 WorkshopStep(city, difficulty),
                 HourlyYield(city, 1, difficulty),
                 city.soldierBuildList.empty() ? -1 : city.soldierBuildList.front().time,
                 city.propBuildList.empty() ? -1 : city.propBuildList.front().time,
                 flat.plots.size(),
                 city.buildList.size(),
                 flat.defences.size(),
                 city.defensesList.size()};
    flat.cities.push_back(row);
    for (const BuildModel& plot : city.buildList) {
      flat.plots.push_back({plot.Time(), plot.Level(), plot.IsBuild(), plot.IsUpdate(), plot.Name() == "金矿",
                            plot.Name() == "农田"});
    }
    for (const DefenseModel& defence : city.defensesList)
      flat.defences.push_back({defence.Time(), defence.IsBuild()});
  }
  return flat;
}

void FlatHour(FlatWorld& flat) {
  for (FlatCity& city : flat.cities) {
    // Only a front above zero moves: with a step of 3, 5 goes to 2, then to -1, and stays there.
    if (city.soldierFront > 0) city.soldierFront -= city.trainingStep;
    if (city.propFront > 0) city.propFront -= city.workshopStep;
    if (city.isUp) city.time -= city.levelUpStep;
    for (std::size_t i = city.firstPlot; i < city.firstPlot + city.plotCount; ++i) {
      FlatPlot& plot = flat.plots[i];
      // A plot either counts down or earns, never both in one hour. The flags stay as flattened,
      // even once a timer passes zero.
      if (!plot.isBuild || plot.isUpdate) {
        plot.time -= city.constructionStep;
      } else {
        // Widened before multiplying, so the square is not computed in int. Level 3 with a factor
        // of 10 yields 90.
        const std::int64_t yield = std::int64_t{plot.level} * plot.level * city.yieldFactor;
        if (plot.mine) city.golds += yield;
        if (plot.farm) city.food += yield;
      }
    }
    for (std::size_t i = city.firstDefence; i < city.firstDefence + city.defenceCount; ++i) {
      FlatDefence& defence = flat.defences[i];
      if (defence.isBuild) defence.time -= 1;
    }
  }
}

}  // namespace orvan::bench
