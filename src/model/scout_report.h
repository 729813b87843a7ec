#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/color.h"
#include "model/game_date.h"
#include "model/records_fwd.h"

namespace orvan {

// What a scout saw of a city in one game hour: its name, owner and colour, level, garrison and
// generals, as copies that the city's later changes leave alone. The state keeps the latest report
// of each city (OrvanGlobal::scoutReports).
struct ScoutReport {
  int cityId = 0;
  GameDate date;
  std::string name;
  int ascription = kNobody;
  Color color2{0, 0, 0, 0};
  int level = 1;
  SoldierMap soldierMap;
  GeneralList generalList;
};

// The latest report of each city scouted, at most one per city, in the order the cities were first
// scouted (the order the save lists them). A report is reached by its city's id, and a new one
// takes the place of its city's older report, so the list never outgrows the map.
class ScoutReports {
 public:
  using value_type = ScoutReport;
  using const_iterator = std::vector<ScoutReport>::const_iterator;

  // The reports as a save lists them, a city named twice included: the checks of a load refuse such
  // a save with the place of the second report, so no game plays on with one.
  static ScoutReports AsSaved(std::vector<ScoutReport> reports);

  const_iterator begin() const { return reports_.begin(); }
  const_iterator end() const { return reports_.end(); }
  std::size_t size() const { return reports_.size(); }
  bool empty() const { return reports_.empty(); }
  const ScoutReport& operator[](std::size_t index) const { return reports_[index]; }

  // The report of city `cityId`, or nullptr when it was never scouted.
  const ScoutReport* Find(int cityId) const;
  // Keeps `report` as its city's latest.
  void Keep(ScoutReport report);
  void clear() { reports_.clear(); }

 private:
  std::vector<ScoutReport> reports_;
};

// Whole game hours from `from` to `to` (negative when `to` comes first).
std::int64_t ElapsedHours(const GameDate& from, const GameDate& to);

}  // namespace orvan
