#include "qtports/qt_leaving_saver.h"

#include <QEvent>
#include <QGuiApplication>

#include "save/save_store.h"

namespace orvan {

QtLeavingSaver::QtLeavingSaver(QWindow& window, const QtScenes& scenes) : scenes_(scenes) {
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &QtLeavingSaver::OnApplicationState);
  connect(&window, &QWindow::visibilityChanged, this, &QtLeavingSaver::OnVisibility);
  window.installEventFilter(this);
}

// The window's close, seen before the window handles it; it closes as it would anyway.
bool QtLeavingSaver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) Save();
  return QObject::eventFilter(watched, event);
}

// Inactive is only a lost focus on the desktop (another window in front), not a departure.
void QtLeavingSaver::OnApplicationState(Qt::ApplicationState state) {
  if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) Save();
}

void QtLeavingSaver::OnVisibility(QWindow::Visibility visibility) {
  if (visibility == QWindow::Minimized || visibility == QWindow::Hidden) Save();
}

void QtLeavingSaver::Save() {
  if (scenes_.QuitRequested()) return;
  SaveStore::SaveOnLeaving();
}

}  // namespace orvan
