// An ordinary hour of a grown world allocates nothing: every hour but the computer players' daily
// work (01:00 to 03:00) only counts down timers and moves numbers, and the room for what it adds
// (a workshop order, goods new to a warehouse) is made when a city is made or read from a save.
// The program's operator new counts the allocations of the steps it watches
// (tests/support/counting_allocator.cpp).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "counting_allocator.h"
#include "engine/game_clock.h"
#include "model/game_random.h"
#include "model/orvan_global.h"
#include "ports/plain_ports.h"
#include "save/save_codec.h"

namespace orvan {
namespace {

constexpr std::uint64_t kSeed = 2024;
constexpr int kFirstYear = 700;
// Long enough for the computer cities to have workshops, warehouses of equipment and armies out.
constexpr int kYearsGrown = 2;
constexpr int kDaysWatched = 7;

bool NextHourIsOrdinary(const OrvanGlobal& world) {
  const int next = (world.timeDate.hour + 1) % 24;
  return next < 1 || next > 3;
}

// What the UI thread does with what a step queued, outside the counted steps.
void PlayTheUiThread() {
  PlainPorts& ports = PlainPorts::Get();
  ports.uiQueue.Drain();
  ports.Clear();
}

std::string SaveOfAGrownWorld() {
  Platform::Reset();
  GameRandom::Seed(kSeed);
  OrvanGlobal world;
  world.difficulty = 3;
  world.StartNewGame("大汉国");
  while (world.timeDate.year < kFirstYear + kYearsGrown) {
    GameClock::Step(world);
    PlayTheUiThread();
  }
  return SaveCodec::ToSaveText(world);
}

// The allocations of the ordinary hours among the next `days` days; the other hours run uncounted.
std::int64_t AllocationsOfOrdinaryHours(OrvanGlobal& world, int days) {
  std::int64_t counted = 0;
  for (int hour = 0; hour < days * 24; ++hour) {
    if (NextHourIsOrdinary(world)) {
      const heap::AllocationCount count;
      GameClock::Step(world);
      counted += count.Allocations();
    } else {
      GameClock::Step(world);
    }
    PlayTheUiThread();
  }
  return counted;
}

class OrdinaryHourHeap : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { save_ = new std::string(SaveOfAGrownWorld()); }
  static void TearDownTestSuite() {
    delete save_;
    save_ = nullptr;
  }
  void TearDown() override { Platform::Reset(); }

  static StatePtr Loaded() {
    auto loaded = SaveCodec::FromSaveText(*save_);
    EXPECT_TRUE(loaded.ok()) << loaded.error();
    return loaded.ok() ? loaded.value() : nullptr;
  }

  static std::string* save_;
};
std::string* OrdinaryHourHeap::save_ = nullptr;

// From the first hour after the load: a loaded city has no room to spare unless the reader makes it.
TEST_F(OrdinaryHourHeap, AWorldReadFromASaveAllocatesNothingFromItsFirstHour) {
  const StatePtr world = Loaded();
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(AllocationsOfOrdinaryHours(*world, kDaysWatched), 0);
}

// A week further on: the daily passes between have emptied and refilled the warehouses and queues.
TEST_F(OrdinaryHourHeap, AWorldPlayedOnAllocatesNothingInItsOrdinaryHours) {
  const StatePtr world = Loaded();
  ASSERT_NE(world, nullptr);
  AllocationsOfOrdinaryHours(*world, kDaysWatched);
  EXPECT_EQ(AllocationsOfOrdinaryHours(*world, kDaysWatched), 0);
}

// The counts above are worth as much as the counter: an operator new that was not replaced would
// count nothing and pass them all.
TEST(AllocationCount, CountsWhatIsAllocatedWhileItIsOpenOnly) {
  // Held beyond the test's own scope, so the compiler may not leave the allocation out.
  static std::unique_ptr<std::int64_t> held;
  std::int64_t whileOpen = 0;
  {
    const heap::AllocationCount count;
    held = std::make_unique<std::int64_t>(7);
    whileOpen = count.Allocations();
  }
  held.reset();
  EXPECT_EQ(whileOpen, 1);
  const heap::AllocationCount count;
  EXPECT_EQ(count.Allocations(), 0);
}

}  // namespace
}  // namespace orvan
