/*
 * Estimates an attack's outcome by repeated trial. SideOf flattens soldier and general lists into
 * a BattleSide, EstimateOdds fights copies of two such sides on one seeded generator, and
 * SetInterval turns the share of wins into a range.
 */
#include "war/battle_odds.h"

#include <algorithm>
#include <cmath>

#include "model/saturating.h"
#include "model/soldier_model.h"

namespace orvan::war {
namespace {

// Two-sided 95%.
constexpr double kZ = 1.959963984540054;

void SetInterval(Odds& odds) {
  const double n = odds.battles;
  // Without battles the bounds keep their initial 0, and nothing is divided by zero.
  if (n <= 0) return;
  const double p = odds.winChance;
  const double z2 = kZ * kZ;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  // 100 wins in 100 battles give a centre of 0.9815 and a half width of 0.0185, so the range is
  // about 0.963 to 1, not a single point.
  odds.low = std::max(0.0, centre - half);
  odds.high = std::min(1.0, centre + half);
}

}  // namespace

std::int64_t BattleSide::Soldiers() const {
  std::int64_t sum = 0;
  for (const SoldierModel& stack : stacks) sum = SaturatingAdd(sum, stack.count);
  return sum;
}

BattleSide SideOf(const SoldierMap& soldiers, const GeneralList& generals) {
  BattleSide side;
  side.stacks.reserve(soldiers.size());
  for (const auto& [name, stack] : soldiers) side.stacks.push_back(stack);
  side.bonus = SideBonus(generals);
  return side;
}

double Odds::Margin() const { return std::max(winChance - low, high - winChance); }

Odds EstimateOdds(const BattleSide& attacker, const BattleSide& defender, std::uint64_t seed) {
  BattleRandom random(seed);
  const double soldiers = static_cast<double>(attacker.Soldiers());
  Odds odds;
  double lost = 0;
  std::int64_t strikes = 0;
  // At 10,000 strikes a battle, the budget ends the loop after 400 battles.
  while (odds.battles < kMostBattles && (odds.battles < kMinBattles || strikes < kStrikeBudget)) {
    // Fighting removes the fallen from the stacks, so each battle needs fresh copies.
    BattleSide start = attacker;
    BattleSide end = defender;
    const CopyFight fight = FightOnCopies(start, end, random);
    ++odds.battles;
    strikes += fight.strikes;
    if (fight.won) {
      ++odds.wins;
      lost += soldiers - static_cast<double>(start.Soldiers());
    } else {
      lost += soldiers;
    }
  }
  odds.winChance = static_cast<double>(odds.wins) / odds.battles;
  odds.expectedLosses = lost / odds.battles;
  SetInterval(odds);
  return odds;
}

}  // namespace orvan::war
