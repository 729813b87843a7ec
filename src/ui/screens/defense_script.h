#pragma once

#include <string>

#include "actions/defence_actions.h"
#include "model/city_handle.h"
#include "model/records_fwd.h"
#include "ui/screens/screen.h"

namespace orvan::ui {

// The defence screen: the wall and the traps of the current city, raised for gold and filled from
// the warehouse. The levels show what they were when the screen opened; the fills are shown again
// after each addition.
class DefenseScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kTemplate[] = "dialog/defense/defenseDialog";

  explicit DefenseScript(const Node& root) : Screen(root) {}
  static TemplateNames Names();

 protected:
  void Opened() override;

 private:
  void ShowLevel(actions::DefenceWork work);
  void ShowValue(actions::DefenceWork work);
  void OpenMenu(actions::DefenceWork work);
  void AskUpgrade(actions::DefenceWork work);
  void AskFill(actions::DefenceWork work);

  CityHandle city_;
};

}  // namespace orvan::ui
