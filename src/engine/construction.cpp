// Starting and finishing the timers of a city: its level-up, its plots and its defence works.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/prices.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/defense_model.h"
#include "model/plot_list.h"
#include "model/saturating.h"
#include "ports/ports.h"

namespace orvan {

void CityModel::Up() {
  Toaster& toaster = *Platform::Get().toaster;
  if (isUp) {
    toaster.ShowToast("当前正在升级中");
    return;
  }
  // The test itself takes the price, so it has to come after the isUp check: a second call during
  // an upgrade then costs nothing.
  if (!ReduceGolds(CityUpgradePrice(level))) {
    toaster.ShowToast("铜钱不足");
    return;
  }
  isUp = true;
  time = CityUpgradeHours(level);
}

void CityModel::UpSuccess() {
  if (!isUp || time > 0) return;
  time = -1;
  isUp = false;
  RaiseOneLevel(level);
  buildList.Add();
}

void BuildModel::Build(const std::string& buildingName) {
  if (const int* code = Common::buildMap().Find(buildingName)) numbers_.type = *code;
  numbers_.isBuild = false;
  numbers_.time = ConstructionHours();
  Named(buildingName);
}

void BuildModel::Update() {
  if (numbers_.isUpdate || !numbers_.isBuild) return;
  numbers_.isUpdate = true;
  numbers_.time = BuildingUpgradeHours(numbers_.level);
}

void BuildModel::Remove() {
  numbers_ = Numbers{};
  numbers_.time = -1;
  Named(Common::kEmptyPlot);
}

void BuildModel::BuildSuccess() {
  if (numbers_.time <= 0) numbers_.isBuild = true;
}

void BuildModel::UpdateSuccess() {
  if (numbers_.time > 0) return;
  RaiseOneLevel(numbers_.level);
  numbers_.isUpdate = false;
}

void BuildModel::RunHours(std::int64_t hours) {
  if (IsIdle()) return;
  CountDown(hours);
  if (numbers_.time > 0) return;
  // An empty plot passes here once too and is marked built; being "空" it never yields.
  if (numbers_.isBuild) {
    UpdateSuccess();
  } else {
    BuildSuccess();
  }
}

void PlotList::Build(std::size_t index, const std::string& buildingName) {
  Edit(index, [&](BuildModel& plot) { plot.Build(buildingName); });
}

void PlotList::Update(std::size_t index) {
  Edit(index, [](BuildModel& plot) { plot.Update(); });
}

void PlotList::Remove(std::size_t index) {
  Edit(index, [](BuildModel& plot) { plot.Remove(); });
}

// A plot's hour changes what the list keeps only when its work ends: until then it stays busy at
// its level, and its name never changes. Taking a timer's hours off at once leaves it where taking
// them off hour by hour would (both stop at the lowest timer), and no timer runs out before the
// hour that walks them: so every plot finishes in the hour it would have.
void PlotList::RunOutTimers() {
  const std::int64_t hours = std::exchange(owedHours_, 0);
  firstDue_ = std::numeric_limits<std::int64_t>::max();
  for (BuildModel& plot : plots_) {
    if (plot.IsIdle()) continue;
    plot.RunHours(hours);
    if (plot.IsIdle()) {
      Finished(plot);
    } else {
      firstDue_ = std::min<std::int64_t>(firstDue_, plot.Time());
    }
  }
}

void DefenseModel::Up() {
  if (fields_.isBuild) return;
  fields_.isBuild = true;
  fields_.time = DefenceUpgradeHours(fields_.level);
}

void DefenseModel::UpSuccess() {
  if (fields_.time > 0 || !fields_.isBuild) return;
  fields_.isBuild = false;
  fields_.time = -1;
  RaiseOneLevel(fields_.level);
  fields_.maxValue = DefenceCapacity(fields_.level);
}

}  // namespace orvan
