// The computer's own construction, upgrade and city level-up: free of charge and, for buildings,
// faster the higher the difficulty.

#include <algorithm>

#include "engine/prices.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/plot_list.h"

namespace orvan {
namespace {

// A computer upgrade takes the ordinary time divided by the difficulty (a difficulty of 0, from
// before the setting existed, counts as 1).
int UpgradeHoursForAi(int level, int difficulty) {
  return BuildingUpgradeHours(level) / std::max(difficulty, 1);
}

// A computer construction takes 72 hours, 48 at difficulty 2 and 24 at difficulty 3.
void ShortenConstructionForAi(int& time, int difficulty) {
  if (difficulty == 2) time = 48;
  if (difficulty == 3) time = 24;
}

}  // namespace

void BuildModel::BuildAI(const std::string& buildingName, int difficulty) {
  Build(buildingName);
  ShortenConstructionForAi(numbers_.time, difficulty);
}

void BuildModel::UpdateAI(int difficulty) {
  Update();
  // Whatever was under way, an upgrade or even a construction, restarts with the computer's time.
  numbers_.time = UpgradeHoursForAi(numbers_.level, difficulty);
}

void PlotList::BuildAI(std::size_t index, const std::string& buildingName, int difficulty) {
  Edit(index, [&](BuildModel& plot) { plot.BuildAI(buildingName, difficulty); });
}

void PlotList::UpdateAI(std::size_t index, int difficulty) {
  Edit(index, [&](BuildModel& plot) { plot.UpdateAI(difficulty); });
}

void CityModel::UpForAi() {
  if (isUp) return;
  isUp = true;
  time = CityUpgradeHours(level);
}

}  // namespace orvan
