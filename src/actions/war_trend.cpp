/*
 * Turns the recorded history into chart series in two passes under one lock: the first gives each
 * country in the map a slot, the second appends one value per point.
 */
#include "actions/war_trend.h"

#include <unordered_map>

#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "model/history_point.h"
#include "model/orvan_global.h"

namespace orvan::actions {
namespace {

// Stays below the next month's start: 31 January adds 30/365, about 0.082, while a month adds
// 0.083.
double YearOf(const GameDate& date) { return date.year + (date.month - 1) / 12.0 + (date.day - 1) / 365.0; }

}  // namespace

WarTrend TrendOfTheWar(const OrvanGlobal& state) {
  GameStateLock lock;
  WarTrend trend;
  std::unordered_map<int, std::size_t> placeOf;
  for (const auto& [id, country] : state.countryMap) {
    placeOf.emplace(id, trend.series.size());
    trend.series.push_back({country.name, country.color2, id == kPlayerCountryId, {}, {}, {}});
  }
  for (const HistoryPoint& point : state.history) {
    trend.years.push_back(YearOf(point.date));
    // Zeros go in first, keeping the series as long as years and making back() this point's entry.
    for (TrendSeries& series : trend.series) {
      series.cities.push_back(0);
      series.soldiers.push_back(0);
      series.gold.push_back(0);
    }
    for (std::size_t i = 0; i < point.countryIds.size(); ++i) {
      const auto place = placeOf.find(point.countryIds[i]);
      // A recorded id that the map does not hold has no series to fill.
      if (place == placeOf.end()) continue;
      TrendSeries& series = trend.series[place->second];
      series.cities.back() = point.cities[i];
      series.soldiers.back() = point.soldiers[i];
      series.gold.back() = point.gold[i];
    }
  }
  return trend;
}

}  // namespace orvan::actions
