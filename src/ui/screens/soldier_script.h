#pragma once

#include <string>

#include "actions/soldier_actions.h"
#include "model/city_handle.h"
#include "model/records_fwd.h"
#include "ui/kit/template_names.h"
#include "ui/screens/screen.h"

namespace orvan::ui {

// The soldier screen ("dialog/soldier/soldierDialog"): the stacks stationed in the city, which a
// press dismisses, and its training queue, whose orders are sped up or cancelled from their menu.
// The lists show the state of their last build: the stacks on opening and after a dismissal, the
// orders on opening, when the training dialog closes with room in the queue, and on
// "ShowBuildList" (a watched advertisement halved an order).
class SoldierScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kTemplate[] = "dialog/soldier/soldierDialog";
  static constexpr char kShowBuildList[] = "ShowBuildList";

  using Screen::Screen;
  static TemplateNames Names();
  // What each order row's menu offers, in its order.
  static std::vector<std::string> OrderMenu();

  void ShowList(const CityHandle& city);
  void ShowBuildList(const CityHandle& city);

 protected:
  void Opened() override;

 private:
  void AskToDismiss(const CityHandle& city, const std::string& stackName);
  void OpenOrderMenu(const CityHandle& city, const actions::TrainingOrderRow& order, const Node& row);
  void TrainingDialogClosed(const CityHandle& city);

  CityHandle city_;
};

}  // namespace orvan::ui
