/*
 * Passes each dialog request straight to the Alert kit, handing over the confirm action with it.
 * There is no thread check here, so callers must already be on the UI thread.
 */
#include "qtports/qt_dialogs.h"

#include <utility>

#include "ui/dialogs/alert.h"

namespace orvan {

void QtDialogs::ShowSimpleDialog(const std::string& title, const std::string& text,
                                 std::function<void()> onConfirm) {
  ui::Alert::OpenSimpleDialog(title, text, std::move(onConfirm));
}

void QtDialogs::ShowDoubleDialog(const std::string& title, const std::string& text,
                                 std::function<void()> onConfirm) {
  ui::Alert::ShowDoubleDialog(title, text, std::move(onConfirm));
}

void QtDialogs::ShowBattleReport(const BattleReport& report) { ui::Alert::OpenAttrLogDialog(report); }

}  // namespace orvan
