// The cost of one hourly step of the clock on one seeded world at difficulty 3, nobody at the
// player's controls, after 0, 10, 50 and 100 game years (city levels have no cap, so the plots and
// with them the save grow with the years):
// - every hour of a week, as the clock runs them;
// - the ordinary hours apart from the hours of the computer players' daily work, and apart the hour
//   of their daily pass, the hour of their building and the hour of their war decisions;
// - beside them the reference: a flat loop that makes the same field updates on the same cities
//   (timers, the fronts of the queues, income of the mines and farms) on plain numbers, without
//   allocation.
// Only the step itself is timed (manual timing): what the UI thread does with what the step queued
// happens between the timed steps, as it does in the game. The heap allocations of the timed steps
// are counted too (`allocations`, per step).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench_worlds.h"
#include "counting_allocator.h"
#include "engine/game_clock.h"
#include "engine/rates.h"
#include "flat_reference.h"
#include "model/common.h"
#include "model/game_random.h"
#include "model/records.h"

namespace orvan {
namespace {

constexpr int kStepsOfAWeek = 168;
constexpr int kDaysMeasured = 28;

// The time of one step, and its heap allocations added to `allocations`.
double SecondsOfOneStep(OrvanGlobal& world, std::int64_t& allocations) {
  const heap::AllocationCount count;
  const auto start = std::chrono::steady_clock::now();
  GameClock::Step(world);
  const auto end = std::chrono::steady_clock::now();
  allocations += count.Allocations();
  return std::chrono::duration<double>(end - start).count();
}

void StepUntimed(OrvanGlobal& world) {
  GameClock::Step(world);
  bench::PlayTheUiThread();
}

// The hours of the computer players' work of the day: the daily pass (soldiers, generals, income)
// at 01:00, building at 02:00, wars (and the player's meals) at 03:00. Every other hour is ordinary.
constexpr int kDailyPassHour = 1;
constexpr int kBuildHour = 2;
constexpr int kWarHour = 3;
constexpr int kLastDailyHour = kWarHour;

int NextHour(const OrvanGlobal& world) { return (world.timeDate.hour + 1) % 24; }
bool NextHourIsDailyPass(const OrvanGlobal& world) { return NextHour(world) == kDailyPassHour; }
bool NextHourIsBuildHour(const OrvanGlobal& world) { return NextHour(world) == kBuildHour; }
bool NextHourIsWarHour(const OrvanGlobal& world) { return NextHour(world) == kWarHour; }
bool NextHourIsOrdinary(const OrvanGlobal& world) {
  return NextHour(world) < kDailyPassHour || NextHour(world) > kLastDailyHour;
}

void Describe(benchmark::State& bench, int years) {
  bench.counters["save_bytes"] = static_cast<double>(bench::SaveTextAfterYears(years).size());
}

int Years(const benchmark::State& bench) { return static_cast<int>(bench.range(0)); }

void ReportAllocations(benchmark::State& bench, std::int64_t allocations) {
  bench.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_HourlyStep(benchmark::State& bench) {
  const StatePtr world = bench::WorldAfterYears(Years(bench));
  std::int64_t allocations = 0;
  for (auto _ : bench) {
    bench.SetIterationTime(SecondsOfOneStep(*world, allocations));
    bench::PlayTheUiThread();
  }
  Describe(bench, Years(bench));
  ReportAllocations(bench, allocations);
  bench.counters["expeditions"] = static_cast<double>(world->attrList.size());
}

// Times only the hours `timed` picks: the clock is stepped untimed up to each of them. The hours
// of the first day after the load are counted apart as well: a loaded world's containers have no
// room to spare yet, and grow to what the play needs in that day.
template <class HourPick>
void TimeTheHours(benchmark::State& bench, HourPick timed) {
  constexpr int kHoursOfADay = 24;
  const StatePtr world = bench::WorldAfterYears(Years(bench));
  std::int64_t allocations = 0;
  std::int64_t allocationsAfterADay = 0;
  std::uint64_t draws = 0;
  int hoursAfterADay = 0;
  int hoursPlayed = 0;
  for (auto _ : bench) {
    for (; !timed(*world); ++hoursPlayed) StepUntimed(*world);
    std::int64_t thisHour = 0;
    const std::uint64_t drawsBefore = GameRandom::DrawsMade();
    bench.SetIterationTime(SecondsOfOneStep(*world, thisHour));
    draws += GameRandom::DrawsMade() - drawsBefore;
    allocations += thisHour;
    if (++hoursPlayed > kHoursOfADay) {
      allocationsAfterADay += thisHour;
      ++hoursAfterADay;
    }
    bench::PlayTheUiThread();
  }
  Describe(bench, Years(bench));
  ReportAllocations(bench, allocations);
  // The random draws of the timed hours, per hour: the computer players' hours are made of them.
  bench.counters["draws"] =
      benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
  bench.counters["allocations_after_a_day"] =
      hoursAfterADay == 0 ? 0.0 : static_cast<double>(allocationsAfterADay) / hoursAfterADay;
}

void BM_OrdinaryHour(benchmark::State& bench) { TimeTheHours(bench, NextHourIsOrdinary); }
void BM_DailyHour(benchmark::State& bench) { TimeTheHours(bench, NextHourIsDailyPass); }
void BM_BuildHour(benchmark::State& bench) { TimeTheHours(bench, NextHourIsBuildHour); }
void BM_WarHour(benchmark::State& bench) { TimeTheHours(bench, NextHourIsWarHour); }

void BM_FlatReferenceHour(benchmark::State& bench) {
  bench::FlatWorld flat = bench::Flatten(*bench::WorldAfterYears(Years(bench)));
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    bench::FlatHour(flat);
    benchmark::ClobberMemory();
    const auto end = std::chrono::steady_clock::now();
    bench.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  bench.counters["cities"] = static_cast<double>(flat.cities.size());
  bench.counters["plots"] = static_cast<double>(flat.plots.size());
}

void WorldYears(benchmark::internal::Benchmark* bench) {
  for (int years : {0, 10, 50, 100}) bench->Arg(years);
  bench->ArgName("years")->UseManualTime()->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_FlatReferenceHour)->Apply(WorldYears)->Iterations(kStepsOfAWeek);
BENCHMARK(BM_HourlyStep)->Apply(WorldYears)->Iterations(kStepsOfAWeek);
BENCHMARK(BM_OrdinaryHour)->Apply(WorldYears)->Iterations(kStepsOfAWeek);
BENCHMARK(BM_DailyHour)->Apply(WorldYears)->Iterations(kDaysMeasured);
BENCHMARK(BM_BuildHour)->Apply(WorldYears)->Iterations(kDaysMeasured);
BENCHMARK(BM_WarHour)->Apply(WorldYears)->Iterations(kDaysMeasured);

}  // namespace
}  // namespace orvan
