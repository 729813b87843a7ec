#pragma once

#include "model/city_handle.h"
#include "model/records_fwd.h"
#include "ui/screens/screen.h"

namespace orvan::ui {

// The city list: every city of the player's country with its level, gold, food, generals and
// soldiers; each row's menu renames the city, makes it current or sends goods to it.
class CityScript : public Screen {
  Q_OBJECT
 public:
  using Screen::Screen;
  static TemplateNames Names();

  // Rebuilds the rows from the records as they stand.
  void ShowList();

 protected:
  void Opened() override { ShowList(); }

 private:
  void ShowMenu(const CityHandle& city, const Node& row);
  void AskNewName(const CityHandle& city, const Node& row);
};

}  // namespace orvan::ui
