#include "model/game_random.h"

#include <random>

namespace orvan {
namespace {

// The largest draw kept for a range of `range` values: the draws above it form the incomplete top
// block.
std::uint64_t LargestFairDraw(std::uint64_t range) { return UINT64_MAX - (UINT64_MAX % range + 1) % range; }

}  // namespace

std::uint64_t GameRandom::UnpredictableSeed() {
  std::random_device device;
  return device() ^ (std::uint64_t{device()} << 32);
}

constinit BatchedMt19937_64 GameRandom::engine_;

std::uint64_t GameRandom::RawTakingTheLock() {
  GameStateLock lock;
  return Raw();
}

void GameRandom::RefillEngine() {
  if (!engine_.IsSeeded()) engine_.Seed(UnpredictableSeed());
  engine_.Refill();
}

std::uint64_t GameRandom::RedrawBelowTopBlock(std::uint64_t draw, std::uint64_t range) {
  const std::uint64_t limit = LargestFairDraw(range);
  while (draw > limit) draw = Raw();
  return draw;
}

void GameRandom::Seed(std::uint64_t seed) {
  GameStateLock lock;
  engine_.Seed(seed);
}

void GameRandom::SeedUnpredictably() { Seed(UnpredictableSeed()); }

}  // namespace orvan
