#include "ui/screens/welcome_script.h"

#include "ads/ad_utils.h"
#include "ui/kit/stage.h"

namespace orvan::ui {

void WelcomeScript::Open() {
  // The splash comes when the network is ready; the title scene does not wait for it.
  AdUtils::GetAd().Init();
  Stage::Current().After(kDelaySeconds, this, [this] { JumpHome(); });
}

void WelcomeScript::JumpHome() { Stage::Current().LoadScene("Main"); }

}  // namespace orvan::ui
