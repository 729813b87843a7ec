// Battles of armies no game can raise end at once, and battles of the game's own armies are fought
// strike by strike exactly as before.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/t_utils.h"
#include "model/game_random.h"
#include "model/records.h"

namespace orvan {
namespace {

// The digit in a name is the stack's index and not its level; it keeps the keys apart once the
// three kinds repeat. Four stacks become 0级步兵, 1级弓兵, 2级骑兵 and 3级步兵, all of the given level.
SoldierMap Army(int level, std::int64_t perStack, int stacks) {
  SoldierMap army;
  const char* kinds[] = {"步兵", "弓兵", "骑兵"};
  for (int i = 0; i < stacks; ++i) {
    const std::string name = std::to_string(i) + "级" + kinds[i % 3];
    SoldierModel stack(name, level);
    stack.count = perStack;
    army.Set(name, stack);
  }
  return army;
}

std::vector<std::int64_t> Counts(const SoldierMap& army) {
  std::vector<std::int64_t> counts;
  for (const auto& [name, stack] : army) counts.push_back(stack.count);
  return counts;
}

// The battle as it is fought strike by strike, with no bound: the yardstick of an ordinary battle.
bool StrikeByStrike(SoldierMap& attackers, SoldierMap& defenders) {
  // The lists point into the two maps, so the maps must stay in place during the fight, and the
  // counts left in them are the result.
  TUtils& engine = TUtils::GetInstance();
  std::vector<SoldierModel*> start, end;
  attackers.ForEachValue([&start](SoldierModel& stack) { start.push_back(&stack); });
  defenders.ForEachValue([&end](SoldierModel& stack) { end.push_back(&stack); });
  while (!start.empty()) {
    if (end.empty()) return true;
    engine.AttrSoldier(start, end, 0, 0);
    // If the first turn emptied the defenders, this one does nothing, and the loop then returns
    // the win.
    engine.AttrSoldier(end, start, 0, 0);
  }
  return false;
}

TEST(BoundedBattle, AnOrdinaryBattleIsFoughtStrikeByStrike) {
  SoldierMap attackers = Army(3, 400000, 3), defenders = Army(2, 300000, 4);
  // A battle uses up the counts of its armies, so the second run needs equal armies of its own.
  SoldierMap attackersAgain = Army(3, 400000, 3), defendersAgain = Army(2, 300000, 4);
  GameRandom::Seed(99);
  const bool won = TUtils::GetInstance().AttrObj({}, {}, attackers, defenders);
  // One draw after the battle shows where the random sequence stands; a battle that drew more or
  // fewer numbers would very likely give another value here.
  const std::int32_t drawAfter = GameRandom::NonNegative();
  GameRandom::Seed(99);
  EXPECT_EQ(StrikeByStrike(attackersAgain, defendersAgain), won);
  EXPECT_EQ(GameRandom::NonNegative(), drawAfter) << "the same draws, as many of them";
  EXPECT_EQ(Counts(attackers), Counts(attackersAgain));
  EXPECT_EQ(Counts(defenders), Counts(defendersAgain));
}

// The test has no time limit of its own: a battle fought one kill at a time over 10^15 soldiers
// would simply not return.
TEST(BoundedBattle, BattlesOfAbsurdArmiesEnd) {
  struct Case {
    const char* name;
    int level;
    std::int64_t perStack;
    int stacks;
  };
  const Case cases[] = {
      {"stacks of 2^62", 1, std::int64_t{1} << 62, 3},
      {"level 0, whose strikes kill one each", 0, 1000000000000000, 2},
      {"many stacks of level 0", 0, 1000000000000, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRandom::Seed(5);
    SoldierMap attackers = Army(c.level, c.perStack, c.stacks),
               defenders = Army(c.level, c.perStack, c.stacks);
    const bool won = TUtils::GetInstance().AttrObj({}, {}, attackers, defenders);
    const SoldierMap& loser = won ? defenders : attackers;
    for (std::int64_t count : Counts(loser)) EXPECT_EQ(count, 0);
    // Three stacks of 2^62 add up to more than a 64-bit signed integer holds, so a count that
    // wrapped round could show up as negative on either side.
    for (const SoldierMap* side : {&attackers, &defenders}) {
      for (std::int64_t count : Counts(*side)) EXPECT_GE(count, 0);
    }
  }
}

}  // namespace
}  // namespace orvan
