// The odds of an attack beside one battle of the same armies: the estimate fights the game's battle
// on copies many times over, so one battle is its yardstick.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/t_utils.h"
#include "model/game_random.h"
#include "model/game_state_lock.h"
#include "model/records.h"
#include "war/battle_odds.h"
#include "world_builder.h"

namespace orvan {
namespace {

// 75 stacks (every kind and level up to 25) of `count` soldiers each.
SoldierMap FullArmy(std::int64_t count) {
  SoldierMap army;
  const char* kinds[] = {"步兵", "弓兵", "骑兵"};
  for (int i = 0; i < 75; ++i) {
    const int level = 1 + i / 3;
    const SoldierModel stack = worlds::Stack(std::to_string(level) + "级" + kinds[i % 3], level, count);
    army.Set(stack.Name(), stack);
  }
  return army;
}

GeneralList Generals(std::initializer_list<double> buffs) {
  GeneralList generals;
  for (double buff : buffs) {
    generals.push_back(worlds::General("").Buff(buff));
  }
  return generals;
}

// One battle of 75 stacks of a million a side, as the clock fights it: the reference.
void BM_Battle75StacksOfAMillion(benchmark::State& bench) {
  const GeneralList startGenerals = Generals({12, 30, 8});
  const GeneralList endGenerals = Generals({25, 20});
  for (auto _ : bench) {
    bench.PauseTiming();
    GameRandom::Seed(2024);
    SoldierMap start = FullArmy(1000000);
    SoldierMap end = FullArmy(1000000);
    bench.ResumeTiming();
    const GameStateLock lock;
    benchmark::DoNotOptimize(TUtils::GetInstance().AttrObj(startGenerals, endGenerals, start, end));
  }
}
BENCHMARK(BM_Battle75StacksOfAMillion)->Unit(benchmark::kMillisecond);

void RunOdds(benchmark::State& bench, const war::BattleSide& attacker, const war::BattleSide& defender) {
  war::Odds odds;
  for (auto _ : bench) {
    odds = war::EstimateOdds(attacker, defender);
    benchmark::DoNotOptimize(odds);
  }
  bench.counters["battles"] = odds.battles;
  bench.counters["win_percent"] = odds.winChance * 100;
  bench.counters["margin_percent"] = odds.Margin() * 100;
}

// The odds of the same battle, as the go question asks for them.
void BM_Odds75StacksOfAMillion(benchmark::State& bench) {
  RunOdds(bench, war::SideOf(FullArmy(1000000), Generals({12, 30, 8})),
          war::SideOf(FullArmy(1000000), Generals({25, 20})));
}
BENCHMARK(BM_Odds75StacksOfAMillion)->Unit(benchmark::kMillisecond);

// A first attack of a new game: 150 soldiers and a general against a garrison of 200 in three
// stacks with fifteen generals.
void BM_OddsOfAFirstAttack(benchmark::State& bench) {
  SoldierMap army;
  const SoldierModel infantry = worlds::Stack("一级步兵", 1, 150);
  army.Set(infantry.Name(), infantry);
  SoldierMap garrison;
  for (const char* name : {"一级步兵", "一级弓兵", "一级骑兵"}) {
    const SoldierModel stack = worlds::Stack(name, 1, 67);
    garrison.Set(stack.Name(), stack);
  }
  RunOdds(bench, war::SideOf(army, Generals({40})),
          war::SideOf(garrison, Generals({5, 5, 6, 7, 8, 9, 10, 5, 6, 7, 8, 9, 10, 11, 12})));
}
BENCHMARK(BM_OddsOfAFirstAttack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvan
