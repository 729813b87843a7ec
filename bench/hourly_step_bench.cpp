// The cost of one hourly step of the clock on one seeded world at difficulty 3, nobody at the
// player's controls, after 0, 10, 50 and 100 game years (city levels have no cap, so the plots and
// with them the save grow with the years):
// - every hour of a week, as the clock runs them;
// - the ordinary hours apart from the hours of the computer players' daily work, and apart the hour
//   of their daily pass and the hour of their war decisions;
// - beside them the reference: a flat loop that makes the same field updates on the same cities
//   (timers, the fronts of the queues, income of the mines and farms) on plain numbers, without
//   allocation.
// Only the step itself is timed (manual timing): what the UI thread does with what the step queued
// happens between the timed steps, as it does in the game.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench_worlds.h"
#include "engine/game_clock.h"
#include "engine/rates.h"
#include "model/common.h"
#include "model/records.h"

namespace orvan {
namespace {

constexpr int kStepsOfAWeek = 168;
constexpr int kDaysMeasured = 28;

double SecondsOfOneStep(OrvanGlobal& world) {
  const auto start = std::chrono::steady_clock::now();
  GameClock::Step(world);
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(end - start).count();
}

void StepUntimed(OrvanGlobal& world) {
  GameClock::Step(world);
  bench::PlayTheUiThread();
}

// The hours of the computer players' work of the day: the daily pass (soldiers, generals, income)
// at 01:00, building at 02:00, wars (and the player's meals) at 03:00. Every other hour is ordinary.
constexpr int kDailyPassHour = 1;
constexpr int kWarHour = 3;
constexpr int kLastDailyHour = kWarHour;

int NextHour(const OrvanGlobal& world) { return (world.timeDate.hour + 1) % 24; }
bool NextHourIsDailyPass(const OrvanGlobal& world) { return NextHour(world) == kDailyPassHour; }
bool NextHourIsWarHour(const OrvanGlobal& world) { return NextHour(world) == kWarHour; }
bool NextHourIsOrdinary(const OrvanGlobal& world) {
  return NextHour(world) < kDailyPassHour || NextHour(world) > kLastDailyHour;
}

void Describe(benchmark::State& bench, int years) {
  bench.counters["save_bytes"] = static_cast<double>(bench::SaveTextAfterYears(years).size());
}

int Years(const benchmark::State& bench) { return static_cast<int>(bench.range(0)); }

void BM_HourlyStep(benchmark::State& bench) {
  const StatePtr world = bench::WorldAfterYears(Years(bench));
  for (auto _ : bench) {
    bench.SetIterationTime(SecondsOfOneStep(*world));
    bench::PlayTheUiThread();
  }
  Describe(bench, Years(bench));
  bench.counters["expeditions"] = static_cast<double>(world->attrList.size());
}

// Times only the hours `timed` picks: the clock is stepped untimed up to each of them.
template <class HourPick>
void TimeTheHours(benchmark::State& bench, HourPick timed) {
  const StatePtr world = bench::WorldAfterYears(Years(bench));
  for (auto _ : bench) {
    while (!timed(*world)) StepUntimed(*world);
    bench.SetIterationTime(SecondsOfOneStep(*world));
    bench::PlayTheUiThread();
  }
  Describe(bench, Years(bench));
}

void BM_OrdinaryHour(benchmark::State& bench) { TimeTheHours(bench, NextHourIsOrdinary); }
void BM_DailyHour(benchmark::State& bench) { TimeTheHours(bench, NextHourIsDailyPass); }
void BM_WarHour(benchmark::State& bench) { TimeTheHours(bench, NextHourIsWarHour); }

// The reference: the hour's field updates of every owned city on plain numbers.
struct FlatPlot {
  std::int64_t time;
  int level;
  bool isBuild;
  bool isUpdate;
  bool mine;
  bool farm;
};

struct FlatCity {
  std::int64_t golds;
  std::int64_t food;
  std::int64_t time;
  bool isUp;
  int levelUpStep;
  int constructionStep;
  int trainingStep;
  int workshopStep;
  std::int64_t yieldFactor;
  std::int64_t soldierFront;
  std::int64_t propFront;
  std::size_t firstPlot;
  std::size_t plotCount;
  std::size_t firstDefence;
  std::size_t defenceCount;
};

struct FlatDefence {
  std::int64_t time;
  bool isBuild;
};

struct FlatWorld {
  std::vector<FlatCity> cities;
  std::vector<FlatPlot> plots;
  std::vector<FlatDefence> defences;
};

std::int64_t FoodOf(const CityModel& city) {
  const PropPtr* food = city.warehouse.Find(Common::kFood);
  return food ? (*food)->count : 0;
}

FlatWorld Flatten(const OrvanGlobal& world) {
  FlatWorld flat;
  for (const CityPtr& city : world.cityList) {
    if (!city->IsOwned()) continue;
    const int difficulty = world.difficulty;
    FlatCity row{city->golds,
                 FoodOf(*city),
                 city->time,
                 city->isUp,
                 CityLevelUpStep(*city, difficulty),
                 ConstructionStep(*city, difficulty),
                 TrainingStep(*city, difficulty),
                 WorkshopStep(*city, difficulty),
                 HourlyYield(*city, 1, difficulty),
                 city->soldierBuildList.empty() ? -1 : city->soldierBuildList.front()->time,
                 city->propBuildList.empty() ? -1 : city->propBuildList.front()->time,
                 flat.plots.size(),
                 city->buildList.size(),
                 flat.defences.size(),
                 city->defensesList.size()};
    flat.cities.push_back(row);
    for (const BuildModel& plot : city->buildList) {
      flat.plots.push_back({plot.Time(), plot.Level(), plot.IsBuild(), plot.IsUpdate(), plot.Name() == "金矿",
                            plot.Name() == "农田"});
    }
    for (const DefenseModel& defence : city->defensesList)
      flat.defences.push_back({defence.Time(), defence.IsBuild()});
  }
  return flat;
}

void FlatHour(FlatWorld& flat) {
  for (FlatCity& city : flat.cities) {
    if (city.soldierFront > 0) city.soldierFront -= city.trainingStep;
    if (city.propFront > 0) city.propFront -= city.workshopStep;
    if (city.isUp) city.time -= city.levelUpStep;
    for (std::size_t i = city.firstPlot; i < city.firstPlot + city.plotCount; ++i) {
      FlatPlot& plot = flat.plots[i];
      if (!plot.isBuild || plot.isUpdate) {
        plot.time -= city.constructionStep;
      } else {
        const std::int64_t yield = std::int64_t{plot.level} * plot.level * city.yieldFactor;
        if (plot.mine) city.golds += yield;
        if (plot.farm) city.food += yield;
      }
    }
    for (std::size_t i = city.firstDefence; i < city.firstDefence + city.defenceCount; ++i) {
      FlatDefence& defence = flat.defences[i];
      if (defence.isBuild) defence.time -= 1;
    }
  }
}

void BM_FlatReferenceHour(benchmark::State& bench) {
  FlatWorld flat = Flatten(*bench::WorldAfterYears(Years(bench)));
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    FlatHour(flat);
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
BENCHMARK(BM_WarHour)->Apply(WorldYears)->Iterations(kDaysMeasured);

}  // namespace
}  // namespace orvan
