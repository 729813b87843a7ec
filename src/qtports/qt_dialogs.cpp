#include "qtports/qt_dialogs.h"

#include <QLoggingCategory>
#include <utility>

#include "ui/dialogs/alert.h"

namespace orvan {

Q_LOGGING_CATEGORY(lcBattle, "orvan.battle")

void QtDialogs::ShowSimpleDialog(const std::string& title, const std::string& text,
                                 std::function<void()> onConfirm) {
  ui::Alert::ShowSimpleDialog(title, text, std::move(onConfirm));
}

void QtDialogs::ShowBattleReport(const BattleReport& report) {
  qCInfo(lcBattle) << (report.win ? "battle won by the attacker:" : "battle held by the defender:")
                   << report.attackerBefore.size() << "attacking stacks," << report.defenderBefore.size()
                   << "defending stacks";
}

}  // namespace orvan
