// Starting and finishing the timers of a city: its level-up, its plots and its defence works.

#include <memory>

#include "engine/prices.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/defense_model.h"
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
  buildList.push_back(std::make_shared<BuildModel>());
}

void BuildModel::Build(const std::string& buildingName) {
  name = buildingName;
  if (const int* code = Common::buildMap().Find(buildingName)) type = *code;
  isBuild = false;
  time = ConstructionHours();
}

// isBuild stays true during an upgrade. RunPlot tests isUpdate before it pays income, so the plot
// earns nothing until UpdateSuccess clears the flag.
void BuildModel::Update() {
  if (isUpdate || !isBuild) return;
  isUpdate = true;
  time = BuildingUpgradeHours(level);
}

void BuildModel::Remove() {
  name = Common::kEmptyPlot;
  level = 1;
  type = 0;
  isBuild = false;
  isUpdate = false;
  time = -1;
}

void BuildModel::BuildSuccess() {
  if (time <= 0) isBuild = true;
}

void BuildModel::UpdateSuccess() {
  if (time > 0) return;
  RaiseOneLevel(level);
  isUpdate = false;
}

void DefenseModel::Up() {
  if (isBuild) return;
  isBuild = true;
  time = DefenceUpgradeHours(level);
}

// For a defence, isBuild means that work is under way, unlike a plot's. RunCityDef also calls this
// for idle defences whose time is zero or less, and the isBuild test keeps those from gaining a
// level every hour. The capacity is worked out from the level already raised.
void DefenseModel::UpSuccess() {
  if (time > 0 || !isBuild) return;
  isBuild = false;
  time = -1;
  RaiseOneLevel(level);
  maxValue = DefenceCapacity(level);
}

}  // namespace orvan
