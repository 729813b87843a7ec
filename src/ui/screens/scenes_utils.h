#pragma once

#include <string>
#include <utility>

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

  // The build screen of the current city ("dialog/build/buildDialog").
  static void ShowBuild();
  // The general screen of the current city ("dialog/general/generalDialog").
  static void ShowGeneral();
  // The defence screen of the current city ("dialog/defense/defenseDialog").
  static void ShowDefense();
};

}  // namespace orvan::ui
