#pragma once

#include <concepts>
#include <limits>

namespace orvan {

// Sums and differences of amounts that stop at the limits of their type instead of wrapping. The
// rules' own amounts never come near them, but a save can hold any value, and a city with the most
// gold a 64-bit amount holds must keep it, not wrap to a debt.
template <std::signed_integral Int>
constexpr Int SaturatingAdd(Int a, Int b) {
  Int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <std::signed_integral Int>
constexpr Int SaturatingSub(Int a, Int b) {
  Int difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <std::signed_integral Int>
constexpr Int SaturatingMul(Int a, Int b) {
  Int product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

// `amount += more` held at the limits.
template <std::signed_integral Int, std::signed_integral More>
constexpr void AddSaturating(Int& amount, More more) {
  amount = SaturatingAdd<Int>(amount, static_cast<Int>(more));
}

// `timer -= hours` held at the limits.
template <std::signed_integral Int, std::signed_integral Hours>
constexpr void SubtractSaturating(Int& timer, Hours hours) {
  timer = SaturatingSub<Int>(timer, static_cast<Int>(hours));
}

// The highest level a building, a city, a defence work, a general or a soldier may have. The rules
// raise levels one at a time by upgrades that take longer the higher the level (a building of level
// 30 takes 74 game years at the player's pace), so no game comes near it; a save is refused above it,
// and a level saved at it stays there.
inline constexpr int kMostLevel = 1000;

// One level up, never past kMostLevel.
constexpr void RaiseOneLevel(int& level) {
  if (level < kMostLevel) level += 1;
}

}  // namespace orvan
