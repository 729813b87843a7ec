#pragma once

// Small rules shared by the player actions; not part of their interface.

#include <cstdint>
#include <limits>
#include <string>

#include "actions/map_side_checks.h"
#include "actions/outcome.h"

namespace orvan::actions::detail {

// A city's training queue and workshop queue each hold at most this many orders.
inline constexpr std::size_t kMaxOrders = 8;
inline const std::string kQueueFull = "队列已满";
inline const std::string kGoldShort = "铜钱不足";

// The player acts on the cities of the player's country only. The screens open on the current city,
// which is one, but it may fall while a screen is open; a caller that names cities itself
// (orvan-cli act) may name any.
inline Outcome NotPlayersCity() { return Outcome::Refused(map_side::kNotPlayersCity); }

// Levels start at 1; a save edited below that would price an upgrade at less than nothing, and
// "charging" a negative price hands gold out.
inline bool IsPricedLevel(int level) { return level >= 1; }
inline const std::string kBadLevel = "等级有误";

// Numbers from a save can be anything; a sum or product held at the int64 limits never wraps.
inline std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max()
                            : std::numeric_limits<std::int64_t>::min();
}

inline std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline Outcome Charged(std::string text, std::int64_t price, std::int64_t hours) {
  Outcome outcome = Outcome::Done(std::move(text));
  outcome.price = price;
  outcome.hours = hours;
  return outcome;
}

}  // namespace orvan::actions::detail
