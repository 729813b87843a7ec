// The fight itself: stacks strike one another at random until one side has no stack left.

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/t_utils.h"
#include "model/general_model.h"
#include "model/soldier_model.h"
#include "model/x_utils.h"
#include "war/battle_odds.h"
#include "war/strike_budget.h"

namespace orvan {
namespace {

// A side's bonus: every general adds its buff, a per-cent value, to every stack of the side.
double BonusOf(const GeneralList& generals) {
  double bonus = 0;
  for (const GeneralModel& general : generals) bonus += general.buff / 100;
  return bonus;
}

// A stack in the fight, with the strengths its level and kind give it: they stay the same for the
// whole battle, so they are looked up once and not at every strike.
struct Fighter {
  SoldierModel* stack;
  double attack;
  double defence;
  double hp;
};

// The fight list of a side, written over `list`: its stacks themselves, so every loss lands in the
// map they came from. The map gains and loses no entry while the battle lasts, so the places stay put.
void FillFightList(SoldierMap& soldiers, std::vector<Fighter>& list) {
  list.clear();
  list.reserve(soldiers.size());
  soldiers.ForEachValue([&list](SoldierModel& soldier) {
    list.push_back({&soldier, static_cast<double>(soldier.GetAttr()), static_cast<double>(soldier.GetDef()),
                    static_cast<double>(soldier.GetHp())});
  });
}

// The fight lists of the battles on one thread, kept from battle to battle: once they have grown
// to the largest armies, a battle of the hour allocates none. A battle never starts another.
struct FightLists {
  std::vector<Fighter> attackers;
  std::vector<Fighter> defenders;
};
FightLists& ThisThreadsFightLists() {
  static thread_local FightLists lists;
  return lists;
}

// The picks of the game's own battles draw from the game's one random source, in the order the
// rules give; an estimate of the odds brings a source of its own (war/battle_odds.h), so it never
// moves the game's sequence of draws.
struct GameDraws {
  template <typename Stack>
  std::size_t Index(const std::vector<Stack>& list) {
    return static_cast<std::size_t>(XUtils::GetRandomNumInt(0, static_cast<int>(list.size()) - 1));
  }
};

struct OwnDraws {
  war::BattleRandom& random;
  template <typename Stack>
  std::size_t Index(const std::vector<Stack>& list) {
    return random.Index(list.size());
  }
};

template <typename Stack>
void RemoveAt(std::vector<Stack>& list, std::size_t index) {
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// One strike of `striking` at `struck`, given their strengths; returns the soldiers it killed.
std::int64_t Strike(double startBuff, double endBuff, SoldierModel& striking, double attackStrength,
                    SoldierModel& struck, double defenceStrength, double hp) {
  if (striking.count <= 0) return 0;
  const double attack = TUtils::GetValue(attackStrength, static_cast<double>(striking.count), startBuff);
  const double defence = TUtils::GetValue(defenceStrength, static_cast<double>(struck.count), endBuff);
  std::int64_t kills = TUtils::KillNum(TUtils::GetAllOutput(attack, defence), hp);
  // Every strike kills at least one soldier, so every battle ends; never more than the stack holds.
  if (kills < 1) kills = 1;
  if (kills > struck.count) kills = struck.count;
  struck.ReduceNum(kills);
  return kills;
}

std::int64_t Strike(double startBuff, double endBuff, const Fighter& striking, const Fighter& struck) {
  return Strike(startBuff, endBuff, *striking.stack, striking.attack, *struck.stack, struck.defence,
                struck.hp);
}

// A random stack of one side strikes a random stack of the other; a stack left without soldiers
// leaves its side's list.
template <typename Draws>
void StrikeOnce(std::vector<Fighter>& startList, std::vector<Fighter>& endList, double startBuff,
                double endBuff, Draws& draws) {
  if (startList.empty() || endList.empty()) return;
  const std::size_t striking = draws.Index(startList);
  const std::size_t struck = draws.Index(endList);
  Strike(startBuff, endBuff, startList[striking], endList[struck]);
  if (endList[struck].stack->count <= 0) RemoveAt(endList, struck);
  if (startList[striking].stack->count <= 0) RemoveAt(startList, striking);
}

// Strikes a battle fights one at a time. The game's own armies finish far sooner (a million
// soldiers a side take under 7,000 strikes); only stacks no game can raise (billions upon billions of
// soldiers, or soldiers of level 0 whose strikes kill one each) get past it, and their battle would
// otherwise hold the game for minutes or years.
constexpr std::int64_t kSingleStrikes = 100000;

// A strike past that point: the same draws and the same first strike, after which the striking
// stack goes on striking at that strength until the struck stack has lost an eighth of its soldiers.
// So every strike takes at least an eighth of a stack, and a battle ends within a few hundred
// strikes a stack.
template <typename Draws>
void StrikeInBulk(std::vector<Fighter>& startList, std::vector<Fighter>& endList, double startBuff,
                  double endBuff, Draws& draws) {
  if (startList.empty() || endList.empty()) return;
  const std::size_t striking = draws.Index(startList);
  const std::size_t struck = draws.Index(endList);
  SoldierModel& target = *endList[struck].stack;
  const std::int64_t kills = Strike(startBuff, endBuff, startList[striking], endList[struck]);
  if (kills > 0 && target.count > 0) target.ReduceNum(target.count / 8 / kills * kills);
  if (endList[struck].stack->count <= 0) RemoveAt(endList, struck);
  if (startList[striking].stack->count <= 0) RemoveAt(startList, striking);
}

// The exchanges of a battle until one side has no stack left: the attacker strikes first in every
// exchange, so without stacks it loses at once, and with any stack at all it takes a city that has
// none. The first `singleStrikes` strikes are fought one at a time, the rest in bulk.
struct FightResult {
  bool won = false;
  std::int64_t strikes = 0;
};

template <typename Draws>
FightResult Fight(std::vector<Fighter>& startList, std::vector<Fighter>& endList, double startBuff,
                  double endBuff, std::int64_t singleStrikes, Draws& draws) {
  FightResult result;
  while (!startList.empty()) {
    if (endList.empty()) {
      result.won = true;
      break;
    }
    if (result.strikes < singleStrikes) {
      StrikeOnce(startList, endList, startBuff, endBuff, draws);
      StrikeOnce(endList, startList, endBuff, startBuff, draws);
      result.strikes += 2;
    } else {
      StrikeInBulk(startList, endList, startBuff, endBuff, draws);
      StrikeInBulk(endList, startList, endBuff, startBuff, draws);
    }
  }
  return result;
}

std::vector<Fighter> FightList(std::vector<SoldierModel>& stacks) {
  std::vector<Fighter> list;
  list.reserve(stacks.size());
  for (SoldierModel& stack : stacks) {
    list.push_back({&stack, static_cast<double>(stack.GetAttr()), static_cast<double>(stack.GetDef()),
                    static_cast<double>(stack.GetHp())});
  }
  return list;
}

}  // namespace

double war::SideBonus(const GeneralList& generals) { return BonusOf(generals); }

war::CopyFight war::FightOnCopies(BattleSide& attacker, BattleSide& defender, BattleRandom& random) {
  std::vector<Fighter> startList = FightList(attacker.stacks);
  std::vector<Fighter> endList = FightList(defender.stacks);
  OwnDraws draws{random};
  // Outside the hour's budget: the battle as it is fought when its hour has strikes to spare.
  const FightResult result = Fight(startList, endList, attacker.bonus, defender.bonus, kSingleStrikes, draws);
  return {result.won, result.strikes};
}

bool TUtils::AttrObj(const GeneralList& startGeneralList, const GeneralList& endGeneralList,
                     SoldierMap& startSoldierMap, SoldierMap& endSoldierMap) {
  const double startBuff = BonusOf(startGeneralList);
  const double endBuff = BonusOf(endGeneralList);
  FightLists& lists = ThisThreadsFightLists();
  FillFightList(startSoldierMap, lists.attackers);
  FillFightList(endSoldierMap, lists.defenders);
  const std::int64_t singleStrikes = std::min(kSingleStrikes, StrikeBudget::Left());
  GameDraws draws;
  const FightResult result =
      Fight(lists.attackers, lists.defenders, startBuff, endBuff, singleStrikes, draws);
  StrikeBudget::Spend(result.strikes);
  return result.won;
}

void TUtils::AttrSoldier(std::vector<SoldierModel*>& startList, std::vector<SoldierModel*>& endList,
                         double startBuff, double endBuff) {
  if (startList.empty() || endList.empty()) return;
  GameDraws draws;
  const std::size_t striking = draws.Index(startList);
  const std::size_t struck = draws.Index(endList);
  ExBattle(startBuff, endBuff, *startList[striking], *endList[struck]);
  if (endList[struck]->count <= 0) RemoveAt(endList, struck);
  if (startList[striking]->count <= 0) RemoveAt(startList, striking);
}

std::int64_t TUtils::ExBattle(double startPolitics, double endPolitics, SoldierModel& startSoldier,
                              SoldierModel& endSoldier) {
  return Strike(startPolitics, endPolitics, startSoldier, startSoldier.GetAttr(), endSoldier,
                endSoldier.GetDef(), endSoldier.GetHp());
}

double TUtils::GetValue(double pDamage, double pNum, double restraint) {
  return (1 + restraint) * pDamage * std::sqrt(pNum);
}

double TUtils::GetAllOutput(double attr, double def) {
  // def / attr to two places, halves to the even neighbour (the default rounding mode).
  const double ratio = std::nearbyint(def / attr * 100) / 100;
  return attr / (ratio + 1);
}

int TUtils::KillNum(double allOutput, double hp) {
  const double kills = std::floor(allOutput / (hp * 4));
  // Stacks of a level without strength (0 hit points) or of absurd size must not make the cast
  // undefined: nothing or a non-number kills none (the caller then kills one), too much is capped.
  if (!(kills >= 0)) return 0;
  if (kills >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(kills);
}

}  // namespace orvan
