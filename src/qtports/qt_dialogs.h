#pragma once

#include "ports/ports.h"

namespace orvan {

// The rules' dialogs: messages through the dialog kit. The battle report's own dialog is not
// built yet, so a report is written to the log.
class QtDialogs : public Dialogs {
 public:
  void ShowSimpleDialog(const std::string& title, const std::string& text,
                        std::function<void()> onConfirm) override;
  void ShowBattleReport(const BattleReport& report) override;
};

}  // namespace orvan
