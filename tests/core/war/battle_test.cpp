/*
 * Tests the battle rules from the smallest piece upwards: the formulas for strength, output and
 * kills, then one strike between two stacks (ExBattle), one side's turn (AttrSoldier) and the
 * whole battle (AttrObj). Each level uses the one below, so the numbers worked out for the
 * formulas explain the kills expected of a strike. Strikes change the counts of the stacks they
 * are given in place, which is why the tests read the results from their own models and maps.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "engine/t_utils.h"
#include "model/game_random.h"
#include "model/records.h"
#include "world_builder.h"

namespace orvan {
namespace {

SoldierModel Stack(const std::string& name, int level, std::int64_t count) {
  return worlds::Stack(name, level, count);
}

// Stacks are keyed by their name, so the names in one call have to differ for each to keep its own
// entry.
SoldierMap MapOf(std::initializer_list<SoldierModel> stacks) {
  SoldierMap map;
  for (const SoldierModel& stack : stacks) map.Set(stack.Name(), stack);
  return map;
}

GeneralModel General(double buff) { return worlds::General("").Buff(buff); }

TUtils& Engine() { return TUtils::GetInstance(); }

TEST(GetAllOutput, RoundsTheRatioToTwoPlacesHalvesToEven) {
  // 1 / 8 = 0.125 and 3 / 8 = 0.375 are exact, so their hundredfold lies exactly on a half.
  EXPECT_DOUBLE_EQ(TUtils::GetAllOutput(8, 1), 8 / 1.12);
  EXPECT_DOUBLE_EQ(TUtils::GetAllOutput(8, 3), 8 / 1.38);
  // 20 × √50 is about 141.42, and 141.42 / 220 = 0.643 is rounded to 0.64.
  EXPECT_DOUBLE_EQ(TUtils::GetAllOutput(220, 20 * std::sqrt(50.0)), 220 / 1.64);
  EXPECT_DOUBLE_EQ(TUtils::GetAllOutput(100, 100), 50);
}

// For 100 soldiers of strength 22 this is 22 × 10 = 220, and a bonus of 0.2 makes it 220 × 1.2 =
// 264.
TEST(GetValue, BonusTimesStrengthTimesRootOfCount) {
  EXPECT_DOUBLE_EQ(TUtils::GetValue(22, 100, 0), 220);
  EXPECT_DOUBLE_EQ(TUtils::GetValue(22, 100, 0.2), 264);
  EXPECT_DOUBLE_EQ(TUtils::GetValue(20, 0, 0.5), 0);
}

TEST(KillNum, RoundsDownAndNeverOverflows) {
  // With 20 as second argument one kill costs 80 of output: 134.15 / 80 = 1.68 gives 1, 79.99
  // falls just short of the first kill and 160 gives exactly 2.
  EXPECT_EQ(TUtils::KillNum(134.15, 20), 1);
  EXPECT_EQ(TUtils::KillNum(79.99, 20), 0);
  EXPECT_EQ(TUtils::KillNum(160, 20), 2);
  // A stack of level 0 has no hit points; a giant output is capped rather than wrapped.
  EXPECT_EQ(TUtils::KillNum(0, 0), 0);
  EXPECT_EQ(TUtils::KillNum(5, 0), INT_MAX);
  EXPECT_EQ(TUtils::KillNum(1e300, 20), INT_MAX);
}

// 100 infantry attack with 22 × √100 = 220, 50 archers defend with 20 × √50 = 141.4. The output is
// 220 / 1.64 = 134.15, which at 80 a kill makes 1. Only the struck stack shrinks; the striker
// keeps its count.
TEST(ExBattle, WorkedExampleInfantryAgainstArchers) {
  struct Case {
    std::int64_t infantry;
    std::int64_t archers;
    std::int64_t kills;
  };
  for (const Case& c : {Case{100, 50, 1}, Case{1000, 500, 5}}) {
    SoldierModel striking("一级步兵", 1);
    striking.count = c.infantry;
    SoldierModel struck("一级弓兵", 1);
    struck.count = c.archers;
    EXPECT_EQ(Engine().ExBattle(0, 0, striking, struck), c.kills) << c.infantry;
    EXPECT_EQ(struck.count, c.archers - c.kills);
    EXPECT_EQ(striking.count, c.infantry);
  }
}

TEST(ExBattle, BonusRaisesAttackOfTheStrikerAndDefenceOfTheStruck) {
  // 10000 level-1 infantry on 10000 level-1 archers: A = 2200, D = 2000.
  struct Case {
    double striking;
    double struck;
    std::int64_t kills;
  };
  // Without a bonus 2200 / 1.91 = 1151.8 gives 14 kills. A striker's 0.2 raises A to 2640, and
  // 2640 / 1.76 = 1500 gives 18; the same bonus on the struck side raises D to 2400, and 2200 /
  // 2.09 = 1052.6 gives 13.
  for (const Case& c : {Case{0, 0, 14}, Case{0.2, 0, 18}, Case{0, 0.2, 13}}) {
    SoldierModel infantry("一级步兵", 1);
    infantry.count = 10000;
    SoldierModel archers("一级弓兵", 1);
    archers.count = 10000;
    EXPECT_EQ(Engine().ExBattle(c.striking, c.struck, infantry, archers), c.kills)
        << c.striking << " " << c.struck;
  }
}

// The formula alone would give the lone soldier no kill against a million, and the horde far more
// than three against the small stack. The minimum of one lets every battle move towards its end,
// but it holds only while both stacks have soldiers.
TEST(ExBattle, KillsAtLeastOneAndAtMostTheStack) {
  SoldierModel lone("一级步兵", 1);
  lone.count = 1;
  SoldierModel horde("三级弓兵", 3);
  horde.count = 1000000;
  EXPECT_EQ(Engine().ExBattle(0, 0, lone, horde), 1);
  EXPECT_EQ(horde.count, 999999);

  SoldierModel few("一级骑兵", 1);
  few.count = 3;
  EXPECT_EQ(Engine().ExBattle(0, 0, horde, few), 3);
  EXPECT_EQ(few.count, 0);
  EXPECT_EQ(Engine().ExBattle(0, 0, horde, few), 0);  // an empty stack loses nothing more

  SoldierModel empty("一级步兵", 1);
  EXPECT_EQ(Engine().ExBattle(0, 0, empty, horde), 0);
  EXPECT_EQ(horde.count, 999999);
}

// The fight lists hold pointers to stacks owned elsewhere, so dropping a pointer takes a stack out
// of the battle without touching the owner's record.
TEST(AttrSoldier, RemovesEmptiedStacksFromTheFightListOnly) {
  SoldierMap defenders = MapOf({Stack("一级弓兵", 1, 0)});
  SoldierModel attacker = Stack("一级步兵", 1, 10);
  std::vector<SoldierModel*> start{&attacker};
  std::vector<SoldierModel*> end{&defenders.ValueAt(0)};
  Engine().AttrSoldier(start, end, 0, 0);
  EXPECT_TRUE(end.empty());
  EXPECT_EQ(start.size(), 1U);
  ASSERT_EQ(defenders.size(), 1U);  // it stays in its map with count 0
  EXPECT_EQ(defenders.begin()->second.count, 0);

  // With an empty list on either side the turn does nothing, so callers need no check of their own
  // between two turns.
  std::vector<SoldierModel*> none;
  Engine().AttrSoldier(none, start, 0, 0);
  Engine().AttrSoldier(start, none, 0, 0);
  EXPECT_EQ(start[0]->count, 10);
}

// The attacker's missing stacks are decided before the defender's, so nobody against nobody is a
// loss. Generals alone do not make an army.
TEST(AttrObj, AttackerWithoutStacksLosesEvenAgainstAnEmptyCity) {
  SoldierMap attackers;
  SoldierMap defenders;
  EXPECT_FALSE(Engine().AttrObj({General(50)}, {}, attackers, defenders));
  SoldierMap garrison = MapOf({Stack("一级步兵", 1, 5)});
  EXPECT_FALSE(Engine().AttrObj({}, {}, attackers, garrison));
  EXPECT_EQ(garrison.begin()->second.count, 5);
}

// What counts here is that a stack exists, not that it has soldiers: even one of count 0 wins when
// the other side has no stack.
TEST(AttrObj, AnyStackTakesACityWithoutStacksWithoutABlow) {
  SoldierMap attackers = MapOf({Stack("一级步兵", 1, 0)});
  SoldierMap defenders;
  EXPECT_TRUE(Engine().AttrObj({}, {}, attackers, defenders));
  EXPECT_EQ(attackers.begin()->second.count, 0);
}

TEST(AttrObj, DefendersEmptyStackTakesOneStrikeThenLeaves) {
  SoldierMap attackers = MapOf({Stack("一级步兵", 1, 10)});
  SoldierMap defenders = MapOf({Stack("一级弓兵", 1, 0)});
  EXPECT_TRUE(Engine().AttrObj({}, {}, attackers, defenders));
  EXPECT_EQ(attackers.begin()->second.count, 10);  // nothing was left to strike back
}

// The buffs of a side's generals add up as percentages: 5 + 15 = 20 becomes a bonus of 0.2.
TEST(AttrObj, GeneralsOfBuffFiveAndFifteenFightAtOnePointTwo) {
  // With one stack a side every pick is index 0, so the battle is a fixed alternation of strikes
  // that can be replayed with the side bonus given directly.
  SoldierMap attackers = MapOf({Stack("一级步兵", 1, 5000)});
  SoldierMap defenders = MapOf({Stack("一级弓兵", 1, 5200)});
  SoldierModel infantry("一级步兵", 1);
  infantry.count = 5000;
  SoldierModel archers("一级弓兵", 1);
  archers.count = 5200;
  while (infantry.count > 0 && archers.count > 0) {
    Engine().ExBattle(0.2, 0, infantry, archers);
    // The attacker strikes first, and a wiped out stack must not strike back. The 0.2 now counts
    // as the defence of the infantry.
    if (archers.count > 0) Engine().ExBattle(0, 0.2, archers, infantry);
  }
  const bool won = Engine().AttrObj({General(5), General(15)}, {}, attackers, defenders);
  EXPECT_EQ(won, archers.count == 0);
  EXPECT_EQ(attackers.begin()->second.count, infantry.count);
  EXPECT_EQ(defenders.begin()->second.count, archers.count);
  EXPECT_TRUE(won) << "at 1.2 the smaller army wins; without the bonus it would lose";

  SoldierMap plainAttackers = MapOf({Stack("一级步兵", 1, 5000)});
  SoldierMap plainDefenders = MapOf({Stack("一级弓兵", 1, 5200)});
  EXPECT_FALSE(Engine().AttrObj({}, {}, plainAttackers, plainDefenders));
}

// The picks among several stacks are random, so the test checks what must hold for any sequence of
// draws: exactly one side is wiped out, and emptied stacks stay in their maps. The seed merely
// makes a run repeatable.
TEST(AttrObj, LargeMixedBattleEndsWithOneSideWipedOut) {
  GameRandom::Seed(11);
  SoldierMap attackers =
      MapOf({Stack("一级步兵", 1, 120000), Stack("三级弓兵", 3, 40000), Stack("二级骑兵", 2, 1)});
  SoldierMap defenders =
      MapOf({Stack("二级步兵", 2, 90000), Stack("一级骑兵", 1, 70000), Stack("五级弓兵", 5, 0)});
  const bool won = Engine().AttrObj({General(30)}, {General(10), General(12)}, attackers, defenders);
  std::int64_t attackersLeft = 0;
  for (const auto& [name, stack] : attackers) attackersLeft += stack.count;
  std::int64_t defendersLeft = 0;
  for (const auto& [name, stack] : defenders) defendersLeft += stack.count;
  EXPECT_EQ(won, defendersLeft == 0);
  EXPECT_EQ(won, attackersLeft > 0);
  EXPECT_EQ(attackers.size(), 3U);
  EXPECT_EQ(defenders.size(), 3U);
}

}  // namespace
}  // namespace orvan
