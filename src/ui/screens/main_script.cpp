#include "ui/screens/main_script.h"

#include "ads/ad_utils.h"
#include "ports/ports.h"
#include "save/save_store.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/stage.h"

namespace orvan::ui {

void MainScript::Open() {
  Find("newGame").OnClick([] { OfferNewGame(); });
  Find("load").OnClick([] { LoadGame(); });
  Find("about").OnClick([] { Alert::ShowSimpleDialog(Alert::kDefaultTitle, kAboutText); });
  Find("quit").OnClick([] { Platform::Get().scenes->Quit(); });
  Find("ys").OnClick([] { Alert::ShowWebText1Dialog(Alert::kPrivacyPolicyTitle); });
  Find("yh").OnClick([] { Alert::ShowWebTextDialog(Alert::kUserAgreementTitle); });
  // The one-time steps write the settings and may offer a dialog: the title is on screen first.
  Stage::Current().AfterFirstFrame(this, [] {
    SaveStore::RunTitleSteps();
    // A video is ready by the time the player first meets an offer.
    AdUtils::GetAd().LoadExpressRewardAd();
  });
}

void MainScript::OfferNewGame() {
  if (!SaveStore::HasSave()) {
    Alert::ShowNewGame();
    return;
  }
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, kReplaceSaveQuestion, [] { Alert::ShowNewGame(); });
}

void MainScript::LoadGame() { SaveStore::LoadGame(); }

TemplateNames MainScript::Names() {
  TemplateNames names;
  for (const char* button : {"newGame", "load", "about", "quit", "ys", "yh"}) {
    names.elements.push_back({button, ElementKind::kButton});
  }
  return names;
}

}  // namespace orvan::ui
