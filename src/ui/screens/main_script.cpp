#include "ui/screens/main_script.h"

#include "ports/ports.h"
#include "ui/dialogs/alert.h"

namespace orvan::ui {

void MainScript::Open() {
  Find("newGame").OnClick([] { Alert::ShowNewGame(); });
  Find("load").OnClick([] { LoadGame(); });
  Find("about").OnClick([] { Alert::ShowSimpleDialog(Alert::kDefaultTitle, kAboutText); });
  Find("quit").OnClick([] { Platform::Get().scenes->Quit(); });
}

void MainScript::LoadGame() {
  // The save file and its reading come with the save; until then there is never a save to go on.
  Alert::ShowToast("暂无存档");
}

}  // namespace orvan::ui
