#pragma once

#include <QObject>
#include <QWindow>

#include "qtports/qt_scenes.h"

namespace orvan {

// Saves the game when the app leaves the player's sight: the application sent to the background
// (hidden or suspended, as a phone's home button does), the window minimised or hidden, or the
// window closed. What is saved, and whether, is the core's SaveStore::SaveOnLeaving; after the
// player's own quit (which the settings warn does not save) nothing is saved.
class QtLeavingSaver : public QObject {
  Q_OBJECT
 public:
  QtLeavingSaver(QWindow& window, const QtScenes& scenes);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnApplicationState(Qt::ApplicationState state);
  void OnVisibility(QWindow::Visibility visibility);
  void Save();

  const QtScenes& scenes_;
};

}  // namespace orvan
