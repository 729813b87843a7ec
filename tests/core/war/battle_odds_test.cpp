// The odds of an attack against the game's own battles: the estimate fights the same battle as the
// clock, from a random source of its own, and its share of wins agrees with real battles.

#include "war/battle_odds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/t_utils.h"
#include "model/game_random.h"
#include "model/game_state_lock.h"
#include "model/records.h"
#include "world_builder.h"

namespace orvan {
namespace {

struct StackPlan {
  const char* name;
  int level;
  std::int64_t count;
};

struct ArmyPlan {
  std::vector<StackPlan> stacks;
  std::vector<double> buffs;

  SoldierMap Stacks() const {
    SoldierMap map;
    for (const StackPlan& plan : stacks) map.Set(plan.name, worlds::Stack(plan.name, plan.level, plan.count));
    return map;
  }
  GeneralList Generals() const {
    GeneralList generals;
    for (double buff : buffs) {
      GeneralModel general;
      general.buff = buff;
      generals.push_back(general);
    }
    return generals;
  }
  war::BattleSide Side() const { return war::SideOf(Stacks(), Generals()); }
};

std::int64_t Soldiers(const SoldierMap& map) {
  std::int64_t sum = 0;
  for (const auto& [name, stack] : map) sum += stack.count;
  return sum;
}

// A real battle: the clock's own AttrObj on fresh records, drawing from the game's source.
bool RealBattle(const ArmyPlan& attacker, const ArmyPlan& defender, SoldierMap* survivors = nullptr) {
  SoldierMap start = attacker.Stacks();
  SoldierMap end = defender.Stacks();
  const GameStateLock lock;
  const bool won = TUtils::GetInstance().AttrObj(attacker.Generals(), defender.Generals(), start, end);
  if (survivors != nullptr) *survivors = start;
  return won;
}

// Wilson's 95% interval half-width of a share of `n` trials, as the estimate states its own.
double ShareMargin(double share, int n) {
  const double z = 1.959963984540054;
  const double centre = (share + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z / (1 + z * z / n) * std::sqrt(share * (1 - share) / n + z * z / (4.0 * n * n));
  return std::max(share - std::max(0.0, centre - half), std::min(1.0, centre + half) - share);
}

struct Battle {
  const char* what;
  ArmyPlan attacker;
  ArmyPlan defender;
};

const std::vector<Battle>& FixedBattles() {
  // Cavalry, infantry and archers of two levels a side, with generals: the picks of stacks decide
  // how close battles end. One stack against one always ends the same way.
  const auto several = [](std::int64_t infantry) {
    return ArmyPlan{{{"一级步兵", 1, infantry}, {"一级弓兵", 1, 200}, {"二级骑兵", 2, 100}}, {10}};
  };
  const ArmyPlan severalDefending{{{"一级步兵", 1, 250}, {"二级弓兵", 2, 120}, {"一级骑兵", 1, 90}}, {12}};
  const auto generals = [](std::int64_t cavalry) {
    return ArmyPlan{{{"二级骑兵", 2, cavalry}, {"一级步兵", 1, 100}}, {25, 15}};
  };
  const ArmyPlan generalsDefending{{{"二级步兵", 2, 420}, {"一级弓兵", 1, 80}}, {30}};
  static const std::vector<Battle> battles = {
      {"a clear win", {{{"五级骑兵", 5, 2000}}, {}}, {{{"一级步兵", 1, 120}}, {}}},
      {"a clear loss",
       {{{"一级步兵", 1, 150}}, {40}},
       {{{"二级弓兵", 2, 250}, {"一级步兵", 1, 100}}, {20, 30}}},
      {"a sure win with losses",
       {{{"四级骑兵", 4, 900}, {"二级步兵", 2, 300}}, {20, 20}},
       {{{"三级步兵", 3, 700}, {"三级弓兵", 3, 400}}, {30}}},
      {"several stacks a side, unlikely", several(260), severalDefending},
      {"several stacks a side, close", several(270), severalDefending},
      {"several stacks a side, likely", several(280), severalDefending},
      {"generals on both sides, unlikely", generals(380), generalsDefending},
      {"generals on both sides, close", generals(390), generalsDefending},
      {"generals on both sides, likely", generals(400), generalsDefending},
      {"nothing against a garrison", {{}, {100}}, {{{"一级步兵", 1, 10}}, {}}},
  };
  return battles;
}

constexpr int kRealBattles = 2000;

TEST(BattleOdds, AgreeWithTheShareOfTwoThousandRealBattles) {
  GameRandom::Seed(22);
  for (const Battle& battle : FixedBattles()) {
    SCOPED_TRACE(battle.what);
    const war::Odds odds = war::EstimateOdds(battle.attacker.Side(), battle.defender.Side());
    int wins = 0;
    double lost = 0;
    for (int i = 0; i < kRealBattles; ++i) {
      SoldierMap survivors;
      const bool won = RealBattle(battle.attacker, battle.defender, &survivors);
      wins += won ? 1 : 0;
      const std::int64_t soldiers = Soldiers(battle.attacker.Stacks());
      lost += static_cast<double>(won ? soldiers - Soldiers(survivors) : soldiers);
    }
    const double share = static_cast<double>(wins) / kRealBattles;
    // The real share is a sample too: the two agree when the estimate's stated 95% interval and the
    // share's own (from 2,000 battles) meet.
    EXPECT_LE(std::abs(share - odds.winChance), odds.Margin() + ShareMargin(share, kRealBattles))
        << "estimate " << odds.winChance << " ±" << odds.Margin() << " of " << odds.battles << ", real "
        << share;
    EXPECT_GE(share, odds.low - ShareMargin(share, kRealBattles));
    EXPECT_LE(share, odds.high + ShareMargin(share, kRealBattles));
    const double realLosses = lost / kRealBattles;
    EXPECT_NEAR(odds.expectedLosses, realLosses, 0.1 * realLosses + 2);
  }
}

TEST(BattleOdds, StateTheirIntervalAndAreTheSameForTheSameSeed) {
  const Battle& even = FixedBattles()[4];
  const war::Odds odds = war::EstimateOdds(even.attacker.Side(), even.defender.Side(), 7);
  EXPECT_EQ(odds.battles, war::kMostBattles);
  EXPECT_GT(odds.winChance, 0.3);
  EXPECT_LT(odds.winChance, 0.9);
  EXPECT_LT(odds.low, odds.winChance);
  EXPECT_GT(odds.high, odds.winChance);
  // About 1.96 × √(p(1 − p) / n): some two points for 2,000 battles.
  EXPECT_NEAR(odds.Margin(), 1.96 * std::sqrt(odds.winChance * (1 - odds.winChance) / odds.battles), 0.002);
  const war::Odds again = war::EstimateOdds(even.attacker.Side(), even.defender.Side(), 7);
  EXPECT_EQ(again.wins, odds.wins);
  EXPECT_EQ(again.expectedLosses, odds.expectedLosses);
  const Battle& clear = FixedBattles()[0];
  const war::Odds sure = war::EstimateOdds(clear.attacker.Side(), clear.defender.Side());
  EXPECT_EQ(sure.winChance, 1.0);
  EXPECT_DOUBLE_EQ(sure.high, 1.0);
  EXPECT_LT(sure.Margin(), 0.005);
}

// With the same seed, a battle on copies and the clock's battle draw the same picks and end alike:
// the estimate is the game's battle, not a model of it.
TEST(BattleOdds, FightTheClocksBattleStrikeForStrike) {
  for (const Battle& battle : FixedBattles()) {
    SCOPED_TRACE(battle.what);
    for (std::uint64_t seed : {1U, 2U, 3U}) {
      GameRandom::Seed(seed);
      SoldierMap survivors;
      const bool won = RealBattle(battle.attacker, battle.defender, &survivors);
      war::BattleSide start = battle.attacker.Side();
      war::BattleSide end = battle.defender.Side();
      war::BattleRandom random(seed);
      EXPECT_EQ(war::FightOnCopies(start, end, random).won, won);
      EXPECT_EQ(start.Soldiers(), Soldiers(survivors));
    }
  }
}

TEST(BattleOdds, LeaveTheGamesSequenceOfDrawsAlone) {
  GameRandom::Seed(9);
  const std::int64_t expected = GameRandom::Between(0, 1 << 30);
  GameRandom::Seed(9);
  const Battle& battle = FixedBattles()[5];
  war::EstimateOdds(battle.attacker.Side(), battle.defender.Side());
  EXPECT_EQ(GameRandom::Between(0, 1 << 30), expected);
}

TEST(BattleOdds, OfHugeArmiesStopAtTheirStrikeBudget) {
  const ArmyPlan big{{{"一级步兵", 1, 1000000}, {"二级弓兵", 2, 1000000}, {"三级骑兵", 3, 1000000}}, {}};
  const ArmyPlan other{{{"一级弓兵", 1, 1200000}, {"二级步兵", 2, 900000}, {"一级骑兵", 1, 900000}}, {}};
  const war::Odds odds = war::EstimateOdds(big.Side(), other.Side());
  EXPECT_GE(odds.battles, war::kMinBattles);
  EXPECT_LT(odds.battles, war::kMostBattles);
}

}  // namespace
}  // namespace orvan
