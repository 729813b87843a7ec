#pragma once

#include <cstdint>
#include <string>

#include "model/city_handle.h"
#include "model/records_fwd.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/component.h"
#include "ui/kit/template_names.h"

namespace orvan::ui {

// The workshop's dialogs: the production queue, the list of products and the production count.
class WarehouseAlert : public Alert {
 public:
  static constexpr char kQueueTemplate[] = "dialog/alert/warehouse/warehouseCreateDialog";
  static constexpr char kQueueItemTemplate[] = "dialog/alert/warehouse/warehouseItem";
  static constexpr char kProductsTemplate[] = "dialog/alert/warehouse/warehouseCreateListDialog";
  static constexpr char kProductItemTemplate[] = "dialog/alert/warehouse/warehouseCreateListItem";
  static constexpr char kRowsPath[] = "Box/Scroll View/Viewport/Content";

  // Immediate: the production queue; `callback` runs when it is closed with its back button (not
  // when a speed-up closes it).
  static Node ShowWarehouseCreateDialog(const CityHandle& city, Action callback);
  // Rebuilds the order rows of the queue dialog `dialog` under `listBox`.
  static void ShowList(const Node& dialog, const Node& listBox, const CityHandle& city);
  // Immediate: the products of the city's workshop; `callback` runs when it is closed.
  static Node ShowWarehouseCreateListDialog(const CityHandle& city, Action callback);
  // Immediate: the production count, paid in `needName` ("铜钱"); `callback` runs once an order
  // of `propName` was added.
  static Node ShowSoldierDiaog(const CityHandle& city, const std::string& title, const std::string& needName,
                               const std::string& propName, Action callback);

 private:
  static void OpenOrderMenu(const Node& dialog, const CityHandle& city, std::uint64_t order, const Node& row);
};

// "dialog/alert/warehouse/warehouseCreateDialog": the production queue.
class WarehouseQueueAlert : public Component {
  Q_OBJECT
 public:
  WarehouseQueueAlert(const Node& root, CityHandle city, Alert::Action callback);
  void Open() override;
  static TemplateNames Names();
  static TemplateNames ItemNames();

 private:
  CityHandle city_;
  Alert::Action callback_;
};

// "dialog/alert/warehouse/warehouseCreateListDialog": the products.
class WarehouseProductsAlert : public Component {
  Q_OBJECT
 public:
  WarehouseProductsAlert(const Node& root, CityHandle city, Alert::Action callback);
  void Open() override;
  static TemplateNames Names();
  static TemplateNames ItemNames();

 private:
  CityHandle city_;
  Alert::Action callback_;
};

}  // namespace orvan::ui
