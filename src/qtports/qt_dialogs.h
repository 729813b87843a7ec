#pragma once

#include "ports/ports.h"

namespace orvan {

// The rules' dialogs on the dialog kit. Their callers have queued them to the UI thread already,
// so both are built at once, on top of whatever is shown.
class QtDialogs : public Dialogs {
 public:
  void ShowSimpleDialog(const std::string& title, const std::string& text,
                        std::function<void()> onConfirm) override;
  void ShowBattleReport(const BattleReport& report) override;
};

}  // namespace orvan
