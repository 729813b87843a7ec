#pragma once

#include "ui/screens/screen.h"

namespace orvan::ui {

// The map: the 100 cities as a 10 x 10 grid of tiles in id order, each tinted with its owner's
// colour and the current city marked; a tile's menu aims an expedition at the city, switches to it
// or sends goods to it. Its other button opens the expeditions under way.
class MapScript : public Screen {
  Q_OBJECT
 public:
  using Screen::Screen;
  static TemplateNames Names();

  // Builds the tiles from the records as they stand.
  void ShowList();

 protected:
  void Opened() override;

 private:
  // `tile` is the city's tile, which a scouting marks at once.
  static void ShowMenu(int cityId, const Node& tile);
};

// The list of the player's expeditions under way, each recalled from its menu.
class AttrListScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kRowTemplatePath[] = "dialog/map/attrList_item";

  explicit AttrListScript(const Node& root) : Screen(root, "Box/back") {}
  static TemplateNames Names();
  static TemplateNames RowNames();

  // Rebuilds the rows from the records as they stand.
  void ShowList();

 protected:
  void Opened() override { ShowList(); }
};

}  // namespace orvan::ui
