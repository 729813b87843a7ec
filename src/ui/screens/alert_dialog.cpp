/*
 * Offers the buildings for one empty plot and starts the chosen one. Opening the dialog pairs the
 * building table with the template's buttons by position and prices each through a dry run in the
 * city's world. A click asks for confirmation and then applies the command; success runs the
 * caller's callback, a refusal is toasted, and both end by dismissing the dialog.
 */
#include "ui/screens/alert_dialog.h"

#include <QPointer>
#include <string>
#include <utility>
#include <vector>

#include "actions/quote_text.h"
#include "model/orvan_global.h"
#include "ui/screens/command_dialog.h"
#include "ui/screens/outcome_toast.h"

namespace orvan::ui {

namespace {

// Buttons count from 1 and the table from 0, so index 0 gives "Box/list/b1" and index 5
// "Box/list/b6".
std::string ButtonPath(std::size_t index) { return "Box/list/b" + std::to_string(index + 1); }

}  // namespace

void AlertDialog::ShowBuildAlert(const CityHandle& city, std::size_t plot, std::function<void()> callback) {
  Open<BuildAlert>(kBuildTemplate, city, plot, std::move(callback));
}

BuildAlert::BuildAlert(const Node& root, CityHandle city, std::size_t plot, std::function<void()> callback)
    : Component(root), city_(std::move(city)), plot_(plot), callback_(std::move(callback)) {}

void BuildAlert::Open() {
  Find("Box/back").OnClick([this] { Alert::Dismiss(Root()); });
  const std::vector<actions::BuildingChoice> choices = actions::BuildingChoices();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Node button = Find(ButtonPath(i));
    button.SetText("name", choices[i].name);
    // A building whose dry run is refused shows an empty price but keeps its click, which repeats
    // the dry run and toasts the refusal.
    button.SetText("price", PriceTextOf(city_.World(), actions::Build{city_.Id(), plot_, choices[i].name}));
    button.OnClick([this, choice = choices[i]] { Ask(choice); });
  }
}

void BuildAlert::Ask(const actions::BuildingChoice& choice) {
  QPointer<BuildAlert> self(this);
  AskCommand(city_.World(), actions::Build{city_.Id(), plot_, choice.name},
             [self](const actions::Outcome& built) {
               if (!self) return;
               if (built.done) {
                 if (self->callback_) self->callback_();
               } else {
                 ToastOutcome(built);
               }
               // The callback is the caller's code and may have deleted this dialog, so the
               // pointer is tested again.
               if (self) Alert::Dismiss(self->Root());
             });
}

TemplateNames BuildAlert::Names() {
  TemplateNames names{.elements = {{"Box/back", ElementKind::kButton}}};
  for (std::size_t i = 0; i < actions::BuildingChoices().size(); ++i) {
    names.elements.push_back({ButtonPath(i), ElementKind::kButton});
    names.elements.push_back({ButtonPath(i) + "/name", ElementKind::kText});
    names.elements.push_back({ButtonPath(i) + "/price", ElementKind::kText});
  }
  return names;
}

}  // namespace orvan::ui
