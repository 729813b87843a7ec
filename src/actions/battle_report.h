#pragma once

#include <string>
#include <vector>

#include "ports/ports.h"

// The battle report dialog: what it shows of a battle the player took part in. The report is the
// battle's own copy, handed to the UI thread, so reading it takes no lock.
namespace orvan::actions {

inline constexpr char kAttackerWonText[] = "进攻方胜利";
inline constexpr char kDefenderWonText[] = "防守方胜利";
inline constexpr char kPlayerWonText[] = "我军胜利";
inline constexpr char kPlayerLostText[] = "我军战败";
// The owner of an ownerless city, where the report names the defending country.
inline constexpr char kNoOwnerText[] = "无主";

// One stack of a side: its name, its count before the fight and the soldiers it lost. A stack that
// was wiped out shows the same number under both.
struct ReportStackRow {
  std::string name;
  std::string num;
  std::string die;
  bool operator==(const ReportStackRow&) const = default;
};
// One general of a side and its bonus ("0.5%").
struct ReportGeneralRow {
  std::string name;
  std::string buff;
  bool operator==(const ReportGeneralRow&) const = default;
};
struct ReportSide {
  std::vector<ReportStackRow> stacks;
  std::vector<ReportGeneralRow> generals;
};
struct BattleReportView {
  // Where and between whom ("风宵主城之战 · 大汉国 攻 风宵国"); empty for a report that names no city.
  std::string battleName;
  // "我军胜利" or "我军战败" when the player's country fought; empty otherwise.
  std::string playerResult;
  std::string status;
  ReportSide attacker;
  ReportSide defender;
  // The player's country fought and won: the verdict is shown in jade, a defeat in vermilion.
  bool playerWon = false;
};

std::string BattleStatusText(bool attackerWon);
std::string BattleNameText(const BattleReport& report);
std::string PlayerResultText(const BattleReport& report);
// A side's rows: its stacks in the order the battle listed them, each with its losses (a stack the
// losses do not name lost nothing), and its generals in order.
ReportSide ReportSideRows(const StackTexts& before, const StackTexts& losses,
                          const std::vector<GeneralModel>& generals);
BattleReportView ReportView(const BattleReport& report);

}  // namespace orvan::actions
