#include "ui/screens/welcome_script.h"

#include "ui/kit/stage.h"

namespace orvan::ui {

void WelcomeScript::Open() {
  Stage::Current().After(kDelaySeconds, this, [this] { JumpHome(); });
}

void WelcomeScript::JumpHome() { Stage::Current().LoadScene("Main"); }

}  // namespace orvan::ui
