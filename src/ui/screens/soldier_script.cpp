/*
 * Draws a city's stationed stacks and its training orders, and turns presses on their rows into
 * commands on that city's world. Opening stores the city handle, and the lists, row handlers and
 * dialog callbacks work with copies of it. Command callbacks toast the outcome first and then
 * update what is shown: a dismissal rebuilds the stack list, while cancelling or speeding up an
 * order changes just that order's row. The rows are snapshots, so a change made elsewhere shows up
 * when a list is built again.
 */
#include "ui/screens/soldier_script.h"

#include <QPointer>
#include <utility>
#include <vector>

#include "actions/order_menu.h"
#include "actions/soldier_actions.h"
#include "ads/ad_utils.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/soldier_model.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/rows.h"
#include "ui/screens/command_dialog.h"
#include "ui/screens/outcome_toast.h"
#include "ui/screens/scenes_utils.h"
#include "ui/screens/soldier_alert.h"

namespace orvan::ui {

void ScenesUtils::ShowSoldier() { ShowScreen<SoldierScript>(SoldierScript::kTemplate); }

void SoldierScript::Opened() {
  // Set before the city check because the limit needs no city; without a city the text still
  // shows, while the button stays unwired and both lists unbuilt.
  Find("queueLimit").SetText(actions::TrainingQueueLimitText());
  city_ = City();
  if (!city_) return;
  // The dialog can outlive the screen; the QPointer reads null once the screen is destroyed, which
  // both callbacks test before using it.
  QPointer<SoldierScript> self(this);
  Find("createSoldier").OnClick([self] {
    if (!self) return;
    CityHandle city = self->city_;
    SoldierAlert::ShowCreateSoldierDialog(city, [self, city] {
      if (self) self->TrainingDialogClosed(city);
    });
  });
  // The id in the message is ignored: the queue redrawn is that of the city stored on opening,
  // whichever city the message names.
  Receive(kShowBuildList, [this](const std::string& /*cityId*/) { ShowBuildList(city_); });
  // The garrison and the training queue in one locked read, so they show one hour of the game.
  GameStateLock lock;
  ShowList(city_);
  ShowBuildList(city_);
}

void SoldierScript::TrainingDialogClosed(const CityHandle& city) {
  // The handle is dereferenced without a test: the one path here is the button that Opened wires
  // after its own null check.
  const actions::Outcome room = actions::CheckTrainingQueueRoom(*city);
  if (room.done) {
    ShowBuildList(city);
  } else {
    ToastOutcome(room);
  }
}

void SoldierScript::ShowList(const CityHandle& city) {
  if (!city) return;
  const std::vector<actions::StackRow> stacks = actions::StackRows(*city);
  ShowRows(Find("listBox"), RowSource::RowTemplate(Root(), "tempItem"), stacks,
           [this, city](const Node& row, const actions::StackRow& stack) {
             row.SetText("name", stack.name);
             row.SetText("hp", stack.hp);
             row.SetText("attr", stack.attr);
             row.SetText("def", stack.def);
             row.SetText("count", stack.count);
             row.SetText("type", stack.type);
             // The name is copied into the handler because `stack` refers to an element of the
             // local vector, which is gone when ShowList returns. The name is also what tells
             // Dismiss which stack is meant.
             row.OnClick([this, city, name = stack.name] { AskToDismiss(city, name); });
           });
}

void SoldierScript::AskToDismiss(const CityHandle& city, const std::string& stackName) {
  QPointer<SoldierScript> self(this);
  AskCommand(city.World(), actions::Dismiss{city.Id(), stackName},
             [self, city](const actions::Outcome& dismissed) {
               // The toast stands outside the screen check, so the player learns the outcome even
               // if the screen has gone. The list is then rebuilt for a refusal too.
               ToastOutcome(dismissed);
               if (self) self->ShowList(city);
             });
}

void SoldierScript::ShowBuildList(const CityHandle& city) {
  if (!city) return;
  ShowRows(Find("buildListBox"), RowSource::RowTemplate(Root(), "tempBuildItem"),
           actions::TrainingOrderRows(*city),
           [this, city](const Node& row, const actions::TrainingOrderRow& shown) {
             row.SetText("name", shown.name);
             row.SetText("count", shown.count);
             row.SetText("time", shown.time);
             // The row goes along to the menu, so that a later outcome can change or remove
             // exactly this row without rebuilding the list.
             row.Find("more").OnClick([this, city, shown, row] { OpenOrderMenu(city, shown, row); });
           });
}

std::vector<std::string> SoldierScript::OrderMenu() {
  std::vector<std::string> entries;
  // The text serves as both label and key: the dialog hands back the chosen text and OrderChoiceOf
  // turns it into a choice, so the texts must stay the ones it knows.
  for (const actions::OrderMenuEntry& entry : actions::OrderMenuEntries()) entries.push_back(entry.text);
  return entries;
}

void SoldierScript::OpenOrderMenu(const CityHandle& city, const actions::TrainingOrderRow& shown,
                                  const Node& row) {
  Alert::ShowSelectListDialog(
      OrderMenu(), actions::kTrainingMenuTitle, [city, order = shown.order, row](const std::string& text) {
        const std::optional<actions::OrderChoice> choice = actions::OrderChoiceOf(text);
        if (!choice) return;  // "返回"
        // This case neither toasts nor touches the row; the halved time appears when
        // "ShowBuildList" arrives and the queue is redrawn.
        if (*choice == actions::OrderChoice::kAdvertisement) {
          AskForVideo(city.World(), actions::HalveTrainingTime{order},
                      [order] { AdUtils::GetAd().GoSoldier(order); });
          return;
        }
        if (*choice == actions::OrderChoice::kCancel) {
          AskCommand(city.World(), actions::CancelTraining{city.Id(), order},
                     [row](const actions::Outcome& outcome) {
                       ToastOutcome(outcome);
                       // A refused cancellation leaves the order in the queue, so its row has to
                       // stay as well.
                       if (outcome.done) row.Destroy();
                     });
          return;
        }
        // With the two special choices returned above, what is left is a speed-up, and the choice
        // itself goes into the command.
        AskCommand(city.World(), actions::SpeedUpTraining{city.Id(), order, *choice},
                   [city, order, row](const actions::Outcome& outcome) {
                     ToastOutcome(outcome);
                     // The time is read anew from the city, since the captured row data dates from
                     // before the command.
                     if (outcome.done) row.SetText("time", actions::TrainingTimeText(*city, order));
                   });
      });
}

TemplateNames SoldierScript::Names() {
  return {.elements = {BackName(),
                       {"listBox", ElementKind::kElement},
                       {"buildListBox", ElementKind::kElement},
                       {"queueLimit", ElementKind::kText},
                       {"createSoldier", ElementKind::kButton}},
          .rowTemplates = {"tempItem", "tempBuildItem"}};
}

}  // namespace orvan::ui
