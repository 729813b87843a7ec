// Battles of huge armies, and the hourly step of a world that has played itself for years.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "engine/t_utils.h"
#include "model/game_random.h"
#include "model/records.h"
#include "ports/plain_ports.h"

namespace orvan {
namespace {

constexpr std::uint64_t kSeed = 2024;

struct StackPlan {
  const char* name;
  int level;
  std::int64_t count;
};

SoldierMap Army(std::initializer_list<StackPlan> stacks) {
  SoldierMap army;
  for (const StackPlan& plan : stacks) {
    auto stack = std::make_shared<SoldierModel>(plan.name, plan.level);
    stack->count = plan.count;
    army.Set(stack->name, stack);
  }
  return army;
}

SoldierMap Attackers() {
  return Army({{"一级步兵", 1, 400000}, {"二级弓兵", 2, 300000}, {"三级骑兵", 3, 300000}});
}
SoldierMap Defenders() {
  return Army({{"一级弓兵", 1, 500000}, {"二级步兵", 2, 250000}, {"一级骑兵", 1, 250000}});
}

GeneralList Generals(std::initializer_list<double> buffs) {
  GeneralList generals;
  for (double buff : buffs) {
    auto general = std::make_shared<GeneralModel>();
    general->buff = buff;
    generals.push_back(general);
  }
  return generals;
}

// The same battle strike by strike, to count the strikes that AttrObj makes for the same seed.
std::int64_t CountStrikes(const GeneralList& startGenerals, const GeneralList& endGenerals) {
  SoldierMap start = Attackers();
  SoldierMap end = Defenders();
  auto bonus = [](const GeneralList& generals) {
    double sum = 0;
    for (const GeneralPtr& general : generals) sum += general->buff / 100;
    return sum;
  };
  std::vector<SoldierPtr> startList;
  for (const auto& [name, stack] : start) startList.push_back(stack);
  std::vector<SoldierPtr> endList;
  for (const auto& [name, stack] : end) endList.push_back(stack);
  TUtils& engine = TUtils::GetInstance();
  std::int64_t strikes = 0;
  const double startBuff = bonus(startGenerals);
  const double endBuff = bonus(endGenerals);
  while (!startList.empty() && !endList.empty()) {
    engine.AttrSoldier(startList, endList, startBuff, endBuff);
    ++strikes;
    if (startList.empty() || endList.empty()) break;
    engine.AttrSoldier(endList, startList, endBuff, startBuff);
    ++strikes;
  }
  return strikes;
}

void BM_BattleMillionAgainstMillion(benchmark::State& bench) {
  const GeneralList startGenerals = Generals({12, 30, 8});
  const GeneralList endGenerals = Generals({25, 20});
  TUtils& engine = TUtils::GetInstance();
  for (auto _ : bench) {
    bench.PauseTiming();
    GameRandom::Seed(kSeed);
    SoldierMap start = Attackers();
    SoldierMap end = Defenders();
    bench.ResumeTiming();
    benchmark::DoNotOptimize(engine.AttrObj(startGenerals, endGenerals, start, end));
  }
  GameRandom::Seed(kSeed);
  bench.counters["strikes"] = static_cast<double>(CountStrikes(startGenerals, endGenerals));
  bench.counters["soldiers"] = 2000000;
}
BENCHMARK(BM_BattleMillionAgainstMillion)->Unit(benchmark::kMillisecond);

// What the UI thread would do with what the steps queue; the recorders are emptied as it goes.
void PlayTheUiThread() {
  PlainPorts& ports = PlainPorts::Get();
  ports.uiQueue.Drain();
  ports.Clear();
}

// A seeded world at difficulty 3 that has played itself for ten years, nobody at the player's
// controls; made once, as it takes seconds.
OrvanGlobal& WorldAfterTenYears() {
  static const StatePtr world = [] {
    Platform::Reset();
    GameRandom::Seed(kSeed);
    auto state = std::make_shared<OrvanGlobal>();
    state->difficulty = 3;
    state->StartNewGame("大汉国");
    while (state->timeDate.year < 710) {
      GameClock::Step(*state);
      if (state->timeDate.hour == 0) PlayTheUiThread();
    }
    return state;
  }();
  return *world;
}

void BM_HourlyStepAfterTenYearsDifficultyThree(benchmark::State& bench) {
  OrvanGlobal& world = WorldAfterTenYears();
  for (auto _ : bench) {
    GameClock::Step(world);
    PlayTheUiThread();
  }
  bench.counters["expeditions"] = static_cast<double>(world.attrList.size());
}
BENCHMARK(BM_HourlyStepAfterTenYearsDifficultyThree)
    ->Iterations(168)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvan
