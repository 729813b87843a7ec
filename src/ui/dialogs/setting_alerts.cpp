#include "ui/dialogs/setting_alerts.h"

#include <QFile>
#include <utility>

#include "actions/command.h"
#include "actions/pause_switches.h"
#include "model/orvan_global.h"
#include "ports/ports.h"
#include "save/save_store.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/background_music.h"

namespace orvan::ui {

namespace {

// The documents ship inside the program, so they are always there to read.
std::string Resource(const char* path) {
  QFile file(QString::fromUtf8(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// Whether the clock was running when the settings dialog about to open stopped it.
bool clockRanBeforeSettings = false;

}  // namespace

SettingAlert::SettingAlert(const Node& root) : Component(root), resumeClock_(clockRanBeforeSettings) {}

void SettingAlert::StopTheClock() {
  clockRanBeforeSettings = actions::ApplyCommand(*OrvanGlobal::GetInstance(), actions::HoldClock{}).done;
}

void SettingAlert::Open() {
  soundText_ = Find("Box/sound/Text");
  musicOn_ = actions::MusicOn(*OrvanGlobal::GetInstance());
  soundText_.SetText(actions::MusicText(musicOn_));
  Find("Box/save").OnClick([] { SaveStore::SaveGame(); });
  Find("Box/load").OnClick([] { AskToLoad(); });
  Find("Box/sound").OnClick([this] { SwitchMusic(); });
  Find("Box/yh").OnClick([] { Alert::ShowWebTextDialog(Alert::kUserAgreementTitle); });
  Find("Box/ys").OnClick([] { Alert::ShowWebText1Dialog(Alert::kPrivacyPolicyTitle); });
  Find("Box/help").OnClick([] { Alert::ShowHelpDialog(); });
  Find("Box/exit").OnClick([this] { AskToQuit(); });
  Find("Box/back").OnClick([this] { Back(); });
  WirePauseSwitches();
}

void SettingAlert::WirePauseSwitches() {
  for (const actions::PauseSwitches::Switch& entry : actions::PauseSwitches::All()) {
    const Node toggle = Find("Box/" + entry.settingKey);
    toggle.SetText("Text", entry.label);
    toggle.SetChecked(actions::PauseSwitches::IsOn(entry.event));
    toggle.OnToggled([event = entry.event](bool on) { actions::PauseSwitches::Set(event, on); });
  }
}

void SettingAlert::SwitchMusic() {
  // The state's choice, read as the dialog opened, changes only through this switch meanwhile.
  const actions::SetMusic command{.on = !musicOn_};
  const actions::Outcome outcome = actions::ApplyCommand(*OrvanGlobal::GetInstance(), command);
  if (!outcome.done) return;
  musicOn_ = command.on;
  if (musicOn_) {
    BackgroundMusic::Get().Play();
  } else {
    BackgroundMusic::Get().Stop();
  }
  soundText_.SetText(outcome.text);
}

void SettingAlert::AskToQuit() {
  // Quitting does not save: the question reminds the player to.
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, kQuitQuestion, [] { Platform::Get().scenes->Quit(); });
}

// A load throws the game on screen away, so the player is asked first; with no save there is
// nothing to lose and the load says so itself. A load that works opens "Home" afresh, which takes
// this dialog away with the old scene and starts the clock; one that does not leaves everything as
// it was, the clock stopped.
void SettingAlert::AskToLoad() {
  auto load = [] {
    if (SaveStore::LoadGame() == SaveStore::LoadOutcome::kLoaded) Alert::ShowToast(kLoadedToast);
  };
  if (!SaveStore::HasSave()) {
    load();
    return;
  }
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, kLoadQuestion, load);
}

void SettingAlert::Back() {
  actions::ApplyCommand(*OrvanGlobal::GetInstance(), actions::ReleaseClock{.clockRan = resumeClock_});
  Alert::Dismiss(Root());
}

void HelpAlert::Open() {
  Find("Box/back").OnClick([this] { Alert::Dismiss(Root()); });
}

WebTextAlert::WebTextAlert(const Node& root, std::string title, std::string document)
    : Component(root), title_(std::move(title)), document_(std::move(document)) {}

void WebTextAlert::Open() {
  Root().SetText("Holder/TitleBox/Title/Text", title_);
  Root().SetText("Holder/Scroll View/Viewport/Content", document_);
  Find("Holder/Holder2/dismiss").OnClick([this] { Alert::Dismiss(Root()); });
}

std::string WebTextAlert::UserAgreement() { return Resource(":/text/user_agreement.txt"); }

std::string WebTextAlert::PrivacyPolicy() { return Resource(":/text/privacy_policy.txt"); }

TemplateNames SettingAlert::Names() {
  TemplateNames names{.elements = {{"Box/sound/Text", ElementKind::kText}}};
  for (const char* button :
       {"Box/save", "Box/load", "Box/sound", "Box/yh", "Box/ys", "Box/help", "Box/exit", "Box/back"}) {
    names.elements.push_back({button, ElementKind::kButton});
  }
  for (const actions::PauseSwitches::Switch& entry : actions::PauseSwitches::All())
    names.elements.push_back({"Box/" + entry.settingKey, ElementKind::kToggle});
  return names;
}

TemplateNames HelpAlert::Names() { return {.elements = {{"Box/back", ElementKind::kButton}}}; }

TemplateNames WebTextAlert::Names() {
  return {.elements = {{"Holder/TitleBox/Title/Text", ElementKind::kText},
                       {"Holder/Scroll View/Viewport/Content", ElementKind::kText},
                       {"Holder/Holder2/dismiss", ElementKind::kButton}}};
}

}  // namespace orvan::ui
