/*
 * Shows toasts directly on the GUI thread; elsewhere queues a copy of the text that outlives the
 * caller's string.
 */
#include "qtports/qt_toaster.h"

#include "qtports/qt_ui_queue.h"
#include "ui/dialogs/alert.h"

namespace orvan {

void QtToaster::ShowToast(const std::string& text) {
  if (OnGuiThread()) {
    ui::Alert::ShowToast(text);
  } else {
    Platform::Get().uiQueue->Post([text] { ui::Alert::ShowToast(text); });
  }
}

}  // namespace orvan
