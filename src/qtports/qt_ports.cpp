/*
 * Puts pointers to this struct's own members into the platform, so the struct must outlive their
 * use.
 */
#include "qtports/qt_ports.h"

namespace orvan {

void QtPorts::Install() {
  Platform platform = Platform::Get();
  platform.uiQueue = &uiQueue;
  platform.toaster = &toaster;
  platform.broadcaster = &broadcaster;
  platform.dialogs = &dialogs;
  platform.scenes = &scenes;
  platform.news = &news;
  Platform::Install(platform);
}

}  // namespace orvan
