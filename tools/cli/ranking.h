#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/records_fwd.h"

namespace orvan::cli {

// One country of the ranking: what it holds in its cities.
struct RankingRow {
  int id = 0;
  std::string name;
  std::size_t cities = 0;
  std::int64_t soldiers = 0;
  std::int64_t gold = 0;
};

// Every country, the player's and wiped-out ones included, by the number of cities it holds, most
// first, then by soldiers and by gold; countries equal in all three keep their order of creation.
std::vector<RankingRow> Ranking(const OrvanGlobal& state);

// "Ranking on <date>:" and one line per country: "  1. 魏国  12 cities, 3400 soldiers, 5600 gold".
void WriteRanking(const OrvanGlobal& state, std::ostream& out);

}  // namespace orvan::cli
