// The generator's draws against the standard engine they come from: the mapping to ranges, the
// redraws of the incomplete top block, and draws from two threads at once.

#include "model/game_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "model/game_state_lock.h"

namespace orvan {
namespace {

constexpr std::uint64_t kSeed = 12345;

// What a draw from [minValue, maxValue] must be: the engine's next output that is not in the top
// block the range does not fill, taken modulo the range.
std::int64_t Expected(std::mt19937_64& engine, std::int64_t minValue, std::int64_t maxValue) {
  const std::uint64_t range = static_cast<std::uint64_t>(maxValue) - static_cast<std::uint64_t>(minValue) + 1;
  const std::uint64_t topBlock = (UINT64_MAX % range + 1) % range;
  std::uint64_t draw = engine();
  while (draw > UINT64_MAX - topBlock) draw = engine();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(minValue) + draw % range);
}

TEST(GameRandomDraws, FollowTheEngineWithRedrawsOfTheTopBlock) {
  struct Range {
    std::int64_t minValue;
    std::int64_t maxValue;
  };
  // Small ranges, a range just past half of 2^64 (nearly half of all draws are redrawn) and ranges
  // of negative numbers.
  const std::vector<Range> ranges = {{1, 100},         {0, 10},        {-5, 5},
                                     {100000, 999999}, {0, INT64_MAX}, {INT64_MIN / 2, INT64_MAX / 2 + 1},
                                     {INT64_MIN, -1}};
  for (const Range& range : ranges) {
    GameRandom::Seed(kSeed);
    std::mt19937_64 engine(kSeed);
    for (int draw = 0; draw < 2000; ++draw) {
      ASSERT_EQ(GameRandom::Between(range.minValue, range.maxValue),
                Expected(engine, range.minValue, range.maxValue))
          << range.minValue << ".." << range.maxValue << " draw " << draw;
    }
  }
}

TEST(GameRandomDraws, AreTheSameUnderTheGameStateLockAndWithout) {
  GameRandom::Seed(kSeed);
  std::vector<std::int64_t> outside;
  for (int i = 0; i < 100; ++i) outside.push_back(GameRandom::Between(1, 6));
  GameRandom::Seed(kSeed);
  std::vector<std::int64_t> inside;
  {
    GameStateLock lock;
    EXPECT_TRUE(GameStateLock::HeldByThisThread());
    for (int i = 0; i < 100; ++i) inside.push_back(GameRandom::Between(1, 6));
  }
  EXPECT_FALSE(GameStateLock::HeldByThisThread());
  EXPECT_EQ(inside, outside);
}

// One thread draws outside the lock while the other draws inside it: no draw is lost or made twice,
// so together they take exactly the engine's first outputs.
TEST(GameRandomDraws, FromTwoThreadsShareOneSequence) {
  constexpr int kDrawsEach = 20000;
  GameRandom::Seed(kSeed);
  std::vector<std::int64_t> first;
  std::vector<std::int64_t> second;
  std::thread outsideTheLock([&] {
    for (int i = 0; i < kDrawsEach; ++i) first.push_back(GameRandom::Between(0, INT64_MAX - 1));
  });
  for (int i = 0; i < kDrawsEach; ++i) {
    GameStateLock lock;
    second.push_back(GameRandom::Between(0, INT64_MAX - 1));
  }
  outsideTheLock.join();

  std::mt19937_64 engine(kSeed);
  std::vector<std::int64_t> expected;
  for (int i = 0; i < 2 * kDrawsEach; ++i) expected.push_back(Expected(engine, 0, INT64_MAX - 1));
  std::vector<std::int64_t> drawn = first;
  drawn.insert(drawn.end(), second.begin(), second.end());
  std::sort(drawn.begin(), drawn.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace orvan
