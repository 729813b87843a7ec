/*
 * Ranks the countries by what their cities hold. Ranking totals the cities of each country into a
 * row and sorts the rows; WriteRanking numbers and prints them, reading the state without changing
 * it.
 */
#include "cli/ranking.h"

#include <algorithm>

#include "model/records.h"

namespace orvan::cli {

std::vector<RankingRow> Ranking(const OrvanGlobal& state) {
  std::vector<RankingRow> rows;
  for (const auto& [id, country] : state.countryMap) {
    RankingRow row{id, country.name, 0, 0, 0};
    for (const CityModel* city : state.GetCityForCountry(id)) {
      ++row.cities;
      row.soldiers += city->GetSoldierMapCount();
      row.gold += city->golds;
    }
    rows.push_back(row);
  }
  // A stable sort leaves full ties in countryMap order, so their places do not vary.
  std::stable_sort(rows.begin(), rows.end(), [](const RankingRow& a, const RankingRow& b) {
    if (a.cities != b.cities) return a.cities > b.cities;
    if (a.soldiers != b.soldiers) return a.soldiers > b.soldiers;
    return a.gold > b.gold;
  });
  return rows;
}

void WriteRanking(const OrvanGlobal& state, std::ostream& out) {
  out << "Ranking on " << state.time << ":\n";
  // Tied countries still get successive places.
  int place = 0;
  for (const RankingRow& row : Ranking(state)) {
    out << "  " << ++place << ". " << row.name << "  " << row.cities
        << (row.cities == 1 ? " city, " : " cities, ") << row.soldiers << " soldiers, " << row.gold
        << " gold\n";
  }
}

}  // namespace orvan::cli
