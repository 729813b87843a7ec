/*
 * Offers the soldiers a city can train and takes the order for a number of them. The list dialog
 * reads its rows and prices once as it opens; a row's button checks that the queue has room and
 * then opens the count dialog, whose confirmation applies the training command and toasts the
 * result. The city is passed along as a handle, copied into each handler, so the handlers do not
 * depend on the caller's variable.
 */
#include "ui/screens/soldier_alert.h"

#include <string>
#include <utility>
#include <vector>

#include "actions/soldier_actions.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/dialogs/count_alert.h"
#include "ui/kit/rows.h"
#include "ui/screens/command_dialog.h"
#include "ui/screens/outcome_toast.h"

namespace orvan::ui {

namespace {

constexpr char kRowsPath[] = "Box/Scroll View/Viewport/Content";

// A trainable soldier and its price as its row shows them.
struct TrainableLine {
  actions::TrainableRow soldier;
  std::string price;
};

// The rows and their prices in one locked read, so the list shows one moment of the city.
std::vector<TrainableLine> TrainableLines(const CityModel& city) {
  // Held until the function returns, so no change to the records can fall between reading the rows
  // and pricing them.
  GameStateLock lock;
  std::vector<TrainableLine> lines;
  for (actions::TrainableRow& soldier : actions::TrainableRows(city)) {
    // The price is worked out first because the next line moves `soldier`, and its name with it,
    // into the list.
    std::string price = actions::TrainingPriceText(city, soldier.name);
    lines.push_back({std::move(soldier), std::move(price)});
  }
  return lines;
}

}  // namespace

Node SoldierAlert::ShowCreateSoldierDialog(const CityHandle& city, Action callback) {
  return Component::RootOf(Open<SoldierCreateAlert>(kCreateTemplate, city, std::move(callback)));
}

// The order takes its level and its equipment from the soldier's name, as the row that offered it
// did, so the two arguments that name them are not read a second time.
Node SoldierAlert::ShowSoldierDiaog(const CityHandle& city, const std::string& title,
                                    const std::string& /*name*/, int /*soldierLevel*/,
                                    const std::string& soldierName, Action callback) {
  // The maximum is read as the dialog opens, while the order is applied only on confirmation. The
  // city may have changed in between, so the command's own outcome decides whether the order
  // stands.
  const std::int64_t maximum = actions::TrainingMaximum(*city, soldierName);
  // Returns whether the order was added, which tells the count dialog how the confirmation went.
  // The callback is optional and is skipped after a refusal.
  auto place = [city, soldierName, callback = std::move(callback)](std::int64_t count) {
    const actions::Outcome outcome = ApplyIn(city.World(), actions::Train{city.Id(), soldierName, count});
    ToastOutcome(outcome);
    if (outcome.done && callback) callback();
    return outcome.done;
  };
  return Component::RootOf(Open<CountAlert>("dialog/alert/SliderDialog", maximum, title, std::move(place)));
}

SoldierCreateAlert::SoldierCreateAlert(const Node& root, CityHandle city, Alert::Action callback)
    : Component(root), city_(std::move(city)), callback_(std::move(callback)) {}

void SoldierCreateAlert::Open() {
  Find("Box/back").OnClick([this] {
    // The callback runs while the dialog is still up, and the dialog is dismissed after it.
    if (callback_) callback_();
    Alert::Dismiss(Root());
  });
  Find("Box/hint").SetText(actions::TrainingRuleText());
  // Without a city the dialog still opens, with its hint and a working back button, but it has no
  // rows. The test has to come before `*city_` is read below.
  if (!city_) return;
  ShowRows(Find(kRowsPath), RowSource::TemplatePath(SoldierAlert::kCreateItemTemplate),
           TrainableLines(*city_), [city = city_](const Node& row, const TrainableLine& line) {
             const actions::TrainableRow& soldier = line.soldier;
             row.SetText("name", soldier.name);
             row.SetText("hp", soldier.hp);
             row.SetText("attr", soldier.attr);
             row.SetText("def", soldier.def);
             row.SetText("need", soldier.need);
             row.SetText("price", line.price);
             // Copies the soldier, since `line` is only a reference handed in for filling the row,
             // while the click comes later.
             row.Find("more").OnClick([city, soldier] {
               // Tested at the click rather than when the list is built, as orders placed from
               // this same list can fill the queue meanwhile.
               if (const actions::Outcome room = actions::CheckTrainingQueueRoom(*city); !room.done) {
                 Alert::ShowToast(room.text);
                 return;
               }
               // The callback does nothing: the list stays as it was read, and an order does not
               // rebuild its rows.
               SoldierAlert::ShowSoldierDiaog(city, actions::kTrainingCountTitle, soldier.need, soldier.level,
                                              soldier.name, [] {});
             });
           });
}

// The rows come from a template of their own, so they are named by path here and their elements
// are listed separately in ItemNames().
TemplateNames SoldierCreateAlert::Names() {
  return {.elements = {{"Box/back", ElementKind::kButton},
                       {"Box/hint", ElementKind::kText},
                       {kRowsPath, ElementKind::kElement}},
          .rowPaths = {SoldierAlert::kCreateItemTemplate}};
}

TemplateNames SoldierCreateAlert::ItemNames() {
  return {.elements = {{"name", ElementKind::kText},
                       {"hp", ElementKind::kText},
                       {"attr", ElementKind::kText},
                       {"def", ElementKind::kText},
                       {"need", ElementKind::kText},
                       {"price", ElementKind::kText},
                       {"more", ElementKind::kButton}}};
}

}  // namespace orvan::ui
