/*
 * Builds the ranking of countries from the cities each one holds, counting them afresh on every
 * call under the game-state lock. The rows are copies, so a screen can go on using them after the
 * lock is released.
 */
#include "actions/ranking.h"

#include <algorithm>

#include "actions/country_label.h"
#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"

namespace orvan::actions {

std::string RelationText(const CountryModel& country) {
  if (country.id == kPlayerCountryId) return {};
  return country.enemy ? kHostileRelation : kNeutralRelation;
}

std::vector<RankingRow> Ranking(OrvanGlobal& state) {
  GameStateLock lock;
  std::vector<RankingRow> rows;
  for (std::size_t place = 0; place < state.countryMap.size(); ++place) {
    const int id = state.countryMap.At(place).first;
    CountryModel& country = state.countryMap.ValueAt(place);
    // Written before the row is built, so that the country copied into the row carries the new
    // count too.
    country.cityNum = static_cast<int>(state.GetCityForCountry(id).size());
    rows.push_back({country, CountryNameMarkup(country.name, country.color2), country.cityNum,
                    RelationText(country), id != kPlayerCountryId && country.enemy});
  }
  // Stability is what keeps countries with equal counts in `countryMap` order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RankingRow& a, const RankingRow& b) { return a.cityNum > b.cityNum; });
  return rows;
}

}  // namespace orvan::actions
