/*
 * Turns a battle's report into display text, with one row builder run first for the attacker and
 * then for the defender.
 */
#include "actions/battle_report.h"

#include "actions/general_actions.h"

namespace orvan::actions {

std::string BattleStatusText(bool attackerWon) { return attackerWon ? kAttackerWonText : kDefenderWonText; }

ReportSide ReportSideRows(const StackTexts& before, const StackTexts& losses,
                          const std::vector<GeneralModel>& generals) {
  ReportSide side;
  side.stacks.reserve(before.size());
  for (const auto& [name, count] : before) {
    // Matched by name, not position; losses naming a stack absent from `before` get no row.
    const std::string* lost = losses.Find(name);
    side.stacks.push_back({name, count, lost == nullptr ? "0" : *lost});
  }
  side.generals.reserve(generals.size());
  for (const GeneralModel& general : generals)
    side.generals.push_back({general.name, BuffText(general.buff)});
  return side;
}

BattleReportView ReportView(const BattleReport& report) {
  // Filled by position: both sides share a type, so swapping them would still compile and show
  // each army under the other's heading.
  return {BattleStatusText(report.win),
          ReportSideRows(report.attackerBefore, report.attackerLosses, report.attackerGenerals),
          ReportSideRows(report.defenderBefore, report.defenderLosses, report.defenderGenerals)};
}

}  // namespace orvan::actions
