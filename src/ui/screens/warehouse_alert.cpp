/*
 * Runs the production dialogs of a city: the queue of orders, the list of products opened from it,
 * and the slider that places an order for a chosen count. Control goes down through the "build"
 * buttons and comes back through callbacks: the back button of the product list makes the queue
 * check its room and redraw. The city handle and the dialog nodes are passed along by copy, so the
 * callbacks do not depend on the component that created them. Outcomes are toasted first; then a
 * cancelled order loses its row, while a speed-up or a watched video dismisses the queue dialog.
 */
#include "ui/screens/warehouse_alert.h"

#include <optional>
#include <utility>
#include <vector>

#include "actions/order_menu.h"
#include "actions/warehouse_actions.h"
#include "ads/ad_utils.h"
#include "model/city_model.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "ui/dialogs/count_alert.h"
#include "ui/kit/rows.h"
#include "ui/screens/command_dialog.h"
#include "ui/screens/outcome_toast.h"

namespace orvan::ui {

namespace {

std::vector<std::string> OrderMenu() {
  std::vector<std::string> entries;
  // The dialog returns the chosen text itself, and OpenOrderMenu has OrderChoiceOf turn it back
  // into a choice; a text changed on the way would not be recognised.
  for (const actions::OrderMenuEntry& entry : actions::OrderMenuEntries()) entries.push_back(entry.text);
  return entries;
}

// A closing back button: its callback first, then the dialog goes.
void WireBack(const Node& dialog, Alert::Action callback) {
  dialog.Find("Box/back").OnClick([dialog, callback = std::move(callback)] {
    // The callback is optional, so it is tested before the call; an empty one still lets the
    // dialog be dismissed.
    if (callback) callback();
    Alert::Dismiss(dialog);
  });
}

}  // namespace

Node WarehouseAlert::ShowWarehouseCreateDialog(const CityHandle& city, Action callback) {
  // A null city is accepted: the dialog opens with a working back button, but without rows or a
  // wired "build" button.
  return Component::RootOf(Open<WarehouseQueueAlert>(kQueueTemplate, city, std::move(callback)));
}

void WarehouseAlert::ShowList(const Node& dialog, const Node& listBox, const CityHandle& city) {
  // Without a city the rows already shown stay as they are; the list is not emptied.
  if (!city) return;
  ShowRows(listBox, RowSource::TemplatePath(kQueueItemTemplate), actions::ProductionOrderRows(*city),
           [dialog, city](const Node& row, const actions::ProductionOrderRow& shown) {
             row.SetText("name", shown.name);
             row.SetText("count", shown.count);
             row.SetText("time", shown.time);
             // Of the row's data just the order's id is kept: it identifies the order in the
             // commands, while name, count and time are values from the moment of drawing.
             row.Find("more").OnClick(
                 [dialog, city, order = shown.order, row] { OpenOrderMenu(dialog, city, order, row); });
           });
}

void WarehouseAlert::OpenOrderMenu(const Node& dialog, const CityHandle& city, std::uint64_t order,
                                   const Node& row) {
  ShowSelectListDialog(OrderMenu(), actions::kProductionMenuTitle,
                       [dialog, city, order, row](const std::string& text) {
                         const std::optional<actions::OrderChoice> choice = actions::OrderChoiceOf(text);
                         if (!choice) return;  // "返回"
                         if (*choice == actions::OrderChoice::kAdvertisement) {
                           // Advertising and closing go together: nothing in this path redraws the
                           // row, so a dialog left open would go on showing the time from before.
                           AskForVideo(city.World(), actions::HalveProductionTime{order}, [dialog, order] {
                             AdUtils::GetAd().GoWarehouse(order);
                             Dismiss(dialog);
                           });
                           return;
                         }
                         if (*choice == actions::OrderChoice::kCancel) {
                           AskCommand(city.World(), actions::CancelProduction{city.Id(), order},
                                      [row](const actions::Outcome& outcome) {
                                        ToastOutcome(outcome);
                                        // The dialog stays open for the remaining orders, and a
                                        // refused cancellation keeps the row because the order
                                        // still stands.
                                        if (outcome.done) row.Destroy();
                                      });
                           return;
                         }
                         // What is left after the two returns is a speed-up, with the choice
                         // passed on in the command.
                         AskCommand(city.World(), actions::SpeedUpProduction{city.Id(), order, *choice},
                                    [dialog](const actions::Outcome& outcome) {
                                      ToastOutcome(outcome);
                                      // The row's time is not updated here, so on success the
                                      // dialog goes and the new time is read when the queue is
                                      // opened again. After a refusal the times shown still hold
                                      // and the dialog stays.
                                      if (outcome.done) Dismiss(dialog);
                                    });
                       });
}

Node WarehouseAlert::ShowWarehouseCreateListDialog(const CityHandle& city, Action callback) {
  return Component::RootOf(Open<WarehouseProductsAlert>(kProductsTemplate, city, std::move(callback)));
}

// What pays is the action's own (10 gold a unit); the argument only names it ("铜钱").
Node WarehouseAlert::ShowSoldierDiaog(const CityHandle& city, const std::string& title,
                                      const std::string& /*needName*/, const std::string& propName,
                                      Action callback) {
  // The handle is dereferenced untested, so callers must pass a city; the product list builds its
  // rows after its own null check. The maximum is read once, when the slider opens.
  const std::int64_t maximum = actions::ProductionMaximum(*city);
  auto place = [city, propName, callback = std::move(callback)](std::int64_t count) {
    // The command can still be refused although the slider was bounded, since the city may have
    // changed after the maximum was read. That is why the outcome is checked instead of assumed.
    const actions::Outcome outcome = ApplyIn(city.World(), actions::Produce{city.Id(), propName, count});
    ToastOutcome(outcome);
    // The caller's callback runs for a placed order alone, and the returned flag tells CountAlert
    // whether the order was accepted.
    if (outcome.done && callback) callback();
    return outcome.done;
  };
  return Component::RootOf(Open<CountAlert>("dialog/alert/SliderDialog", maximum, title, std::move(place)));
}

WarehouseQueueAlert::WarehouseQueueAlert(const Node& root, CityHandle city, Alert::Action callback)
    : Component(root), city_(std::move(city)), callback_(std::move(callback)) {}

void WarehouseQueueAlert::Open() {
  // Wired before the city check, so that the dialog can be closed even when there is no city to
  // show.
  WireBack(Root(), callback_);
  if (!city_) return;
  const Node dialog = Root();
  const Node listBox = Find(WarehouseAlert::kRowsPath);
  WarehouseAlert::ShowList(dialog, listBox, city_);
  // The nodes and the city are captured instead of `this`, so the handler does not rely on the
  // component's members.
  Find("Box/build").OnClick([dialog, listBox, city = city_] {
    // This callback is run by the back button of the product list, just before that dialog is
    // dismissed. Orders placed from the list in the meantime are therefore in the city when the
    // queue is read again.
    WarehouseAlert::ShowWarehouseCreateListDialog(city, [dialog, listBox, city] {
      if (const actions::Outcome room = actions::CheckProductionQueueRoom(*city); !room.done) {
        ToastOutcome(room);
        return;
      }
      WarehouseAlert::ShowList(dialog, listBox, city);
    });
  });
}

WarehouseProductsAlert::WarehouseProductsAlert(const Node& root, CityHandle city, Alert::Action callback)
    : Component(root), city_(std::move(city)), callback_(std::move(callback)) {}

void WarehouseProductsAlert::Open() {
  WireBack(Root(), callback_);
  // The rule text needs no city, so it is set before the check and shows even above an empty list.
  Find("Box/hint").SetText(actions::ProductionRuleText());
  if (!city_) return;
  ShowRows(Find(WarehouseAlert::kRowsPath), RowSource::TemplatePath(WarehouseAlert::kProductItemTemplate),
           actions::Products(*city_), [city = city_](const Node& row, const actions::Product& product) {
             row.SetText("name", product.name);
             row.SetText("need", product.need);
             // The name is copied because `product` refers to an element of the temporary list
             // that Products returned, which is gone once the rows are drawn.
             row.Find("build").OnClick([city, name = product.name] {
               // Room is checked on the press, not when the dialog opens: several orders can be
               // placed from the same list, and the queue may have filled up in between.
               if (const actions::Outcome room = actions::CheckProductionQueueRoom(*city); !room.done) {
                 ToastOutcome(room);
                 return;
               }
               // The empty callback is enough, as placing an order changes nothing in the product
               // list; the queue is redrawn when this dialog is closed with back.
               WarehouseAlert::ShowSoldierDiaog(city, actions::kProductionCountTitle,
                                                actions::kProductionPayment, name, [] {});
             });
           });
}

TemplateNames WarehouseQueueAlert::Names() {
  return {.elements = {{"Box/back", ElementKind::kButton},
                       {"Box/build", ElementKind::kButton},
                       {WarehouseAlert::kRowsPath, ElementKind::kElement}},
          .rowPaths = {WarehouseAlert::kQueueItemTemplate}};
}

// Describes the queue's row template, which is loaded by its own path; that is why its names are
// kept apart from those of the dialog.
TemplateNames WarehouseQueueAlert::ItemNames() {
  return {.elements = {{"name", ElementKind::kText},
                       {"count", ElementKind::kText},
                       {"time", ElementKind::kText},
                       {"more", ElementKind::kButton}}};
}

TemplateNames WarehouseProductsAlert::Names() {
  return {.elements = {{"Box/back", ElementKind::kButton},
                       {"Box/hint", ElementKind::kText},
                       {WarehouseAlert::kRowsPath, ElementKind::kElement}},
          .rowPaths = {WarehouseAlert::kProductItemTemplate}};
}

// These are the names the product rows are filled by; here "build" is the row's button, unlike
// "Box/build" in the queue dialog.
TemplateNames WarehouseProductsAlert::ItemNames() {
  return {.elements = {
              {"name", ElementKind::kText}, {"need", ElementKind::kText}, {"build", ElementKind::kButton}}};
}

}  // namespace orvan::ui
