// The block-at-a-time engine against the standard's mt19937_64: the same outputs, across the ends
// of blocks, for seeds at the edges of their range, and a new seed in the middle of a block.

#include "model/batched_mt19937_64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace orvan {
namespace {

// Past three whole blocks, so the first twist, the later ones and their ends are all compared.
constexpr int kDraws = 3 * static_cast<int>(BatchedMt19937_64::kStateSize) + 17;

TEST(BatchedMt19937_64, DrawsWhatTheStandardEngineDraws) {
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{5489},
                                   std::uint64_t{2024}, std::uint64_t{20270101}, UINT64_MAX}) {
    BatchedMt19937_64 batched(seed);
    std::mt19937_64 standard(seed);
    for (int draw = 0; draw < kDraws; ++draw)
      ASSERT_EQ(batched(), standard()) << "seed " << seed << " draw " << draw;
  }
}

TEST(BatchedMt19937_64, ANewSeedInTheMiddleOfABlockStartsItsSequenceAfresh) {
  BatchedMt19937_64 batched(7);
  for (int draw = 0; draw < 100; ++draw) batched();
  batched.Seed(8);
  std::mt19937_64 standard(8);
  for (int draw = 0; draw < kDraws; ++draw) ASSERT_EQ(batched(), standard()) << "draw " << draw;
}

TEST(BatchedMt19937_64, IsUnseededUntilSeeded) {
  BatchedMt19937_64 engine;
  EXPECT_FALSE(engine.IsSeeded());
  EXPECT_TRUE(engine.NeedsRefill());
  engine.Seed(1);
  EXPECT_TRUE(engine.IsSeeded());
}

}  // namespace
}  // namespace orvan
