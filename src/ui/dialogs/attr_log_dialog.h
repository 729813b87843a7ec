#pragma once

#include <string>

#include "actions/battle_report.h"
#include "ui/kit/component.h"

namespace orvan::ui {

// "dialog/journey/attrLog": the report of a battle the player took part in, as the core reads it
// (actions/battle_report.h). It stays until its back button, whatever the game does meanwhile.
class AttrLogDialog : public Component {
  Q_OBJECT
 public:
  AttrLogDialog(const Node& root, actions::BattleReportView view);
  void Open() override;
  static TemplateNames Names();

  void SetStatus(const std::string& status);
  // The attacker's half and the defender's.
  void ShowStart(const actions::ReportSide& side);
  void ShowEnd(const actions::ReportSide& side);

 private:
  void ShowSide(const actions::ReportSide& side, const char* soldierBox, const char* generalBox);

  actions::BattleReportView view_;
};

}  // namespace orvan::ui
