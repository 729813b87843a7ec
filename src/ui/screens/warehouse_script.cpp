/*
 * Lists a city's stored goods and lets the player discard one or open the production queue.
 * Opening the screen fetches the city, builds the rows and wires the queue button, whose dialog
 * builds them again through its callback. A row's menu leads to a discard command, and its outcome
 * is shown as a toast.
 */
#include "ui/screens/warehouse_script.h"

#include <QPointer>
#include <vector>

#include "actions/warehouse_actions.h"
#include "model/orvan_global.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/rows.h"
#include "ui/screens/command_dialog.h"
#include "ui/screens/outcome_toast.h"
#include "ui/screens/scenes_utils.h"
#include "ui/screens/warehouse_alert.h"

namespace orvan::ui {

void ScenesUtils::ShowWarehouse() { ShowScreen<WarehouseScript>(WarehouseScript::kTemplate); }

void WarehouseScript::Opened() {
  city_ = City();
  // Without a city no rows are built and "createProp" gets no click handler.
  if (!city_) return;
  ShowList(city_);
  // The QPointer turns null when this screen is destroyed, so a click or dialog callback arriving
  // later does nothing.
  QPointer<WarehouseScript> self(this);
  Find("createProp").OnClick([self] {
    if (!self) return;
    CityHandle city = self->city_;
    WarehouseAlert::ShowWarehouseCreateDialog(city, [self, city] {
      if (self) self->ShowList(city);
    });
  });
}

void WarehouseScript::ShowList(const CityHandle& city) {
  if (!city) return;
  ShowRows(
      Find("listBox"), RowSource::RowTemplate(Root(), "tempItem"), actions::GoodsRows(*city),
      [this, city](const Node& row, const actions::GoodsRow& goods) {
        row.SetText("name", goods.name);
        row.SetText("count", goods.count);
        row.SetText("price", goods.price);
        row.SetText("isSale", goods.isSale);
        row.Find("more").OnClick([this, city, name = goods.name, row] { OpenGoodsMenu(city, name, row); });
      });
}

void WarehouseScript::OpenGoodsMenu(const CityHandle& city, const std::string& goodsName, const Node& row) {
  Alert::ShowSelectListDialog({actions::kDiscardOption}, actions::kGoodsMenuTitle,
                              [city, goodsName, row](const std::string& text) {
                                if (text != actions::kDiscardOption) return;  // "返回"
                                AskCommand(city.World(), actions::Discard{city.Id(), goodsName},
                                           [row](const actions::Outcome& outcome) {
                                             ToastOutcome(outcome);
                                             // Only a completed discard removes the row; the list
                                             // is not rebuilt, so the other rows keep their texts.
                                             if (outcome.done) row.Destroy();
                                           });
                              });
}

TemplateNames WarehouseScript::Names() {
  // "listBox", "createProp" and "tempItem" must match the names looked up in Opened and ShowList.
  return {.elements = {BackName(), {"listBox", ElementKind::kElement}, {"createProp", ElementKind::kButton}},
          .rowTemplates = {"tempItem"}};
}

}  // namespace orvan::ui
