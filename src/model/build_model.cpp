/*
 * Makes plots from saved fields, gives those fields back and moves the timers. Loading sets the
 * numbers first and then the name, which is swapped for a shared permanent copy and decides the
 * yield. A plot holds only that copy's address, so copying a plot copies no text.
 */
#include "model/build_model.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/saturating.h"

namespace orvan {
namespace {

std::vector<const std::string*> BuildingNames() {
  std::vector<const std::string*> names = {&Common::kEmptyPlot};
  for (const auto& [name, type] : Common::buildMap()) names.push_back(&name);
  return names;
}

// Names of no building: kept as long as the run, so a plot's reference to its name never dangles.
const std::string& KeptOtherName(std::string_view name) {
  static std::mutex guard;
  // The set's elements stay at their addresses as it grows, so references handed out earlier
  // remain valid.
  static std::unordered_set<std::string> names;
  const std::lock_guard<std::mutex> lock(guard);
  return *names.emplace(name).first;
}

}  // namespace

// The row the hour walks: the four numbers, the flags and the name's address.
static_assert(sizeof(BuildModel) <= 24);

const std::string& KeptPlotName(std::string_view name) {
  static const std::vector<const std::string*> kBuildings = BuildingNames();
  for (const std::string* building : kBuildings) {
    if (*building == name) return *building;
  }
  return KeptOtherName(name);
}

BuildModel BuildModel::Loaded(PlotFields fields) {
  BuildModel plot;
  plot.numbers_ = {fields.time,    fields.level,    fields.type,
                   fields.isBuild, fields.isUpdate, PlotYield::kNothing};
  plot.Named(fields.name);
  return plot;
}

PlotFields BuildModel::Fields() const {
  return {*name_, numbers_.level, numbers_.type, numbers_.isBuild, numbers_.isUpdate, numbers_.time};
}

void BuildModel::Named(const std::string& name) {
  // Points at the kept copy, not at the argument, which may die with the loaded fields.
  name_ = &KeptPlotName(name);
  numbers_.yield = name == "金矿"   ? PlotYield::kGold
                   : name == "农田" ? PlotYield::kFood
                                    : PlotYield::kNothing;
}

void BuildModel::CountDown(std::int64_t hours) {
  // Worked in 64 bits and then clamped, so a huge number of hours cannot wrap the int. The timer
  // may pass zero: 5 less 8 hours leaves -3.
  const std::int64_t left = SaturatingSub<std::int64_t>(numbers_.time, hours);
  numbers_.time = static_cast<int>(
      std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int BuildModel::HalveTime() {
  const int before = numbers_.time;
  // The division drops the fraction: 7 becomes 3, and 1 becomes 0.
  numbers_.time /= 2;
  return before;
}

}  // namespace orvan
