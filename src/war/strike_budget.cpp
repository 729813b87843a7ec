/*
 * Keeps one strike counter per thread: a ForThisHour object fills it and lifts the limit again
 * when destroyed, and Spend lowers it in between.
 */
#include "war/strike_budget.h"

#include <limits>

namespace orvan {
namespace {

constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max();
thread_local std::int64_t strikesLeft = kUnlimited;

}  // namespace

StrikeBudget::ForThisHour::ForThisHour() { strikesLeft = kStrikesPerHour; }
StrikeBudget::ForThisHour::~ForThisHour() { strikesLeft = kUnlimited; }

std::int64_t StrikeBudget::Left() { return strikesLeft; }

void StrikeBudget::Spend(std::int64_t strikes) {
  // The unlimited value is never lowered; otherwise 5 left less 8 gives 0, not a negative number.
  if (strikesLeft != kUnlimited) strikesLeft = strikes >= strikesLeft ? 0 : strikesLeft - strikes;
}

}  // namespace orvan
