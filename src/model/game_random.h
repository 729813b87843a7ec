#pragma once

#include <cstdint>

namespace orvan {

// The one source of randomness of the whole game, shared by the clock thread and the UI thread
// under the game-state lock (a draw outside it takes the lock for the draw).
// The generator is the standard's mt19937_64, whose raw output is fixed by the standard; the mapping
// to ranges is our own, so a seed means the same game with any standard library.
class GameRandom {
 public:
  // Makes every later draw follow from the seed.
  static void Seed(std::uint64_t seed);
  // Reseeds from the platform's entropy: the game itself is never predictable.
  static void SeedUnpredictably();

  // Uniform in [minValue, maxValue]; maxValue below minValue yields minValue.
  static std::int64_t Between(std::int64_t minValue, std::int64_t maxValue);
  // Uniform in [0, 1), 53 random bits.
  static double Fraction();
  // A uniform non-negative 31-bit number, as the "next whole number" of a plain generator.
  static std::int32_t NonNegative();
};

}  // namespace orvan
