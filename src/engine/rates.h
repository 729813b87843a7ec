#pragma once

#include <cstdint>

#include "model/city_model.h"
#include "model/saturating.h"

namespace orvan {

// How many game hours the hourly rules take off a city's timers, and what its mines and farms yield.
// The player's cities run at one hour per hour; computer cities are helped by the difficulty (1 to 3,
// anything above 3 counts as 3).
namespace rates_detail {

// What a computer city gains on top, added up from the lowest difficulty: the part for difficulty 1
// alone, the part for 2 or above, the part for 3 or above.
constexpr int DifficultyBonus(int difficulty, int onlyOne, int twoOrAbove, int threeOrAbove) {
  return (difficulty == 1 ? onlyOne : 0) + (difficulty >= 2 ? twoOrAbove : 0) +
         (difficulty >= 3 ? threeOrAbove : 0);
}

}  // namespace rates_detail

// City level-up: player 1; computer 2, 3, 6.
inline int CityLevelUpStep(const CityModel& city, int difficulty) {
  return 1 + (city.IsComputers() ? rates_detail::DifficultyBonus(difficulty, 1, 2, 3) : 0);
}

// Construction and building upgrade: player 1; computer 3, 5, 11.
inline int ConstructionStep(const CityModel& city, int difficulty) {
  return 1 + (city.IsComputers() ? rates_detail::DifficultyBonus(difficulty, 2, 4, 6) : 0);
}

// Defence upgrades run at one hour per hour whoever owns the city.
constexpr int DefenceUpgradeStep() { return 1; }

// First order of the workshop queue: player 1; computer 3, 5, 11.
inline int WorkshopStep(const CityModel& city, int difficulty) {
  return 1 + (city.IsComputers() ? rates_detail::DifficultyBonus(difficulty, 2, 4, 6) : 0);
}

// A computer country's capital ("…主城") trains its soldiers 10 hours faster still.
inline bool IsComputerCapital(const CityModel& city) { return city.IsComputers() && city.HasCapitalName(); }

// First order of the training queue: player 1; computer 3, 5, 11; computer capital 13, 15, 21.
inline int TrainingStep(const CityModel& city, int difficulty) {
  return WorkshopStep(city, difficulty) + (IsComputerCapital(city) ? 10 : 0);
}

// Hourly gold of a finished gold mine, or food of a finished farm, of level `level`: L x L, and for a
// computer city L x L x difficulty more. ScaledYield does the same for a sum of L x L over plots.
inline std::int64_t ScaledYield(bool computers, std::int64_t base, int difficulty) {
  return computers ? SaturatingAdd(base, SaturatingMul(base, std::int64_t{difficulty})) : base;
}
inline std::int64_t HourlyYield(bool computers, int level, int difficulty) {
  return ScaledYield(computers, std::int64_t{level} * level, difficulty);
}
inline std::int64_t HourlyYield(const CityModel& city, int level, int difficulty) {
  return HourlyYield(city.IsComputers(), level, difficulty);
}

}  // namespace orvan
