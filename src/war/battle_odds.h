#pragma once

// The odds of an attack: the game's own battle fought many times on copies of the two armies, with
// a random source of its own, so the estimate never moves the game's sequence of draws.

#include <cstdint>
#include <vector>

#include "model/batched_mt19937_64.h"
#include "model/records_fwd.h"
#include "model/soldier_model.h"

namespace orvan::war {

// The picks of an estimate's battles: mt19937_64 (made a block at a time) mapped to an index as the game maps
// its own draws (every index equally likely), seeded by the caller.
class BattleRandom {
 public:
  explicit BattleRandom(std::uint64_t seed) : engine_(seed) {}

  std::size_t Index(std::size_t size) {
    if (size <= 1) return 0;
    const std::uint64_t range = size;
    // Draws in the incomplete top block are drawn again, so every index stays equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range + 1) % range;
    std::uint64_t draw = engine_();
    while (draw > limit) draw = engine_();
    return static_cast<std::size_t>(draw % range);
  }

 private:
  BatchedMt19937_64 engine_;
};

// One side of a battle as the estimate fights it: copies of its stacks, in their map's order, and
// the bonus of its generals.
struct BattleSide {
  std::vector<SoldierModel> stacks;
  double bonus = 0;

  std::int64_t Soldiers() const;
};

// A side's bonus as the battle sums it: every general's buff / 100.
double SideBonus(const GeneralList& generals);
BattleSide SideOf(const SoldierMap& soldiers, const GeneralList& generals);

struct CopyFight {
  bool won = false;
  std::int64_t strikes = 0;
};
// The game's battle between the two sides (the strikes, the picks, the bonuses, the bulk strikes of
// huge armies), drawing from `random`; the stacks keep their survivors.
CopyFight FightOnCopies(BattleSide& attacker, BattleSide& defender, BattleRandom& random);

// What many battles of the same armies came to.
struct Odds {
  int battles = 0;
  int wins = 0;
  // The share of battles won, and the 95% interval of the chance of winning that the share gives
  // (Wilson's score interval for `battles` trials).
  double winChance = 0;
  double low = 0;
  double high = 0;
  // The attacker's soldiers lost on average: those killed in a won battle, every one in a lost one
  // (a beaten expedition is lost whole).
  double expectedLosses = 0;

  // The larger distance from the share to either end of its interval.
  double Margin() const;
};

// At least this many battles and at most kMostBattles; past kMinBattles the estimate stops once
// its battles have cost kStrikeBudget strikes, so armies of millions still answer in a moment.
inline constexpr int kMinBattles = 100;
inline constexpr int kMostBattles = 2000;
inline constexpr std::int64_t kStrikeBudget = 4000000;
// The seed the game's own estimates use: the same question gets the same answer.
inline constexpr std::uint64_t kOddsSeed = 20270101;

Odds EstimateOdds(const BattleSide& attacker, const BattleSide& defender, std::uint64_t seed = kOddsSeed);

}  // namespace orvan::war
