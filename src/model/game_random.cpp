#include "model/game_random.h"

#include <mutex>
#include <random>

namespace orvan {
namespace {

struct Source {
  std::mutex mutex;
  std::mt19937_64 engine;
  Source() { engine.seed(std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32)); }
};

Source& TheSource() {
  static Source source;
  return source;
}

std::uint64_t Raw() {
  Source& source = TheSource();
  std::lock_guard lock(source.mutex);
  return source.engine();
}

}  // namespace

void GameRandom::Seed(std::uint64_t seed) {
  Source& source = TheSource();
  std::lock_guard lock(source.mutex);
  source.engine.seed(seed);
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
  // Rejection keeps every value equally likely: draws from the incomplete top block are redrawn.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range + 1) % range;
  std::uint64_t draw = Raw();
  while (draw > limit) draw = Raw();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(minValue) + draw % range);
}

double GameRandom::Fraction() { return static_cast<double>(Raw() >> 11) * (1.0 / 9007199254740992.0); }

std::int32_t GameRandom::NonNegative() { return static_cast<std::int32_t>(Raw() >> 33); }

}  // namespace orvan
