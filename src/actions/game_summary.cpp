/*
 * Sums up a lost game from the state's current date and its history points: how long the country
 * stood, its most cities and the day it fell. SummaryOf reads all of it under one lock.
 */
#include "actions/game_summary.h"

#include <algorithm>

#include "model/country_model.h"
#include "model/game_date.h"
#include "model/game_state_lock.h"
#include "model/history_point.h"
#include "model/orvan_global.h"

namespace orvan::actions {
namespace {

// Every game begins on this day.
constexpr int kFoundingYear = 700;

int MonthsSinceTheFounding(const GameDate& date) {
  // The day is ignored: 15 March 708 gives 8 * 12 + 2 = 98 months. A date before the founding year
  // gives 0.
  return std::max(0, (date.year - kFoundingYear) * 12 + (date.month - 1));
}

int MostCitiesOfThePlayer(const std::vector<HistoryPoint>& history) {
  int most = 1;
  for (const HistoryPoint& point : history) {
    // Ids and city counts are parallel lists; stopping at the shorter keeps both reads in range.
    const std::size_t places = std::min(point.countryIds.size(), point.cities.size());
    for (std::size_t i = 0; i < places; ++i) {
      if (point.countryIds[i] == kPlayerCountryId) most = std::max(most, point.cities[i]);
    }
  }
  return most;
}

}  // namespace

std::string MonthsText(int months) {
  const int years = months / 12;
  const int rest = months % 12;
  // Without this case 0 months would give an empty text.
  if (years == 0 && rest == 0) return "不足一月";
  std::string text;
  if (years > 0) text += std::to_string(years) + "年";
  if (rest > 0) text += std::to_string(rest) + "个月";
  return text;
}

GameSummary SummaryOf(const OrvanGlobal& state) {
  GameStateLock lock;
  GameSummary summary;
  if (const CountryModel* country = state.FindCountry(kPlayerCountryId)) summary.countryName = country->name;
  summary.monthsStood = MonthsSinceTheFounding(state.timeDate);
  summary.mostCities = MostCitiesOfThePlayer(state.history);
  summary.stoodText = "立国" + MonthsText(summary.monthsStood);
  summary.mostCitiesText = "最多据有" + std::to_string(summary.mostCities) + "座城池";
  summary.fallText = "亡于" + state.timeDate.ToLogDate();
  return summary;
}

}  // namespace orvan::actions
