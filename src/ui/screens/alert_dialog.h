#pragma once

#include <cstddef>
#include <functional>

#include "actions/build_actions.h"
#include "model/city_handle.h"
#include "model/records_fwd.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/component.h"

namespace orvan::ui {

// The build screen's own dialog: the choice of a building for an empty plot.
class AlertDialog : public Alert {
 public:
  static constexpr char kBuildTemplate[] = "dialog/alert/build/BuildAlertDialog";

  // Immediate. A confirmed building is started on the plot at `plot` of `city` and `callback` runs;
  // the dialog closes after any confirmed choice, built or refused, and stays through a cancelled one.
  static void ShowBuildAlert(const CityHandle& city, std::size_t plot, std::function<void()> callback);
};

// "dialog/alert/build/BuildAlertDialog": six buttons "Box/list/b1" to "b6", one per building in
// the order of the building table, and "Box/back".
class BuildAlert : public Component {
  Q_OBJECT
 public:
  BuildAlert(const Node& root, CityHandle city, std::size_t plot, std::function<void()> callback);
  void Open() override;
  static TemplateNames Names();

 private:
  void Ask(const actions::BuildingChoice& choice);

  CityHandle city_;
  std::size_t plot_;
  std::function<void()> callback_;
};

}  // namespace orvan::ui
