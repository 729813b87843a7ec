#pragma once

#include "ui/kit/component.h"

namespace orvan::ui {

// The end of a lost game, opened by confirming "游戏结束,你灭国了": the fallen country's name, the
// years it stood, the most cities it held and the 国势 charts; "开始新游戏" opens the new-game dialog
// as the title scene does, "退出游戏" asks before quitting (so does the back key). The fallen world
// is only read: nothing of it is saved.
class EndScript : public Component {
  Q_OBJECT
 public:
  static constexpr char kScene[] = "End";
  static constexpr char kQuitQuestion[] = "确定退出游戏吗?";

  using Component::Component;
  void Open() override;
  static TemplateNames Names();

  static void AskToQuit();
};

}  // namespace orvan::ui
