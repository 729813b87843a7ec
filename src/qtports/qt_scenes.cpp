#include "qtports/qt_scenes.h"

#include <QCoreApplication>

#include "qtports/qt_ui_queue.h"
#include "ui/kit/stage.h"

namespace orvan {

void QtScenes::LoadScene(const std::string& name) {
  auto load = [name] {
    if (ui::Stage::Exists()) ui::Stage::Current().LoadScene(name);
  };
  if (OnGuiThread()) {
    load();
  } else {
    Platform::Get().uiQueue->Post(load);
  }
}

void QtScenes::Quit() {
  quitRequested_ = true;
  // At the next turn, so the button that asked finishes first.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace orvan
