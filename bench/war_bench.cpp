// Battles of huge armies, and the cost of one strike beside a flat strike loop.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/t_utils.h"
#include "model/batched_mt19937_64.h"
#include "model/game_random.h"
#include "model/game_state_lock.h"
#include "model/records.h"
#include "world_builder.h"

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
    const SoldierModel stack = worlds::Stack(plan.name, plan.level, plan.count);
    army.Set(stack.Name(), stack);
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
    generals.push_back(worlds::General("").Buff(buff));
  }
  return generals;
}

// A side's bonus, summed as the battle sums it.
double SideBonus(const GeneralList& generals) {
  double sum = 0;
  for (const GeneralModel& general : generals) sum += general.buff / 100;
  return sum;
}

// The same battle strike by strike, to count the strikes that AttrObj makes for the same seed.
std::int64_t CountStrikes(const GeneralList& startGenerals, const GeneralList& endGenerals) {
  SoldierMap start = Attackers();
  SoldierMap end = Defenders();
  std::vector<SoldierModel*> startList;
  start.ForEachValue([&startList](SoldierModel& stack) { startList.push_back(&stack); });
  std::vector<SoldierModel*> endList;
  end.ForEachValue([&endList](SoldierModel& stack) { endList.push_back(&stack); });
  TUtils& engine = TUtils::GetInstance();
  std::int64_t strikes = 0;
  const double startBuff = SideBonus(startGenerals);
  const double endBuff = SideBonus(endGenerals);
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
    // The clock fights its battles inside the hourly step, which holds the game-state lock.
    const GameStateLock lock;
    benchmark::DoNotOptimize(engine.AttrObj(startGenerals, endGenerals, start, end));
  }
  GameRandom::Seed(kSeed);
  bench.counters["strikes"] = static_cast<double>(CountStrikes(startGenerals, endGenerals));
  bench.counters["soldiers"] = 2000000;
}
BENCHMARK(BM_BattleMillionAgainstMillion)->Unit(benchmark::kMillisecond);

// The battle of the largest armies a side may field: 75 stacks (every kind and level up to 25), a
// billion soldiers in each, generals on both sides. It runs on the clock thread within one hour.
SoldierMap LargestArmy(int firstLevel) {
  SoldierMap army;
  const char* kinds[] = {"步兵", "弓兵", "骑兵"};
  for (int i = 0; i < 75; ++i) {
    const int level = firstLevel + i / 3;
    const std::string name = std::to_string(level) + "级" + kinds[i % 3];
    const SoldierModel stack = worlds::Stack(name, level, 1000000000);
    army.Set(stack.Name(), stack);
  }
  return army;
}

void BM_Battle75StacksOfABillion(benchmark::State& bench) {
  const GeneralList startGenerals = Generals({12, 30, 8});
  const GeneralList endGenerals = Generals({25, 20});
  TUtils& engine = TUtils::GetInstance();
  for (auto _ : bench) {
    bench.PauseTiming();
    GameRandom::Seed(kSeed);
    SoldierMap start = LargestArmy(1);
    SoldierMap end = LargestArmy(1);
    bench.ResumeTiming();
    // The clock fights its battles inside the hourly step, which holds the game-state lock.
    const GameStateLock lock;
    benchmark::DoNotOptimize(engine.AttrObj(startGenerals, endGenerals, start, end));
  }
}
BENCHMARK(BM_Battle75StacksOfABillion)->Unit(benchmark::kMillisecond);

// The yardstick of one strike: the battle of a million a side above, fought on plain numbers with
// the generator itself, the same draws and the same sums, nothing looked up and nothing counted.
struct FlatStack {
  std::int64_t count;
  double attack;
  double defence;
  double hp;
};

std::vector<FlatStack> FlatSide(const SoldierMap& army) {
  std::vector<FlatStack> side;
  for (const auto& [name, stack] : army) {
    side.push_back({stack.count, static_cast<double>(stack.GetAttr()), static_cast<double>(stack.GetDef()),
                    static_cast<double>(stack.GetHp())});
  }
  return side;
}

// GameRandom::Between(0, size - 1) on its own generator (the game's engine, seeded alike).
std::size_t FlatIndex(BatchedMt19937_64& engine, std::size_t size) {
  if (size <= 1) return 0;
  const std::uint64_t range = size;
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range + 1) % range;
  std::uint64_t draw = engine();
  while (draw > limit) draw = engine();
  return static_cast<std::size_t>(draw % range);
}

void FlatStrike(BatchedMt19937_64& engine, std::vector<FlatStack>& start, std::vector<FlatStack>& end,
                double startBuff, double endBuff) {
  if (start.empty() || end.empty()) return;
  const std::size_t striking = FlatIndex(engine, start.size());
  const std::size_t struck = FlatIndex(engine, end.size());
  FlatStack& from = start[striking];
  FlatStack& to = end[struck];
  if (from.count > 0) {
    const double attack = (1 + startBuff) * from.attack * std::sqrt(static_cast<double>(from.count));
    const double defence = (1 + endBuff) * to.defence * std::sqrt(static_cast<double>(to.count));
    const double ratio = std::nearbyint(defence / attack * 100) / 100;
    const double kills = std::floor(attack / (ratio + 1) / (to.hp * 4));
    std::int64_t killed = kills >= 1 ? static_cast<std::int64_t>(kills) : 1;
    if (killed > to.count) killed = to.count;
    to.count -= killed;
  }
  if (to.count <= 0) end.erase(end.begin() + static_cast<std::ptrdiff_t>(struck));
  if (from.count <= 0) start.erase(start.begin() + static_cast<std::ptrdiff_t>(striking));
}

void BM_FlatStrikeLoopMillionAgainstMillion(benchmark::State& bench) {
  const double startBuff = SideBonus(Generals({12, 30, 8}));
  const double endBuff = SideBonus(Generals({25, 20}));
  const std::vector<FlatStack> attackers = FlatSide(Attackers());
  const std::vector<FlatStack> defenders = FlatSide(Defenders());
  std::int64_t strikes = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    BatchedMt19937_64 engine(kSeed);
    std::vector<FlatStack> start = attackers;
    std::vector<FlatStack> end = defenders;
    strikes = 0;
    bench.ResumeTiming();
    while (!start.empty() && !end.empty()) {
      FlatStrike(engine, start, end, startBuff, endBuff);
      ++strikes;
      if (start.empty() || end.empty()) break;
      FlatStrike(engine, end, start, endBuff, startBuff);
      ++strikes;
    }
    benchmark::DoNotOptimize(start.size());
  }
  bench.counters["strikes"] = static_cast<double>(strikes);
}
BENCHMARK(BM_FlatStrikeLoopMillionAgainstMillion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvan
