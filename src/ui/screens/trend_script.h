#pragma once

#include "model/records_fwd.h"
#include "ui/screens/screen.h"

namespace orvan::ui {

// 国势: the course of the war as three line charts (cities, soldiers, gold), one line per country
// in its colour, the player's drawn heavier. Opened by the ranking's `trend` button; passive.
class TrendScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kTemplatePath[] = "dialog/ranking/trendDialog";

  using Screen::Screen;
  static TemplateNames Names();
  // Sets the charts' data of a template that draws the piece TrendCharts (its root's "trend").
  static void ShowTrendOn(const Node& root, const OrvanGlobal& state);

 protected:
  void Opened() override;
};

}  // namespace orvan::ui
