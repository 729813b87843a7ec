#pragma once

#include "ui/kit/component.h"

namespace orvan::ui {

// The title scene: a new game, the saved game, a word about the makers, quitting, the privacy
// policy and the user agreement.
class MainScript : public Component {
  Q_OBJECT
 public:
  static constexpr char kAboutText[] =
      "《九州城池》由一支热爱历史与策略游戏的独立小团队倾心打造，愿与诸位共赴群雄逐鹿的九州。";

  using Component::Component;
  void Open() override;
  static TemplateNames Names();

  // Continues the saved game: "暂无存档" without one, else the saved state and the home scene
  // (a save that does not read is reported and changes nothing).
  static void LoadGame();
};

}  // namespace orvan::ui
