#pragma once

#include <map>
#include <memory>
#include <string>

#include "actions/transport_plan.h"
#include "ui/screens/screen.h"

namespace orvan::ui {

// The transport screen: gold and food planned from each of the player's other cities to one
// target city, then sent as convoys. The plan stops the game clock while the screen is open.
class TransportScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kTemplate[] = "dialog/map/TransportDialog";

  using Screen::Screen;
  ~TransportScript() override;
  static TemplateNames Names();

  // Opens the plan for the target city and draws its rows.
  void ShowList(int cityId);

 protected:
  void Opened() override;
  void Back() override;

 private:
  void DrawRows();
  void ShowRow(int sourceId);
  void OpenCityMenu(int sourceId);
  void RunMenuEntry(int sourceId, const std::string& entry);
  void OpenSlider(int sourceId, bool gold);
  // Asks `question`, then runs `change` on the plan and redraws every row.
  void ConfirmThenRedraw(const char* question, actions::Outcome (actions::TransportPlan::*change)());
  void Submit();

  std::unique_ptr<actions::TransportPlan> plan_;
  std::map<int, Node> rows_;
};

}  // namespace orvan::ui
