#pragma once

#include "ui/kit/component.h"

namespace orvan::ui {

// The start scene: starts the advertising network, then hands over to the title scene after a
// moment.
class WelcomeScript : public Component {
  Q_OBJECT
 public:
  static constexpr double kDelaySeconds = 2.0;
  using Component::Component;
  void Open() override;
  // Loads the title scene "Main".
  void JumpHome();
};

}  // namespace orvan::ui
