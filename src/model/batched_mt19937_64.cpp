#include "model/batched_mt19937_64.h"

#include <cassert>

namespace orvan {
namespace {

// The parameters of mt19937_64, as the standard gives them.
constexpr std::size_t kShift = 156;
constexpr std::uint64_t kUpperMask = ~std::uint64_t{0} << 31;
constexpr std::uint64_t kLowerMask = ~kUpperMask;
constexpr std::uint64_t kTwist = 0xb5026f5aa96619e9ULL;
constexpr std::uint64_t kSeedMultiplier = 6364136223846793005ULL;

// The twist of one word. The matrix is added by a mask, not a branch: the low bit is random, so a
// branch would be mispredicted half the time, and without one the loops vectorise.
constexpr std::uint64_t Twisted(std::uint64_t upper, std::uint64_t lower, std::uint64_t shifted) {
  const std::uint64_t joined = (upper & kUpperMask) | (lower & kLowerMask);
  return shifted ^ (joined >> 1) ^ (kTwist & (0 - (joined & 1)));
}

constexpr std::uint64_t Tempered(std::uint64_t value) {
  value ^= (value >> 29) & 0x5555555555555555ULL;
  value ^= (value << 17) & 0x71d67fffeda60000ULL;
  value ^= (value << 37) & 0xfff7eee000000000ULL;
  value ^= value >> 43;
  return value;
}

}  // namespace

void BatchedMt19937_64::Seed(std::uint64_t seed) {
  state_[0] = seed;
  for (std::size_t i = 1; i < kStateSize; ++i) {
    const std::uint64_t previous = state_[i - 1];
    state_[i] = kSeedMultiplier * (previous ^ (previous >> 62)) + i;
  }
  // The standard engine twists before its first output too.
  next_ = kStateSize;
}

void BatchedMt19937_64::Refill() {
  assert(IsSeeded());
  std::array<std::uint64_t, kStateSize>& x = state_;
  for (std::size_t k = 0; k < kStateSize - kShift; ++k) x[k] = Twisted(x[k], x[k + 1], x[k + kShift]);
  for (std::size_t k = kStateSize - kShift; k < kStateSize - 1; ++k)
    x[k] = Twisted(x[k], x[k + 1], x[k + kShift - kStateSize]);
  x[kStateSize - 1] = Twisted(x[kStateSize - 1], x[0], x[kShift - 1]);
  for (std::size_t k = 0; k < kStateSize; ++k) outputs_[k] = Tempered(x[k]);
  next_ = 0;
  ++blocksMade_;
}

}  // namespace orvan
