/*
 * Turns a back or Escape press in the stage's window into a click on the open dialog's own way
 * out, or into a quit question. The event filter recognises the key and calls Press, which takes
 * the topmost overlay, else the last instance that is not a toast. With no dialog open the scene
 * decides: the end scene and the home scene ask to quit, others ignore the press.
 */
#include "ui/screens/back_key.h"

#include <QKeyEvent>
#include <QMetaObject>

#include "ui/dialogs/setting_alerts.h"
#include "ui/kit/stage.h"
#include "ui/screens/end_script.h"

namespace orvan::ui {

namespace {

constexpr char kToastTemplate[] = "dialog/alert/TipsDialog";
constexpr char kHomeScene[] = "Home";
constexpr char kFallbackBack[] = "back";

bool IsBackKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  // Auto-repeat is ignored, otherwise holding the key down would close one stacked dialog after
  // another.
  return (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat();
}

// The press emits the button's signal directly, which bypasses the checks a touch goes through, so
// a hidden or disabled button has to be ruled out here.
bool Takes(const Node& button) {
  QQuickItem* item = button.Item();
  return item != nullptr && item->isVisible() && item->isEnabled() && button.IsClickable();
}

}  // namespace

Node WayBack(const Node& dialog) {
  if (!dialog) return {};
  const QString named = dialog.Item()->property("backButton").toString();
  const Node button = dialog.TryFind(named.isEmpty() ? std::string(kFallbackBack) : ToStdString(named));
  return Takes(button) ? button : Node();
}

// The stage becomes the QObject parent and deletes the filter with itself.
void BackKey::Install(Stage& stage) { new BackKey(stage); }

BackKey::BackKey(Stage& stage) : QObject(&stage), stage_(stage) { stage.Window().installEventFilter(this); }

bool BackKey::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &stage_.Window() && IsBackKey(event)) {
    // The result is dropped on purpose of the filter: the window never sees the key, even when
    // Press found nothing to do.
    Press();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

bool BackKey::Press() {
  const Node dialog = TopmostDialog();
  if (dialog) {
    // A dialog without a way back (none such in the game) keeps the key to itself.
    const Node button = WayBack(dialog);
    if (!button) return false;
    QMetaObject::invokeMethod(button.Item(), "clicked");
    return true;
  }
  if (stage_.SceneName() == EndScript::kScene) {
    EndScript::AskToQuit();
    return true;
  }
  if (stage_.SceneName() != kHomeScene) return false;
  SettingAlert::AskToQuit();
  return true;
}

Node BackKey::TopmostDialog() const {
  const std::vector<Node> overlays = stage_.Overlays();
  if (!overlays.empty()) return overlays.back();
  const std::vector<Node> instances = stage_.Instances();
  for (auto it = instances.rbegin(); it != instances.rend(); ++it) {
    if (Stage::TemplateOf(*it) != kToastTemplate) return *it;
  }
  return {};
}

}  // namespace orvan::ui
