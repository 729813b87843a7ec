/*
 * Turns the report of a finished battle into the texts and rows that a dialog shows. ReportView
 * assembles the whole view from the other functions, which read only their arguments and change
 * nothing.
 */
#include "actions/battle_report.h"

#include "actions/general_actions.h"
#include "model/records_fwd.h"

namespace orvan::actions {

std::string BattleStatusText(bool attackerWon) { return attackerWon ? kAttackerWonText : kDefenderWonText; }

std::string BattleNameText(const BattleReport& report) {
  if (report.cityName.empty()) return "";
  auto countryText = [](const std::string& name) { return name.empty() ? std::string(kNoOwnerText) : name; };
  return report.cityName + "之战 · " + countryText(report.attackerCountryName) + " 攻 " +
         countryText(report.defenderCountryName);
}

bool PlayerFought(const BattleReport& report) {
  // The two tests must differ, so a battle with the player's country on neither side, or on both,
  // does not count.
  return (report.attackerCountryId == kPlayerCountryId) != (report.defenderCountryId == kPlayerCountryId);
}

bool PlayerWon(const BattleReport& report) {
  // `win` is the attacker's result: a defending player has won when it is false (false == false).
  // Without PlayerFought, a defender's victory between two other countries would pass the same
  // comparison.
  return PlayerFought(report) && report.win == (report.attackerCountryId == kPlayerCountryId);
}

std::string PlayerResultText(const BattleReport& report) {
  if (!PlayerFought(report)) return "";
  return PlayerWon(report) ? kPlayerWonText : kPlayerLostText;
}

ReportSide ReportSideRows(const StackTexts& before, const StackTexts& losses,
                          const std::vector<GeneralModel>& generals) {
  ReportSide side;
  side.stacks.reserve(before.size());
  // Rows follow `before`, so a stack named only in `losses` gets none.
  for (const auto& [name, count] : before) {
    const std::string* lost = losses.Find(name);
    side.stacks.push_back({name, count, lost == nullptr ? "0" : *lost});
  }
  side.generals.reserve(generals.size());
  for (const GeneralModel& general : generals)
    side.generals.push_back({general.name, BuffText(general.buff)});
  return side;
}

BattleReportView ReportView(const BattleReport& report) {
  // The values fill BattleReportView by position; the first three are all strings, so swapping
  // them would still compile.
  return {BattleNameText(report),
          PlayerResultText(report),
          BattleStatusText(report.win),
          ReportSideRows(report.attackerBefore, report.attackerLosses, report.attackerGenerals),
          ReportSideRows(report.defenderBefore, report.defenderLosses, report.defenderGenerals),
          PlayerWon(report)};
}

}  // namespace orvan::actions
