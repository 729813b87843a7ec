#pragma once

#include <string>
#include <utility>

#include "model/city_handle.h"
#include "model/records_fwd.h"
#include "ui/dialogs/alert.h"

namespace orvan::ui {

// The openers of the management screens. Each puts its screen's template on "Canvas", stretched
// over it, with the screen's component, which sets the screen up as it opens; an opener with
// arguments hands them on once the screen is open:
//   static void ShowTransport(int cityId) {
//     if (auto* screen = ShowScreen<TransportScript>("dialog/map/TransportDialog")) screen->ShowList(cityId);
//   }
// Each screen's template also gets its line in RegisteredTemplates() (screens.cpp), with the list of
// names its component looks up, so that the UI tests check them.
class ScenesUtils : public Alert {
 public:
  // The screen at `templatePath` with its component T(root, args...), opened; nullptr when the
  // template did not load (a template problem).
  template <typename T, typename... Args>
  static T* ShowScreen(const std::string& templatePath, Args&&... args) {
    return Open<T>(templatePath, std::forward<Args>(args)...);
  }

  // The expedition setup on the current city, with no target yet, or with `city` as its target.
  static void Showjourney();
  static void Showjourney(const CityHandle& city);
  // The transport screen for the player's city `cityId`.
  static void ShowTransport(int cityId);
  // The home screen's `soldier` and `warehouse` buttons: the current city's soldiers and goods.
  static void ShowSoldier();
  static void ShowWarehouse();
  // The home screen's `city`, `mapBtn` and `ranking` buttons, and the map's expedition list.
  static void ShowCity();
  static void ShowMap();
  static void ShowAttrList();
  static void ShowRanking();
  // The build screen of the current city ("dialog/build/buildDialog").
  static void ShowBuild();
  // The general screen of the current city ("dialog/general/generalDialog").
  static void ShowGeneral();
  // The defence screen of the current city ("dialog/defense/defenseDialog").
  static void ShowDefense();
  // The home screen's `warRoom` button: the marches that concern the player.
  static void ShowWarRoom();
};

}  // namespace orvan::ui
