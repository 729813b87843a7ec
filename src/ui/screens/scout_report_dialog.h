#pragma once

#include <functional>

#include "actions/scout_actions.h"
#include "ui/kit/component.h"

namespace orvan::ui {

// "dialog/map/scoutDialog": a scouting report of a city, as the core reads it
// (actions/scout_actions.h): the owner in its colour, the level and the report's date, every stack
// of the garrison with its count and strength (the list scrolls), and the generals in short.
class ScoutReportDialog : public Component {
  Q_OBJECT
 public:
  static constexpr char kTemplate[] = "dialog/map/scoutDialog";

  ScoutReportDialog(const Node& root, actions::ScoutReportView view);
  void Open() override;
  static TemplateNames Names();

  // The map's "侦察": asks to pay, scouts from the current city and shows the report (or toasts the
  // refusal); `scouted` runs once the report is kept.
  static void ConfirmScouting(int cityId, std::function<void()> scouted = {});
  // The map's "查看侦察": the latest report of the city, free.
  static void Show(int cityId);

 private:
  actions::ScoutReportView view_;
};

}  // namespace orvan::ui
