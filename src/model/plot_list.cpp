#include "model/plot_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/common.h"

namespace orvan {

bool PlotList::IsWorkshop(const BuildModel& plot) {
  static const int kWorkshop = *Common::buildMap().Find("工部");
  return plot.Type() == kWorkshop;
}

PlotYields PlotList::Yields() const {
  return {static_cast<std::int64_t>(goldBase_), static_cast<std::int64_t>(foodBase_), farms_};
}

// Levels stop at kMostLevel and a city holds at most a few thousand plots, so the sums of a world
// the save's checks passed stay far from the 64-bit limit.
void PlotList::Count(const BuildModel& plot, int sign) {
  if (!plot.IsIdle()) {
    busy_ += sign;
    return;
  }
  const auto square = static_cast<std::uint64_t>(std::int64_t{plot.Level()} * plot.Level());
  const std::uint64_t base = sign > 0 ? square : 0 - square;
  switch (plot.Yield()) {
    case PlotYield::kGold:
      goldBase_ += base;
      break;
    case PlotYield::kFood:
      foodBase_ += base;
      farms_ += sign;
      break;
    case PlotYield::kNothing:
      break;
  }
}

// Only a workshop that was the highest and is lower now, or gone, makes the others count again.
void PlotList::RecountWorkshops(const BuildModel& plot, bool wasWorkshop, int levelBefore) {
  const bool isWorkshop = IsWorkshop(plot);
  const bool lowered =
      wasWorkshop && levelBefore >= workshopLevel_ && (!isWorkshop || plot.Level() < levelBefore);
  if (lowered) {
    CountWorkshops();
  } else if (isWorkshop) {
    workshopLevel_ = std::max(workshopLevel_, plot.Level());
  }
}

void PlotList::Finished(const BuildModel& plot) {
  --busy_;
  Count(plot, +1);
  if (IsWorkshop(plot)) workshopLevel_ = std::max(workshopLevel_, plot.Level());
}

void PlotList::CountWorkshops() {
  workshopLevel_ = 0;
  for (const BuildModel& plot : plots_) {
    if (IsWorkshop(plot)) workshopLevel_ = std::max(workshopLevel_, plot.Level());
  }
}

void PlotList::Add(BuildModel plot) {
  Settled();
  plots_.push_back(std::move(plot));
  Count(plots_.back(), +1);
  if (IsWorkshop(plots_.back())) workshopLevel_ = std::max(workshopLevel_, plots_.back().Level());
  WatchTimer(plots_.back());
}

void PlotList::TakeOffOwedHours() const {
  for (BuildModel& plot : plots_) {
    if (!plot.IsIdle()) plot.CountDown(owedHours_);
  }
  firstDue_ -= owedHours_;
  owedHours_ = 0;
}

void PlotList::WatchTimer(const BuildModel& plot) {
  if (!plot.IsIdle()) firstDue_ = std::min<std::int64_t>(firstDue_, plot.Time());
}

void PlotList::Replace(std::size_t index, BuildModel plot) {
  Edit(index, [&](BuildModel& held) { held = std::move(plot); });
}

void PlotList::Clear() { *this = PlotList(); }

// The timer alone changes: the plot stays as busy as it was.
int PlotList::HalveTime(std::size_t index) {
  Settled();
  BuildModel& plot = plots_.at(index);
  const int before = plot.HalveTime();
  WatchTimer(plot);
  return before;
}

}  // namespace orvan
