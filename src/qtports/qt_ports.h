#pragma once

#include "qtports/qt_broadcaster.h"
#include "qtports/qt_dialogs.h"
#include "qtports/qt_news_desk.h"
#include "qtports/qt_scenes.h"
#include "qtports/qt_toaster.h"
#include "qtports/qt_ui_queue.h"

namespace orvan {

// The Qt ports of the game window, made and installed together by main (and the UI tests).
struct QtPorts {
  QtUiQueue uiQueue;
  QtToaster toaster;
  QtBroadcaster broadcaster;
  QtDialogs dialogs;
  QtScenes scenes;
  QtNewsDesk news;

  // Installs these ports; ports this set does not provide keep their plain fallbacks.
  void Install();
};

}  // namespace orvan
