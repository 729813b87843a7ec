#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actions/outcome.h"
#include "model/color.h"
#include "model/records_fwd.h"
#include "war/battle_odds.h"

// Scouting a city of another owner before an attack (the scouting itself is a command,
// actions/command.h), its report, and the odds of the attack that the report gives. Every function
// takes the game-state lock itself unless it says otherwise.
namespace orvan::actions {

inline constexpr std::int64_t kScoutPrice = 100;
inline constexpr char kScoutQuestion[] = "侦察需铜钱x100,是否确定?";
inline const std::string kCannotScoutOwnCity = "不能侦察本国城池";
inline constexpr char kScoutReportTitle[] = "侦察报告";
inline constexpr char kUnscoutedLine[] = "未侦察，胜负难料";

// The latest report of a city, or nullptr when it was never scouted. The caller holds the lock.
const ScoutReport* FindScoutReport(const OrvanGlobal& state, int cityId);
bool HasScoutReport(const OrvanGlobal& state, int cityId);

// How old a report is: "刚刚" within the hour, "5小时前" within the day, then "3天前".
std::string ScoutAgeText(std::int64_t hours);

// What the report dialog shows.
struct ScoutStackRow {
  std::string name;
  std::string count;
  std::string strength;  // per soldier: "攻22 防25 血20"
};
struct ScoutGeneralRow {
  std::string name;
  std::string buff;  // as the general screen shows it, to three places: "1.5%" for a buff of 150
};
struct ScoutReportView {
  std::string cityName;
  std::string ownerName;  // "无" for an ownerless city
  Color ownerColour{};
  bool ownerless = true;
  std::string level;         // "LV3"
  std::string dateLine;      // "0700/03/02 (3天前)"
  std::string soldierTotal;  // "兵力:252"
  std::vector<ScoutStackRow> stacks;
  std::string generalCount;                  // "武将:12人"
  std::string generalBonus;                  // "加成合计:" + the buffs' sum as a buff is shown
  std::vector<ScoutGeneralRow> topGenerals;  // the three of the largest buff, largest first
};
std::optional<ScoutReportView> ViewScoutReport(const OrvanGlobal& state, int cityId);

// The small mark of a scouted city's map tile: the report's age; empty when never scouted. The
// caller holds the lock.
std::string ScoutMarkText(const OrvanGlobal& state, int cityId);

// The odds line of the go question, from copies taken under the lock: the army picked and the
// report's garrison. A march to a city of the player's fights no battle and has no line; without
// a report `scouted` is false and the line is "未侦察，胜负难料".
struct OddsPlan {
  bool fights = false;
  bool scouted = false;
  std::string age;
  war::BattleSide attacker;
  war::BattleSide defender;
};
OddsPlan PlanOdds(const OrvanGlobal& state, int targetId, const SoldierMap& army,
                  const GeneralList& generals);
// The line the go question shows at once: "" for no battle, "未侦察，胜负难料" without a report, else
// while the estimate runs "据侦察(3天前):正在估算胜算…".
std::string PendingOddsLine(const OddsPlan& plan);
// "据侦察(3天前):胜算约62%，预计损失约140兵"
std::string OddsLine(const OddsPlan& plan, const war::Odds& odds);
// The plan's estimate and line at once (the estimate runs without the lock, on the copies).
std::string EstimateOddsLine(const OddsPlan& plan, std::uint64_t seed = war::kOddsSeed);

}  // namespace orvan::actions
