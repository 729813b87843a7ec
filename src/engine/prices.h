#pragma once

#include <cstdint>
#include <limits>

#include "model/common.h"

namespace orvan {

// Gold prices and durations (game hours) of construction and upgrades, the one place where they are
// written: the build and defence screens charge with them, the hourly rules and the computer players
// set their timers with them.
//
// Every product is formed in 64 bits. BUILDCOST x L x L x L passes 2^31 at level 13; a price wrapped to
// a negative number would make a charge hand out gold. Durations that go into a 32-bit timer
// (BuildModel.time, DefenseModel.time) are capped at the largest int instead of wrapping.
namespace prices_detail {

// a x b, held at the int64 limits instead of overflowing (levels come from save files too).
constexpr std::int64_t SaturatingProduct(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) {
    return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
  }
  return product;
}

constexpr std::int64_t Cube(int level) { return SaturatingProduct(SaturatingProduct(level, level), level); }

constexpr int ClampToInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace prices_detail

// Any building on an empty plot.
constexpr std::int64_t ConstructionPrice() { return 100; }
constexpr int ConstructionHours() { return 72; }

// A building of level `level` to the next level.
constexpr std::int64_t BuildingUpgradePrice(int level) {
  return prices_detail::SaturatingProduct(Common::BUILDCOST, prices_detail::Cube(level));
}
constexpr int BuildingUpgradeHours(int level) {
  return prices_detail::ClampToInt(prices_detail::SaturatingProduct(prices_detail::Cube(level), 24));
}

// A city of level `level` to the next level (CityModel.time is 64 bits wide: nothing to cap).
constexpr std::int64_t CityUpgradePrice(int level) {
  return prices_detail::SaturatingProduct(level, std::int64_t{Common::BUILDCOST} * 10);
}
constexpr std::int64_t CityUpgradeHours(int level) {
  return prices_detail::SaturatingProduct(prices_detail::Cube(level), 100);
}

// The wall or the traps of level `level` to the next level.
constexpr std::int64_t DefenceUpgradePrice(int level) {
  return prices_detail::SaturatingProduct(Common::BUILDCOST, level);
}
constexpr int DefenceUpgradeHours(int level) {
  return prices_detail::ClampToInt(prices_detail::SaturatingProduct(prices_detail::Cube(level), 24));
}

// Room for `level` x 10 bricks or traps in a defence work.
constexpr std::int64_t DefenceCapacity(int level) { return std::int64_t{level} * 10; }

}  // namespace orvan
