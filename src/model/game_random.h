#pragma once

#include <cstdint>

#include "model/batched_mt19937_64.h"
#include "model/game_state_lock.h"

namespace orvan {

// The one source of randomness of the whole game, shared by the clock thread and the UI thread
// under the game-state lock (a draw outside it takes the lock for the draw).
// The generator is the standard's mt19937_64, whose raw output is fixed by the standard (made here a
// block at a time, output for output the same); the mapping to ranges is our own, so a seed means
// the same game with any standard library.
class GameRandom {
 public:
  // Makes every later draw follow from the seed.
  static void Seed(std::uint64_t seed);
  // Reseeds from the platform's entropy: the game itself is never predictable.
  static void SeedUnpredictably();

  // Uniform in [minValue, maxValue]; maxValue below minValue yields minValue. Always inlined: most
  // callers draw from a fixed range ("1 in 100"), whose remainder the compiler then works out by a
  // multiplication instead of a division.
  [[gnu::always_inline]] static std::int64_t Between(std::int64_t minValue, std::int64_t maxValue) {
    if (maxValue <= minValue) return minValue;
    const std::uint64_t span = static_cast<std::uint64_t>(maxValue) - static_cast<std::uint64_t>(minValue);
    if (span == UINT64_MAX) return static_cast<std::int64_t>(Raw());
    const std::uint64_t range = span + 1;
    // The incomplete top block is shorter than `range`, so a draw a whole range below the top is
    // kept without working out where that block begins.
    std::uint64_t draw = Raw();
    if (draw > UINT64_MAX - range) draw = RedrawBelowTopBlock(draw, range);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(minValue) + draw % range);
  }
  // Uniform in [0, 1), 53 random bits.
  static double Fraction() { return static_cast<double>(Raw() >> 11) * (1.0 / 9007199254740992.0); }
  // A uniform non-negative 31-bit number, as the "next whole number" of a plain generator.
  static std::int32_t NonNegative() { return static_cast<std::int32_t>(Raw() >> 33); }

  // The raw outputs drawn so far in this run, for measures: read by the thread that draws, or
  // while no other draws.
  static std::uint64_t DrawsMade() { return engine_.OutputsDrawn(); }

 private:
  // The generator belongs to whoever holds the game-state lock. The clock thread draws only inside
  // its hourly step, which holds the lock, and the UI thread draws inside player actions, which
  // hold it too, so on their paths a draw costs no lock of its own and no call: battles and the
  // computer players draw thousands of times an hour. A caller outside the lock (a tool before any
  // clock runs, the loop registry drawing a run token) takes it for the draw, so two threads never
  // draw at once and the sequence of draws is the one a single lock makes.
  [[gnu::always_inline]] static std::uint64_t Raw() {
    if (!GameStateLock::HeldByThisThread()) [[unlikely]]
      return RawTakingTheLock();
    if (engine_.NeedsRefill()) [[unlikely]]
      RefillEngine();
    return engine_.NextOfTheBlock();
  }
  static std::uint64_t RawTakingTheLock();
  // Makes the engine's next block, seeding it unpredictably first if nothing has seeded it: the
  // game itself is never predictable.
  static void RefillEngine();
  // Draws again while `draw` lies in the incomplete top block of `range`, so that every value
  // stays equally likely.
  static std::uint64_t RedrawBelowTopBlock(std::uint64_t draw, std::uint64_t range);
  static std::uint64_t UnpredictableSeed();

  // Constant initialised (unseeded until the first draw or seed), so a draw reads it in place with
  // no check that it has been set up.
  static constinit BatchedMt19937_64 engine_;
};

}  // namespace orvan
