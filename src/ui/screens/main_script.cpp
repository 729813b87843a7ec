#include "ui/screens/main_script.h"

#include "ports/ports.h"
#include "save/save_store.h"
#include "ui/dialogs/alert.h"

namespace orvan::ui {

void MainScript::Open() {
  Find("newGame").OnClick([] { Alert::ShowNewGame(); });
  Find("load").OnClick([] { LoadGame(); });
  Find("about").OnClick([] { Alert::ShowSimpleDialog(Alert::kDefaultTitle, kAboutText); });
  Find("quit").OnClick([] { Platform::Get().scenes->Quit(); });
  // The privacy policy and the user agreement ("ys", "yh") open with the document dialogs; the
  // rewarded video is preloaded once advertising is wired.
  SaveStore::RunTitleSteps();
}

void MainScript::LoadGame() { SaveStore::LoadGame(); }

}  // namespace orvan::ui
