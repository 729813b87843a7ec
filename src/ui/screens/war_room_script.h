#pragma once

#include <cstdint>
#include <vector>

#include "model/records_fwd.h"
#include "ui/screens/screen.h"

namespace orvan::ui {

// The war room ("军情"): every march that concerns the player, soonest arrival first; the player's
// own are recalled from their row, a hostile army's row opens the transport or the expedition
// setup of the city it marches on. The rows follow the records every half second while it is open,
// so the times count down.
class WarRoomScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kTemplate[] = "dialog/warroom/warRoomDialog";
  static constexpr char kRowTemplatePath[] = "dialog/warroom/warRoomItem";
  static constexpr double kRefreshSeconds = 0.5;

  explicit WarRoomScript(const Node& root) : Screen(root, "Box/back") {}
  static TemplateNames Names();
  static TemplateNames RowNames();

  // Shows the records as they stand: the rows are made anew when the marches listed changed, and
  // their texts refreshed in place otherwise.
  void ShowList();

 protected:
  void Opened() override;

 private:
  void Refresh();

  std::vector<std::uint64_t> shown_;  // the serials of the rows shown
};

}  // namespace orvan::ui
