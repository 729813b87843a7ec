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

  // A new game does not touch the save at once, but its first save replaces it.
  static constexpr char kReplaceSaveQuestion[] =
      "已有一个存档。开始新游戏后，下一次保存(包括每月15日的自动保存)将覆盖原来的存档，确定开始新游戏吗?";

  using Component::Component;
  void Open() override;
  static TemplateNames Names();

  // Opens the new-game dialog; while a save exists, only once the player has been told that the
  // new game's next save replaces it.
  static void OfferNewGame();

  // Continues the saved game: "暂无存档" without one, else the saved state and the home scene
  // (a save that does not read is reported and changes nothing).
  static void LoadGame();
};

}  // namespace orvan::ui
