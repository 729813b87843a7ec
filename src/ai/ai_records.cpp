// The computer's own construction, upgrade and city level-up: free of charge and, for buildings,
// faster the higher the difficulty.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/build_model.h"
#include "model/city_model.h"

namespace orvan {
namespace {

// Hours of a building upgrade at level L: L x L x L x 24, formed in 64 bits (it overflows 32 bits
// from level 448 on) and divided by the difficulty; the timer field is 32 bits, so it is capped.
int UpgradeHoursForAi(int level, int difficulty) {
  const std::int64_t l = level;
  const std::int64_t hours = l * l * l * 24 / std::max(difficulty, 1);
  return static_cast<int>(std::clamp<std::int64_t>(hours, INT_MIN, INT_MAX));
}

// A computer construction takes 72 hours, 48 at difficulty 2 and 24 at difficulty 3.
void ShortenConstructionForAi(BuildModel& plot, int difficulty) {
  if (difficulty == 2) plot.time = 48;
  if (difficulty == 3) plot.time = 24;
}

}  // namespace

void BuildModel::BuildAI(const std::string& buildingName, int difficulty) {
  Build(buildingName);
  ShortenConstructionForAi(*this, difficulty);
}

void BuildModel::UpdateAI(int difficulty) {
  Update();
  // Whatever was under way, an upgrade or even a construction, restarts with the computer's time.
  time = UpgradeHoursForAi(level, difficulty);
}

void CityModel::UpForAi() {
  if (isUp) return;
  isUp = true;
  const std::int64_t l = level;
  time = l * l * l * 100;
}

}  // namespace orvan
