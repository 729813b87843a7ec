#pragma once

// The reference of the hourly step: the hour's field updates of every owned city (timers, the
// fronts of the queues, the income of mines and farms) on plain numbers, without allocation.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/records_fwd.h"

namespace orvan::bench {

struct FlatPlot {
  std::int64_t time;
  int level;
  bool isBuild;
  bool isUpdate;
  bool mine;
  bool farm;
};

struct FlatCity {
  std::int64_t golds;
  std::int64_t food;
  std::int64_t time;
  bool isUp;
  int levelUpStep;
  int constructionStep;
  int trainingStep;
  int workshopStep;
  std::int64_t yieldFactor;
  std::int64_t soldierFront;
  std::int64_t propFront;
  std::size_t firstPlot;
  std::size_t plotCount;
  std::size_t firstDefence;
  std::size_t defenceCount;
};

struct FlatDefence {
  std::int64_t time;
  bool isBuild;
};

struct FlatWorld {
  std::vector<FlatCity> cities;
  std::vector<FlatPlot> plots;
  std::vector<FlatDefence> defences;
};

// The owned cities of `world` and their plots and defences, as the flat loop reads them.
FlatWorld Flatten(const OrvanGlobal& world);
// One hour of the flat loop.
void FlatHour(FlatWorld& flat);

}  // namespace orvan::bench
