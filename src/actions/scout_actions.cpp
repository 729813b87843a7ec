/*
 * Lets the player pay to scout another owner's city, and turns the stored report into dialog text
 * and battle odds. Scout saves a snapshot of the target in `state.scoutReports`, and the views and
 * odds read that snapshot rather than the city as it is now. For the odds, PlanOdds gathers its
 * inputs under the lock, PendingOddsLine gives the line to show meanwhile, and EstimateOddsLine
 * runs the estimate from the plan alone.
 */
#include "actions/scout_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actions/action_rules.h"
#include "actions/command_body.h"
#include "actions/map_side_checks.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/orvan_global.h"
#include "model/saturating.h"
#include "model/scout_report.h"
#include "model/soldier_model.h"

namespace orvan::actions {
namespace {

constexpr std::size_t kTopGenerals = 3;

// Dated with the game's own clock, from which the report's age is later worked out.
ScoutReport ReportOf(const OrvanGlobal& state, const CityModel& city) {
  ScoutReport report;
  report.cityId = city.id;
  report.date = state.timeDate;
  report.name = city.Name();
  report.ascription = city.Ascription();
  report.color2 = city.color2;
  report.level = city.level;
  // Copies: the city's stacks and generals change on, the report does not.
  report.soldierMap = city.soldierMap;
  report.generalList = city.generalList;
  return report;
}

// Clamped at 0, so a report dated after the current game time reads as fresh instead of having a
// negative age.
std::int64_t AgeInHours(const OrvanGlobal& state, const ScoutReport& report) {
  return std::max<std::int64_t>(0, ElapsedHours(report.date, state.timeDate));
}

std::string StrengthText(const SoldierModel& stack) {
  return "攻" + std::to_string(stack.GetAttr()) + " 防" + std::to_string(stack.GetDef()) + " 血" +
         std::to_string(stack.GetHp());
}

// A bonus as the general screen shows one (a buff of 50 is "0.5%"), but to three places: a scout
// counts roughly, and the buffs' sums and level-ups carry float noise ("0.7929999999999999").
std::string ReportBuffText(double buff) {
  char text[32];
  // Three places are always printed, so the zero stripping below stops at the point at the latest:
  // a buff of 1000 goes "10.000", "10.", "10" and keeps its whole-number zero. A tiny negative
  // such as -0.04 prints "-0.000", strips to "-0" and is shown as "0".
  std::snprintf(text, sizeof text, "%.3f", buff / 100);
  std::string shown = text;
  while (shown.back() == '0') shown.pop_back();
  if (shown.back() == '.') shown.pop_back();
  if (shown == "-0") shown = "0";
  return shown + "%";
}

// Sorts a copy, leaving the report's own list in its stored order. Fewer than three generals give
// fewer rows.
std::vector<ScoutGeneralRow> TopGenerals(const GeneralList& generals) {
  GeneralList sorted = generals;
  // Equal bonuses keep the city's order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const GeneralModel& a, const GeneralModel& b) { return a.buff > b.buff; });
  std::vector<ScoutGeneralRow> rows;
  for (std::size_t i = 0; i < sorted.size() && i < kTopGenerals; ++i) {
    rows.push_back({sorted[i].name, ReportBuffText(sorted[i].buff)});
  }
  return rows;
}

double BuffSum(const GeneralList& generals) {
  double sum = 0;
  for (const GeneralModel& general : generals) sum += general.buff;
  return sum;
}

std::int64_t SoldierSum(const SoldierMap& stacks) {
  std::int64_t sum = 0;
  // SaturatingAdd instead of a plain +, because overflowing a signed 64-bit sum is undefined
  // behaviour.
  for (const auto& [name, stack] : stacks) sum = SaturatingAdd(sum, stack.count);
  return sum;
}

// Halves round away from zero, so 61.5 reads "62".
std::string RoundedText(double value) {
  return std::to_string(static_cast<std::int64_t>(std::llround(value)));
}

}  // namespace

namespace detail {

// `city` is the player's city that pays and `target` the one scouted. The existence check comes
// before the ownership check so that an unknown id and a foreign city get different refusals.
Outcome Run(Step& step, OrvanGlobal& state, const Scout& command) {
  if (map_side::CityOrNull(state, command.city) == nullptr) return Outcome::Refused(map_side::kNoSuchCity);
  CityModel* city = map_side::PlayerCityOrNull(state, command.city);
  if (city == nullptr) return Outcome::Refused(map_side::kNotPlayersCity);
  const CityModel* target = map_side::CityOrNull(state, command.target);
  if (target == nullptr) return Outcome::Refused(map_side::kNoSuchCity);
  if (target->IsPlayers()) return Outcome::Refused(kCannotScoutOwnCity);
  if (step.StopsBeforeChange({kScoutQuestion, kScoutPrice, 0})) return {};
  // Payment is the last thing that can refuse. The report is kept only after it succeeds, so a
  // city short of gold gets no report.
  if (!city->ReduceGolds(kScoutPrice)) return Outcome::Refused(kGoldShort);
  state.scoutReports.Keep(ReportOf(state, *target));
  return Charged({}, kScoutPrice, 0);
}

}  // namespace detail

const ScoutReport* FindScoutReport(const OrvanGlobal& state, int cityId) {
  return state.scoutReports.Find(cityId);
}

bool HasScoutReport(const OrvanGlobal& state, int cityId) {
  GameStateLock lock;
  return FindScoutReport(state, cityId) != nullptr;
}

// Whole days are counted by dropping the remainder: 23 hours is "23小时前", 24 and 47 are both "1天前".
std::string ScoutAgeText(std::int64_t hours) {
  if (hours < 1) return "刚刚";
  if (hours < 24) return std::to_string(hours) + "小时前";
  return std::to_string(hours / 24) + "天前";
}

std::optional<ScoutReportView> ViewScoutReport(const OrvanGlobal& state, int cityId) {
  GameStateLock lock;
  const ScoutReport* report = FindScoutReport(state, cityId);
  if (!report) return std::nullopt;
  ScoutReportView view;
  view.cityName = report->name;
  // The owner's id and colour are those of the scouting, while the name is looked up in the
  // current state. An id of 0 or less, or one no country has, shows as ownerless.
  const CountryModel* owner = report->ascription > 0 ? state.FindCountry(report->ascription) : nullptr;
  view.ownerless = owner == nullptr;
  view.ownerName = owner ? owner->name : "无";
  view.ownerColour = report->color2;
  view.level = "LV" + std::to_string(report->level);
  view.dateLine = report->date.ToLogDate() + " (" + ScoutAgeText(AgeInHours(state, *report)) + ")";
  view.soldierTotal = "兵力:" + std::to_string(SoldierSum(report->soldierMap));
  for (const auto& [name, stack] : report->soldierMap) {
    view.stacks.push_back({stack.Name(), std::to_string(stack.count), StrengthText(stack)});
  }
  view.generalCount = "武将:" + std::to_string(report->generalList.size()) + "人";
  view.generalBonus = "加成合计:" + ReportBuffText(BuffSum(report->generalList));
  view.topGenerals = TopGenerals(report->generalList);
  return view;
}

std::string ScoutMarkText(const OrvanGlobal& state, int cityId) {
  const ScoutReport* report = FindScoutReport(state, cityId);
  return report ? ScoutAgeText(AgeInHours(state, *report)) : std::string();
}

OddsPlan PlanOdds(const OrvanGlobal& state, int targetId, const SoldierMap& army,
                  const GeneralList& generals) {
  GameStateLock lock;
  OddsPlan plan;
  const CityModel* target = map_side::CityOrNull(state, targetId);
  // An unknown target counts as no battle, just like a city of the player's. `scouted` is set only
  // past this point, so a plan made here never has it without `fights`.
  plan.fights = target != nullptr && !target->IsPlayers();
  if (!plan.fights) return plan;
  const ScoutReport* report = FindScoutReport(state, targetId);
  if (!report) return plan;
  plan.scouted = true;
  plan.age = ScoutAgeText(AgeInHours(state, *report));
  // The attacker comes from the army and generals passed in, the defender from the report, so
  // changes in the garrison since the scouting do not show in the odds.
  plan.attacker = war::SideOf(army, generals);
  plan.defender = war::SideOf(report->soldierMap, report->generalList);
  return plan;
}

std::string PendingOddsLine(const OddsPlan& plan) {
  if (!plan.fights) return {};
  if (!plan.scouted) return kUnscoutedLine;
  return "据侦察(" + plan.age + "):正在估算胜算…";
}

std::string OddsLine(const OddsPlan& plan, const war::Odds& odds) {
  if (!plan.fights) return {};
  if (!plan.scouted) return kUnscoutedLine;
  // `winChance` is a fraction, so 0.62 is shown as 62%.
  return "据侦察(" + plan.age + "):胜算约" + RoundedText(odds.winChance * 100) + "%，预计损失约" +
         RoundedText(odds.expectedLosses) + "兵";
}

std::string EstimateOddsLine(const OddsPlan& plan, std::uint64_t seed) {
  // Testing `scouted` covers both cases without an estimate: PendingOddsLine then returns either
  // the empty line or the unscouted one, and no simulation is run.
  if (!plan.scouted) return PendingOddsLine(plan);
  return OddsLine(plan, war::EstimateOdds(plan.attacker, plan.defender, seed));
}

}  // namespace orvan::actions
