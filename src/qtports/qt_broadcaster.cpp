/*
 * Delivers at once on the GUI thread and through the UiQueue port from any other.
 */
#include "qtports/qt_broadcaster.h"

#include "qtports/qt_ui_queue.h"
#include "ui/kit/stage.h"

namespace orvan {

void QtBroadcaster::Broadcast(const std::string& message, const std::string& argument) {
  auto deliver = [message, argument] {
    // Looked up at delivery, so a message that finds no stage is dropped.
    if (ui::Stage::Exists()) ui::Stage::Current().Broadcast(message, argument);
  };
  if (OnGuiThread()) {
    deliver();
  } else {
    Platform::Get().uiQueue->Post(deliver);
  }
}

}  // namespace orvan
