// The cost of one hourly step of the clock: on a new game, and on a game that has run for a year.
// Each repetition starts from the same seeded game; the median over the repetitions is reported.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/game_clock.h"
#include "model/game_random.h"
#include "model/orvan_global.h"
#include "ports/plain_ports.h"

namespace {

constexpr std::uint64_t kSeed = 2024;
constexpr int kHoursInAYear = 365 * 24;  // the year 700 is not a leap year
constexpr int kStepsMeasured = 168;      // one game week
constexpr int kRepetitions = 25;

orvan::StatePtr SeededNewGame() {
  orvan::Platform::Reset();
  orvan::GameRandom::Seed(kSeed);
  auto state = std::make_shared<orvan::OrvanGlobal>();
  state->difficulty = 2;
  state->StartNewGame("大汉国");
  return state;
}

// What the UI thread would do with the log notices and saves the steps queue; the recorders are
// emptied so a long run does not keep growing them.
void PlayTheUiThread() {
  orvan::PlainPorts& ports = orvan::PlainPorts::Get();
  ports.uiQueue.Drain();
  ports.broadcaster.Clear();
  ports.dialogs.Clear();
  ports.toaster.Clear();
}

void MeasureSteps(benchmark::State& bench, orvan::OrvanGlobal& game) {
  for (auto _ : bench) {
    orvan::GameClock::Step(game);
    PlayTheUiThread();
  }
  benchmark::DoNotOptimize(game.timeDate);
}

void BM_HourlyStepNewGame(benchmark::State& bench) {
  const orvan::StatePtr game = SeededNewGame();
  MeasureSteps(bench, *game);
}

void BM_HourlyStepAfterOneYear(benchmark::State& bench) {
  const orvan::StatePtr game = SeededNewGame();
  for (int hour = 0; hour < kHoursInAYear; ++hour) {
    orvan::GameClock::Step(*game);
    PlayTheUiThread();
  }
  MeasureSteps(bench, *game);
}

}  // namespace

BENCHMARK(BM_HourlyStepNewGame)
    ->Iterations(kStepsMeasured)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kNanosecond);
BENCHMARK(BM_HourlyStepAfterOneYear)
    ->Iterations(kStepsMeasured)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kNanosecond);
