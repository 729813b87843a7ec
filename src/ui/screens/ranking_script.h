#pragma once

#include "ui/screens/screen.h"

namespace orvan::ui {

// The ranking: every country by the cities it holds, in its colour, with its relation to the
// player. Its "politics" button opens the politics panel.
class RankingScript : public Screen {
  Q_OBJECT
 public:
  using Screen::Screen;
  static TemplateNames Names();

  // Rebuilds the rows from the records as they stand.
  void ShowList();

 protected:
  void Opened() override;
};

// The politics panel: what the relations of the ranking mean. Passive; its button `btn` closes it.
class PoliticsScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kTemplatePath[] = "dialog/ranking/politicsDialog";

  explicit PoliticsScript(const Node& root) : Screen(root, "btn") {}
  static TemplateNames Names() { return {.elements = {BackName("btn")}}; }
};

}  // namespace orvan::ui
