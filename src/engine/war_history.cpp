/*
 * Takes snapshots of every country's cities, soldiers and gold and keeps the list of them bounded.
 * The hourly entry point checks the date, then recording takes a point, stores it last and thins
 * the list. Thinning and the predicted count share one date window, so they agree on what is kept.
 */
#include "engine/war_history.h"

#include <memory>
#include <tuple>
#include <unordered_map>

#include "model/city_model.h"
#include "model/country_model.h"
#include "model/orvan_global.h"
#include "model/saturating.h"

namespace orvan::war_history {
namespace {

auto Moment(const GameDate& d) { return std::tie(d.year, d.month, d.day, d.hour, d.minute, d.second); }

// The same moment `years` earlier, compared field by field, so the 29th of February needs no care.
bool IsWithinYearsBefore(const GameDate& date, const GameDate& newest, int years) {
  GameDate start = newest;
  start.year -= years;
  return Moment(date) > Moment(start);
}

}  // namespace

bool IsRecordHour(const GameDate& date) {
  return date.day == 1 && date.hour == 0 && date.minute == 0 && date.second == 0;
}

HistoryPoint TakePoint(const OrvanGlobal& state) {
  HistoryPoint point;
  point.date = state.timeDate;
  // Maps a country's id to its index, which is the same in all the point's lists.
  std::unordered_map<int, std::size_t> placeOf;
  for (const auto& [id, country] : state.countryMap) {
    placeOf.emplace(id, point.countryIds.size());
    point.countryIds.push_back(id);
  }
  point.cities.assign(point.countryIds.size(), 0);
  point.soldiers.assign(point.countryIds.size(), 0);
  point.gold.assign(point.countryIds.size(), 0);
  for (auto& city : state.cityList) {
    const auto place = placeOf.find(city.Ascription());
    // A city whose owner has no entry in the country map counts for nobody.
    if (place == placeOf.end()) continue;
    ++point.cities[place->second];
    AddSaturating(point.soldiers[place->second], city.GetSoldierMapCount());
    AddSaturating(point.gold[place->second], city.golds);
  }
  return point;
}

void Thin(std::vector<HistoryPoint>& history) {
  if (history.empty()) return;
  // A copy, because erasing moves the points while the predicate still compares with it.
  const GameDate newest = history.back().date;
  int yearKept = 0;
  std::erase_if(history, [&](const HistoryPoint& point) {
    const bool firstOfItsYear = yearKept != point.date.year;
    yearKept = point.date.year;
    // With the newest at 1 March 203, 1 March 201 goes, being exactly two years older, while 1
    // April 201 stays, as does 1 January 201, the first of its year.
    return !firstOfItsYear && !IsWithinYearsBefore(point.date, newest, kMonthlyYears);
  });
}

void Record(OrvanGlobal& state) {
  HistoryPoint point = TakePoint(state);
  if (!state.history.empty() && state.history.back().date == point.date) {
    state.history.back() = std::move(point);
  } else {
    state.history.push_back(std::move(point));
  }
  Thin(state.history);
}

void RecordOnTheFirst(OrvanGlobal& state) {
  if (IsRecordHour(state.timeDate)) Record(state);
}

// From 1 January 200 to 1 March 203 it gives 26: 24 months from April 201, plus January of 200 and
// of 201.
std::size_t BoundedPointCount(const GameDate& first, const GameDate& last) {
  std::size_t count = 0;
  int yearCounted = 0;
  for (GameDate date = first; Moment(date) <= Moment(last);) {
    const bool firstOfItsYear = yearCounted != date.year;
    yearCounted = date.year;
    if (firstOfItsYear || IsWithinYearsBefore(date, last, kMonthlyYears)) ++count;
    if (++date.month > 12) {
      date.month = 1;
      ++date.year;
    }
  }
  return count;
}

}  // namespace orvan::war_history
