#pragma once

#include "ports/ports.h"

namespace orvan {

// The rules' dialogs on the dialog kit. Their callers have queued them to the UI thread already,
// so the message and the report are built at once, on top of whatever is shown; the question, asked
// by the loading of a save on the UI thread, comes at the kit's next turn like every other question.
class QtDialogs : public Dialogs {
 public:
  void ShowSimpleDialog(const std::string& title, const std::string& text,
                        std::function<void()> onConfirm) override;
  void ShowDoubleDialog(const std::string& title, const std::string& text,
                        std::function<void()> onConfirm) override;
  void ShowBattleReport(const BattleReport& report) override;
};

}  // namespace orvan
