#pragma once

#include <string>

#include "model/city_handle.h"
#include "model/records_fwd.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/component.h"
#include "ui/kit/template_names.h"

namespace orvan::ui {

// The soldier screen's training dialogs: what the city can train, and how many.
class SoldierAlert : public Alert {
 public:
  static constexpr char kCreateTemplate[] = "dialog/alert/soldier/soldierCreateDialog";
  static constexpr char kCreateItemTemplate[] = "dialog/alert/soldier/soldierCreateItem";

  // Immediate: the soldiers the city's finished barracks, archery ranges and stables train;
  // `callback` runs when the dialog is closed.
  static Node ShowCreateSoldierDialog(const CityHandle& city, Action callback);
  // Immediate: the count dialog. `name` is the equipment consumed and `soldierName` (of level
  // `soldierLevel`) the soldier trained, as the training dialog's row names them; `callback`
  // runs once an order was added.
  static Node ShowSoldierDiaog(const CityHandle& city, const std::string& title, const std::string& name,
                               int soldierLevel, const std::string& soldierName, Action callback);
};

// "dialog/alert/soldier/soldierCreateDialog", one row of "dialog/alert/soldier/soldierCreateItem"
// a trainable soldier.
class SoldierCreateAlert : public Component {
  Q_OBJECT
 public:
  SoldierCreateAlert(const Node& root, CityHandle city, Alert::Action callback);
  void Open() override;
  static TemplateNames Names();
  static TemplateNames ItemNames();

 private:
  CityHandle city_;
  Alert::Action callback_;
};

}  // namespace orvan::ui
