#pragma once

#include <cstddef>
#include <string>

#include "model/city_handle.h"
#include "model/records_fwd.h"
#include "ui/screens/screen.h"

namespace orvan::ui {

// The build screen: the plots of the city that was current when it opened, their buildings and
// the city's own level-up. The rows show the plots as they stood at the last rebuild: when the
// screen opens, after a building is started and after one is removed.
class BuildScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kTemplate[] = "dialog/build/buildDialog";

  explicit BuildScript(const Node& root) : Screen(root) {}
  static TemplateNames Names();

  // Rebuilds the plot rows and the level-up's remaining time for `city`.
  void ShowList(const CityHandle& city);

 protected:
  void Opened() override;

 private:
  // `plot` is the plot's place in the list of `city_`.
  void OpenBuildingMenu(std::size_t plot);
  void ChooseFromMenu(std::size_t plot, const std::string& option);
  void AskUpgrade(std::size_t plot);
  void AskRemove(std::size_t plot);
  void OfferCityLevelUp();
  // What the plot rows and the level-up's remaining time show, read under the lock.
  struct Plots;
  void DrawPlots(const CityHandle& city, const Plots& plots);

  CityHandle city_;
};

}  // namespace orvan::ui
