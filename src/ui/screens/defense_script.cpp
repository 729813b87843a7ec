#include "ui/screens/defense_script.h"

#include <QPointer>

#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/screens/command_dialog.h"
#include "ui/screens/outcome_toast.h"
#include "ui/screens/scenes_utils.h"

namespace orvan::ui {

namespace {

using actions::DefenceWork;

// The template's names of a work's elements: "wall" or "trap" followed by "Level", "Hp", "More".
std::string ElementOf(DefenceWork work, const char* part) {
  // kWall with "Hp" gives "wallHp"; a work other than kWall is named "trap".
  return std::string(work == DefenceWork::kWall ? "wall" : "trap") + part;
}

// Opened and Names both loop over this list, so the elements that are declared and those that are
// filled stay the same.
constexpr DefenceWork kWorks[] = {DefenceWork::kWall, DefenceWork::kTraps};

}  // namespace

void ScenesUtils::ShowDefense() { ShowScreen<DefenseScript>(DefenseScript::kTemplate); }

void DefenseScript::Opened() {
  city_ = City();
  if (!city_) return;
  // Both works' texts in one locked read, so they show one hour of the game.
  GameStateLock lock;
  for (DefenceWork work : kWorks) {
    ShowLevel(work);
    ShowValue(work);
    Find(ElementOf(work, "More")).OnClick([this, work] { OpenMenu(work); });
  }
}

void DefenseScript::ShowLevel(DefenceWork work) {
  Find(ElementOf(work, "Level")).SetText(actions::DefenceTextsOf(*city_, work).level);
  Find(ElementOf(work, "Price")).SetText(actions::DefenceUpgradePriceText(*city_, work));
}

void DefenseScript::ShowValue(DefenceWork work) {
  Find(ElementOf(work, "Hp")).SetText(actions::DefenceTextsOf(*city_, work).value);
}

void DefenseScript::OpenMenu(DefenceWork work) {
  actions::DefenceMenu menu = actions::DefenceMenuOf(*city_, work);
  if (menu.options.empty()) return;
  QPointer<DefenseScript> self(this);
  // While the work is being raised the first entry is its remaining time, which does nothing.
  Alert::ShowSelectListDialog(std::move(menu.options), menu.title, [self, work](const std::string& option) {
    if (!self) return;
    if (option == actions::kDefenceUpgradeOption) {
      self->AskUpgrade(work);
    } else if (option == actions::kDefenceFillOption) {
      self->AskFill(work);
    }
  });
}

void DefenseScript::AskUpgrade(DefenceWork work) {
  // The level shown stays as it was until the screen opens again.
  AskCommand(city_.World(), actions::UpgradeDefence{city_.Id(), work});
}

void DefenseScript::AskFill(DefenceWork work) {
  if (const actions::Outcome stock = actions::CheckFillStock(*city_, work); !stock.done) {
    ToastOutcome(stock);
    return;
  }
  QPointer<DefenseScript> self(this);
  Alert::ShowSliderDiaog(
      actions::FillMaximum(*city_, work), actions::kFillCountTitle,
      [self, city = city_, work](std::int64_t count) {
        const actions::Outcome filled = ApplyIn(city.World(), actions::FillDefence{city.Id(), work, count});
        ToastOutcome(filled);
        if (filled.done && self) self->ShowValue(work);
      });
}

TemplateNames DefenseScript::Names() {
  TemplateNames names{.elements = {BackName()}};
  for (DefenceWork work : kWorks) {
    names.elements.push_back({ElementOf(work, "Level"), ElementKind::kText});
    names.elements.push_back({ElementOf(work, "Hp"), ElementKind::kText});
    names.elements.push_back({ElementOf(work, "Price"), ElementKind::kText});
    names.elements.push_back({ElementOf(work, "More"), ElementKind::kButton});
  }
  return names;
}

}  // namespace orvan::ui
