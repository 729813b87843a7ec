#include "model/game_random.h"

#include <random>

#include "model/game_state_lock.h"

namespace orvan {
namespace {

// The generator belongs to whoever holds the game-state lock. The clock thread draws only inside
// its hourly step, which holds the lock, and the UI thread draws inside player actions, which hold
// it too, so on their paths a draw costs no lock of its own. A caller outside the lock (a tool
// before any clock runs, the loop registry drawing a run token) takes it for the draw, so two
// threads never draw at once and the sequence of draws is the one a single lock makes.
std::mt19937_64& Engine() {
  static std::mt19937_64 engine{std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32)};
  return engine;
}

std::uint64_t Raw() {
  if (GameStateLock::HeldByThisThread()) return Engine()();
  GameStateLock lock;
  return Engine()();
}

// The largest draw kept for a range of `range` values: the draws above it form the incomplete top
// block, which is redrawn so that every value stays equally likely.
std::uint64_t LargestFairDraw(std::uint64_t range) { return UINT64_MAX - (UINT64_MAX % range + 1) % range; }

}  // namespace

void GameRandom::Seed(std::uint64_t seed) {
  GameStateLock lock;
  Engine().seed(seed);
}

void GameRandom::SeedUnpredictably() {
  std::random_device device;
  Seed(device() ^ (std::uint64_t{device()} << 32));
}

std::int64_t GameRandom::Between(std::int64_t minValue, std::int64_t maxValue) {
  if (maxValue <= minValue) return minValue;
  const std::uint64_t span = static_cast<std::uint64_t>(maxValue) - static_cast<std::uint64_t>(minValue);
  if (span == UINT64_MAX) return static_cast<std::int64_t>(Raw());
  const std::uint64_t range = span + 1;
  // The incomplete top block is shorter than `range`, so a draw a whole range below the top is
  // kept without working out where that block begins.
  std::uint64_t draw = Raw();
  if (draw > UINT64_MAX - range) {
    const std::uint64_t limit = LargestFairDraw(range);
    while (draw > limit) draw = Raw();
  }
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(minValue) + draw % range);
}

double GameRandom::Fraction() { return static_cast<double>(Raw() >> 11) * (1.0 / 9007199254740992.0); }

std::int32_t GameRandom::NonNegative() { return static_cast<std::int32_t>(Raw() >> 33); }

}  // namespace orvan
