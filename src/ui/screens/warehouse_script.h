#pragma once

#include <string>

#include "model/city_handle.h"
#include "model/records_fwd.h"
#include "ui/kit/template_names.h"
#include "ui/screens/screen.h"

namespace orvan::ui {

// The warehouse screen ("dialog/warehouse/warehouseDialog"): the goods stored in the city, each of
// which may be discarded whole, and the way into the workshop's queue. The goods show the state of
// their last build: on opening and when the queue dialog is closed with its back button.
class WarehouseScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kTemplate[] = "dialog/warehouse/warehouseDialog";

  using Screen::Screen;
  static TemplateNames Names();

  void ShowList(const CityHandle& city);

 protected:
  void Opened() override;

 private:
  void OpenGoodsMenu(const CityHandle& city, const std::string& goodsName, const Node& row);

  CityHandle city_;
};

}  // namespace orvan::ui
